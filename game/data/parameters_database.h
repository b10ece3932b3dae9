#pragma once

#include <string>
#include <vector>

#include "framework/core/kn_database.h"
#include "game/data/tagged_records.h"
#include "platform/canvas/sprite.h"

namespace sandbar {

// One step of a ladder of upgrades.
struct ParameterUpgradeData {
  int price = 0;  // in cash
  float value = 0;
  FIELDS(price, value)

  int Price() const { return price; }
  float Value() const { return value; }

  void AfterRead(const Reader& reader) const {
    reader.Require(price >= 0, "price", "it is negative");
    // A value may be a number of objects to make; a capacity of -1 is no limit.
    reader.Require(value >= -1 && value <= 1000, "value", "not from -1 to 1000");
  }
};

// A number of the player's or the staff's that cash improves.
struct ParameterData {
  std::string parameterName;
  std::string analyticsName;
  KNTag parameterTag;
  Asset<Sprite> parameterIcon;
  std::vector<ParameterUpgradeData> upgradesData;  // never empty; the first step is owned from the start
  int currentUpgradeLevel = 0;                     // live: an index into the ladder
  FIELDS(parameterName, analyticsName, parameterTag, parameterIcon, upgradesData, currentUpgradeLevel)

  const std::string& ParameterName() const { return parameterName; }
  const std::string& AnalyticsName() const { return analyticsName; }
  KNTag ParameterTag() const { return parameterTag; }
  const Asset<Sprite>& ParameterIcon() const { return parameterIcon; }
  const std::vector<ParameterUpgradeData>& UpgradesData() const { return upgradesData; }
  int CurrentUpgradeLevel() const { return currentUpgradeLevel; }
  int TopLevel() const { return static_cast<int>(upgradesData.size()) - 1; }

  void AfterRead(const Reader& reader) const {
    reader.Require(!upgradesData.empty(), "upgradesData", "a ladder needs a step");
  }
};

using PlayerParameterUpgradeData = ParameterUpgradeData;
using WorkerParameterUpgradeData = ParameterUpgradeData;
using PlayerParameterData = ParameterData;
using WorkerParameterData = ParameterData;

class ParametersDatabase : public KNDatabase {
 public:
  std::vector<ParameterData>& Parameters() { return parameters; }

  FIELDS(parameters)
  void AfterRead(const Reader& reader) const {
    RequireDistinctTags(reader, "parameters", parameters, &ParameterData::parameterTag);
  }

 private:
  std::vector<ParameterData> parameters;
};

class PlayerParametersDatabase final : public ParametersDatabase {
 public:
  std::string Title() const override { return "Player Parameters"; }
};

class WorkerParametersDatabase final : public ParametersDatabase {
 public:
  std::string Title() const override { return "Worker Parameters"; }
};

}  // namespace sandbar
