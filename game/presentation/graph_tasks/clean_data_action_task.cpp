/*
 * Resets the game's progress in three steps whose order matters. The save store is emptied and the
 * data of three services is written back to it, the pooled objects and leftover request entities
 * are removed from the running game, and other services then load again from the wiped store. The
 * action ends only after the reload.
 */
#include "game/presentation/graph_tasks/clean_data_action_task.h"

#include "framework/ecs/kn_worlds_service.h"
#include "game/features/buyer/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/spawn_objects/components.h"
#include "game/features/stack/components.h"
#include "game/services/audio_service.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/task_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/worker_parameters_service.h"
#include "platform/ecs/filter.h"

namespace sandbar {

namespace {

template <class Request>
void DeleteEntitiesWith(World& world) {
  for (auto [entity] : Filter<With<Request>>(world)) entity.Delete();
}

}  // namespace

void CleanDataActionTask::OnExecute() {
  WipeStore();
  ClearWorld();
  ReloadServices();
  EndAction();
}

void CleanDataActionTask::WipeStore() const {
  // Lives until the function returns, so the removal and the three saves fall within one
  // transaction.
  const SaveService::Transaction transaction(Resolve<SaveService>());
  Resolve<SaveService>().RemoveAll();
  // The saves must follow RemoveAll, which would otherwise erase what they write.
  Resolve<TaskService>().SaveData();
  Resolve<WorkerParametersService>().SaveData();
  Resolve<SettingsService>().SaveData();
}

void CleanDataActionTask::ClearWorld() const {
  Resolve<IKNPoolsService>().DespawnAll();
  Resolve<AudioService>().ClearData();
  // These requests are entities of their own, which no object takes with it.
  World& world = Resolve<IKNWorldsService>().Default();
  DeleteEntitiesWith<StackAddItem>(world);
  DeleteEntitiesWith<ObjectsSpawner>(world);
  DeleteEntitiesWith<SpawnMarker>(world);
  DeleteEntitiesWith<InteractionZoneTimer>(world);
}

void CleanDataActionTask::ReloadServices() const {
  // Loading before the wipe would bring the old progress back into memory.
  Resolve<WorkersService>().LoadData();
  Resolve<BuildingsService>().LoadData();
  Resolve<ItemService>().LoadData();
  Resolve<PlayerParametersService>().LoadData();
  Resolve<TutorialService>().LoadData();
}

}  // namespace sandbar
