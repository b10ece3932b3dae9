/*
 * Builds the game's object graph and drives it. Setup binds the databases and then the services,
 * and Init builds three system groups on the container, so it relies on Setup having run. After
 * that the engine's callbacks run one group each, for the physics step, the frame and the time
 * after it. The tech and audio services are kept aside from Setup, as they are updated directly
 * and not by a system.
 */
#include "game/root/context_root.h"

#include "framework/core/kn_debug.h"
#include "framework/tags/kn_tags_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/root/system_groups.h"
#include "game/services/activities_service.h"
#include "game/services/audio_service.h"
#include "game/services/bubbles_service.h"
#include "game/services/custom_kn_split_pool_service.h"
#include "game/services/game_settings_service.h"
#include "game/services/input_service.h"
#include "game/services/item_service.h"
#include "game/services/levels_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/products_service.h"
#include "game/services/task_service.h"
#include "game/services/tech_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/vibrations_service.h"
#include "game/services/worker_parameters_service.h"
#include "platform/core/screen.h"

namespace sandbar {

namespace {

// Makes a service and binds it under Key, which may be an interface that Class implements. The
// local pointer ends with the call, so the returned reference relies on the share that the
// container holds.
template <class Key, class Class = Key>
Class& BindNew(IKNContainer& container) {
  const auto service = std::make_shared<Class>();
  container.Bind<Key>(service);
  return *service;
}

std::unique_ptr<SystemGroup> BuildGroup(IKNContainer& container, void (*addSystems)(SystemGroup&)) {
  // The worlds service must be bound by now. All three groups take its default world, so they work
  // on the same entities.
  auto group = std::make_unique<SystemGroup>(NotNull(container.Resolve<IKNWorldsService>()).Default(), &container);
  addSystems(*group);
  // Injection comes after addSystems, so that it reaches every system of the group, and before
  // Init, so that a system can use its services there.
  group->Inject(container.Bindings()).Init();
  return group;
}

}  // namespace

void ContextRoot::OnPhysicsStep() {
  // The group is null before Init and after OnDestroyed.
  if (_fixedStepSystems) _fixedStepSystems->Run();
}

void ContextRoot::OnFrame() {
  // The game timer and the audio move on before the systems of the same frame run.
  _techService->UpdateGameTimer(Time::Delta());
  _audioService->Update();
  if (_frameSystems) _frameSystems->Run();
}

void ContextRoot::OnAfterFrame() {
  if (_afterFrameSystems) _afterFrameSystems->Run();
}

void ContextRoot::OnPauseChanged(bool paused) { _techService->OnPause(paused); }

// The groups were built on the container's address and its world, so they are ended here and not
// left until the members are destroyed.
void ContextRoot::OnDestroyed() {
  _fixedStepSystems.reset();
  _frameSystems.reset();
  _afterFrameSystems.reset();
}

void ContextRoot::AfterRead(const Reader& reader) const {
  std::vector<std::string> listed;
  for (const Asset<KNDatabaseFile>& file : databases) {
    reader.Require(static_cast<bool>(file), "databases", "an entry is null");
    const KNDatabase& database = *file->database;
    // The reference gives typeid the database's actual class, and not KNDatabase.
    listed.push_back(TypeName(typeid(database)));
  }
  for (const auto& [kind, maker] : TypeTable<KNDatabase>::Kinds()) {
    // Both a missing kind and a doubled one fail here, while the content is read, and not later
    // when a service looks for its data.
    reader.Require(std::ranges::count(listed, kind) == 1, "databases", "there must be one " + kind);
  }
}

void ContextRoot::PreInit() {
  Screen& screen = Screen::Current();
  screen.vSyncCount = 0;
  // Rates that are multiples of 60 are held to 60, so 120 gives 60, while 90 stays 90 and 144
  // stays 144.
  screen.targetFrameRate = screen.refreshRate % 60 == 0 ? 60 : screen.refreshRate;
  screen.neverSleep = true;
  KNDebug::Log("Context Root Pre Init");
  KNDebug::Log("Target Framerate: {0}", screen.targetFrameRate);
}

void ContextRoot::Setup(IKNContainer& container) {
  // The databases go in ahead of the services, which can then find their data in the container.
  for (const Asset<KNDatabaseFile>& file : databases) container.Bind(file->database);

  // The services initialise in this order.
  BindNew<IKNScenesService, KNScenesService>(container);
  BindNew<IKNUIService, KNUIService>(container);
  BindNew<IKNTagsService, KNTagsService>(container);
  BindNew<IKNWorldsService, KNWorldsService>(container);
  BindNew<IKNEventsService, KNEventsService>(container);
  // Bound under the interface, by which the loading screen also looks it up to learn when the
  // pools are ready.
  BindNew<IKNPoolsService, CustomKNSplitPoolService>(container);
  _audioService = BindNew<AudioService>(container);
  BindNew<VibrationsService>(container);
  _techService = BindNew<TechService>(container);
  BindNew<SettingsService>(container);
  BindNew<LevelsService>(container);
  BindNew<GameSettingsService>(container);
  BindNew<IInputService, InputService>(container);
  BindNew<SaveService>(container);
  BindNew<ItemService>(container);
  BindNew<BuildingsService>(container);
  BindNew<WorkersService>(container);
  BindNew<ProductsService>(container);
  BindNew<PlayerParametersService>(container);
  BindNew<WorkerParametersService>(container);
  BindNew<ActivitiesService>(container);
  BindNew<TutorialService>(container);
  BindNew<TaskService>(container);
  BindNew<BubblesService>(container);
  KNDebug::Log("Context Root Setup Container");
}

void ContextRoot::Init(IKNContainer& container) {
  _fixedStepSystems = BuildGroup(container, AddFixedStepSystems);
  _frameSystems = BuildGroup(container, AddFrameSystems);
  _afterFrameSystems = BuildGroup(container, AddAfterFrameSystems);
}

}  // namespace sandbar
