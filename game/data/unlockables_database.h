/*
 * Keeps the price of buildings and workers together with what has been paid towards it. Both kinds
 * share one record type but live in separate databases, which reject missing or repeated tags. A
 * record also checks itself on reading, so that its paid lines pair up with its cost lines by
 * position.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/kn_database.h"
#include "game/data/cost.h"
#include "game/data/tagged_records.h"

namespace sandbar {

// Something that is paid for in a pay zone: a building or a worker. `isUnlock` and the paid counts are live state.
struct UnlockableData {
  KNTag tag;
  bool isUnlock = false;
  std::vector<sandbar::Cost> cost;
  std::vector<sandbar::Cost> paid;  // one line for each of `cost`, with the same item
  std::string analyticsName;
  FIELDS(tag, isUnlock, cost, paid, analyticsName)

  KNTag Tag() const { return tag; }
  bool IsUnlock() const { return isUnlock; }
  const std::vector<sandbar::Cost>& Cost() const { return cost; }
  const std::vector<sandbar::Cost>& Paid() const { return paid; }
  const std::string& AnalyticsName() const { return analyticsName; }

  // Compares line by line, so it relies on the order that AfterRead enforces. With costs of 30 and
  // 10, payments of 30 and 12 pass, while 30 and 9 do not. An empty cost counts as paid.
  bool IsPaidInFull() const {
    return std::ranges::equal(paid, cost, std::greater_equal(), &sandbar::Cost::count, &sandbar::Cost::count);
  }

  void AfterRead(const Reader& reader) const {
    constexpr auto kItem = &sandbar::Cost::costTag;
    RequireDistinctTags(reader, "cost", cost, kItem);
    // Order and length must match too: a cost with two items needs two paid lines, even while
    // nothing has been paid.
    reader.Require(std::ranges::equal(paid, cost, {}, kItem, kItem), "paid", "its items are not those of the cost");
  }
};

using BuildingData = UnlockableData;
using WorkerData = UnlockableData;

class BuildingsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Buildings"; }
  // The reference is not const, so records can be updated in place. Growing the vector may
  // invalidate pointers to them.
  std::vector<BuildingData>& BuildingsData() { return buildingsData; }

  FIELDS(buildingsData)
  void AfterRead(const Reader& reader) const {
    RequireDistinctTags(reader, "buildingsData", buildingsData, &BuildingData::tag);
  }

 private:
  std::vector<BuildingData> buildingsData;
};

class WorkersDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Workers"; }
  std::vector<WorkerData>& WorkersData() { return workersData; }

  FIELDS(workersData)
  void AfterRead(const Reader& reader) const {
    RequireDistinctTags(reader, "workersData", workersData, &WorkerData::tag);
  }

 private:
  std::vector<WorkerData> workersData;
};

}  // namespace sandbar
