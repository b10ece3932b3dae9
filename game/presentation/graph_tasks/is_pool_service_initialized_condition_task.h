/*
 * A graph condition that passes on the pools service's own answer at each check and keeps no
 * state, so the result can change between checks.
 */
#pragma once

#include "framework/graph_tasks/kn_tasks.h"
#include "framework/pools/kn_pools_service.h"
#include "game/sandbar.h"

namespace sandbar {

class IsPoolServiceInitializedConditionTask final : public KNServiceTask<ConditionTask, IKNPoolsService> {
 public:
  TaskLabel Label() const override {
    return {.category = "Keelson", .info = "<color=green>Is Pool Service Initialized</color>"};
  }

 private:
  bool OnCheck() override { return Service().IsInitialized(); }
};

}  // namespace sandbar
