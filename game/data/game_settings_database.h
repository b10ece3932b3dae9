/*
 * Holds the limits on the number of buyers and on their spawn times, and checks the ranges as they
 * are read.
 */
#pragma once

#include "framework/core/kn_database.h"
#include "game/sandbar.h"

namespace sandbar {

struct BuyerSettings {
  int maxBuyerCount = 0;
  float minSpawnTime = 0;  // seconds
  float maxSpawnTime = 0;
  FIELDS(maxBuyerCount, minSpawnTime, maxSpawnTime)

  int MaxBuyerCount() const { return maxBuyerCount; }
  float MinSpawnTime() const { return minSpawnTime; }
  float MaxSpawnTime() const { return maxSpawnTime; }

  void AfterRead(const Reader& reader) const {
    reader.Require(maxBuyerCount >= 0 && maxBuyerCount <= 500, "maxBuyerCount", "not from 0 to 500");
    // Equal bounds pass, as 3 and 3 do, while 5 and 3 fail. A negative maximum fails too, since
    // the minimum would have to be below 0.
    reader.Require(minSpawnTime >= 0 && minSpawnTime <= maxSpawnTime, "minSpawnTime", "not from 0 to maxSpawnTime");
  }
};

class GameSettingsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Game Settings"; }
  // The qualifier names the type, which this method's own name hides inside the class.
  const sandbar::BuyerSettings& BuyerSettings() const { return buyerSettings; }

  FIELDS(buyerSettings)

 private:
  sandbar::BuyerSettings buyerSettings;
};

}  // namespace sandbar
