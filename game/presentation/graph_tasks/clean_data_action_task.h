#pragma once

#include "framework/graph_tasks/kn_tasks.h"
#include "game/sandbar.h"

namespace sandbar {

// Wipes the progress on the beach, in the store and in the running game. The task list, the staff's upgrades and the
// settings are kept. What the level shows of purchases stays until it is reloaded.
class CleanDataActionTask final : public KNServiceTask<ActionTask, IKNContainer> {
 public:
  TaskLabel Label() const override { return {.category = "Keelson/Game", .info = "<color=yellow>Clean Data</color>"}; }

 private:
  void OnExecute() override;
  void WipeStore() const;
  void ClearWorld() const;
  void ReloadServices() const;

  template <class T>
  T& Resolve() const {
    return NotNull(Service().Resolve<T>());
  }
};

}  // namespace sandbar
