/*
 * Builds the saves that beach tests start from, then drives single buyers, assistants, payments
 * and items by hand. A test picks a PreparedSave, StartQuiet loads it and stops the arrivals, and
 * LetIn or EmployAssistant then brings in one actor at a time. Much of this edits live service
 * data and components and leaves the rest to the game over the next frames.
 */
#include "tests/game/beach_test.h"

#include "game/features/activities/components.h"
#include "game/features/drop/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/stack/stacking.h"
#include "game/features/worker/components.h"
#include "game/services/buildings_service.h"
#include "game/services/products_service.h"
#include "game/services/tutorial_service.h"
#include "game/services/workers_service.h"
#include "platform/audio/haptics.h"

namespace sandbar {
namespace {

// As a Delay, this keeps a spawn point shut until LetIn takes the Delay away.
constexpr float kForEver = 1e6f;

}  // namespace

PreparedSave BeachTest::Finished(const std::vector<KNTag>& without) {
  PreparedSave save{.task = kTasksDone};
  for (const auto* records :
       {&Shipped<BuildingsDatabase>("buildings").BuildingsData(), &Shipped<WorkersDatabase>("workers").WorkersData()}) {
    for (const UnlockableData& data : *records) {
      if (data.tag != KNTags::Buildings__Boat && !std::ranges::count(without, data.tag))
        save.bought.push_back(data.tag);
    }
  }
  return save;
}

PreparedSave BeachTest::AtTask(int index, const std::vector<KNTag>& without) {
  const std::string endless = R"({"type": "CleanJetSkiTask", "icon": "icons/broom", "targetValue": 1000})";
  WriteTasks({endless + "," + endless + "," + endless});
  // Finished alone would leave no task to be at, so its purchases are kept and only the index is
  // replaced.
  PreparedSave save = Finished(without);
  save.task = index;
  return save;
}

PreparedSave BeachTest::FullyStaffed() {
  PreparedSave save = Finished();
  for (const ParameterData& ladder : Shipped<WorkerParametersDatabase>("worker_parameters").Parameters()) {
    save.workerLevels.emplace_back(ladder.parameterTag, ladder.TopLevel());
  }
  return save;
}

void BeachTest::StartQuiet(const PreparedSave& save) {
  Preferences::DeleteAll();
  Start(save);
  // With this flag set, the next buyer let in is not taken for the very first one, which the
  // camera follows.
  The<TutorialService>().SetFirstMainBuyerSpawned(true);
  for (const Entity point : All<SpawnPoint>()) point.Set<Delay>(kForEver);
  // The lines are emptied before their buyers are destroyed, so no queue goes on naming a buyer
  // that is gone.
  for (const Entity queue : All<QueueZone>()) queue.Get<QueueZone>().Queue.clear();
  for (const Entity buyer : All<Buyer, Spawned>()) buyer.Add<Destroy>();
  RunFrames();
}

// Narrows one spawn point to this activity, opens it until one more buyer is counted, and shuts it
// again. A point that already offers the activity is preferred, or else the first one serves. The
// script's unlock task stays at 0 after the call.
Entity BeachTest::LetIn(KNTag activity) {
  const std::vector<Entity> points = All<SpawnPoint>();
  const auto offering = std::ranges::find_if(
      points, [&](Entity point) { return std::ranges::count(point.Get<SpawnPoint>().availableActivities, activity); });
  const Entity point = offering != points.end() ? *offering : points.at(0);
  SpawnPoint& offer = point.Get<SpawnPoint>();
  ScriptOf(activity).unlockAfterTask = 0;
  const SpawnPoint offered = offer;
  offer.availableActivities = {activity};
  offer.spawnOnlyOneBuyerBeforeTask = 0;

  const size_t before = All<Buyer, Spawned>().size();
  point.Remove<Delay>();
  const bool came = RunUntil([&] { return All<Buyer, Spawned>().size() > before; }, 0.1f);
  point.Set<Delay>(kForEver);
  // The offer is put back before the throw, so a test can catch the failure and try the same point
  // again.
  offer = offered;
  if (!came) throw std::runtime_error("Nobody came for " + activity.ToString());
  return All<Buyer, Spawned>().back();
}

Entity BeachTest::LetInIdler() {
  const Entity buyer = LetIn(KNTags::Activities__Surfing);
  buyer.Remove<Activity, ActivityActionStarted, TryAddToQueue, LinkedSpawnPoint>();
  return buyer;
}

Entity BeachTest::EmployAssistant() {
  const size_t before = All<Assistant, Spawned>().size();
  // With two assistants employed the value becomes 3, and the new one is read at index 2. If none
  // has come after two frames, at() throws.
  SetStaffValue(KNTags::Upgrade_Parameters__Employee, static_cast<float>(before + 1));
  RunFrames(2);
  return All<Assistant, Spawned>().at(before);
}

void BeachTest::SetStaffValue(KNTag parameter, float value) {
  ParameterData& ladder = NotNull(The<WorkerParametersService>().GetData(parameter));
  ladder.upgradesData.at(ladder.currentUpgradeLevel).value = value;
}

void BeachTest::PayInFull(KNTag key) {
  UnlockablesService* service = &The<BuildingsService>();
  if (!service->HasElement(key)) service = &The<WorkersService>();
  service->Pay(key, KNTags::Items__Cash, service->GetCostCount(key, KNTags::Items__Cash));
}

ActivityData& BeachTest::ScriptOf(KNTag activity) {
  return const_cast<ActivityData&>(NotNull(The<ActivitiesService>().GetActivityData(activity)));
}

Entity BeachTest::QueueOf(KNTag tag) {
  for (const Entity queue : All<QueueZone>()) {
    if (IsTagged(queue, tag)) return queue;
  }
  throw std::invalid_argument("There is no " + tag.ToString());
}

Entity BeachTest::PileOf(KNTag product) {
  for (const ObjectRef object : MainCounter().Get<IssueZone>().productStacks) {
    if (EntityOf(*object).Get<DropZone>().dropItemTags.at(0) == product) return EntityOf(*object);
  }
  // Whatever the main counter does not stock falls through to the bar's single pile.
  return EntityOf(*Bar().Get<PartialIssueZone>().productStack);
}

void BeachTest::Give(Entity owner, KNTag item, int count) {
  const KNPrototype prototype = item == KNTags::Items__Trash  ? KNPrototypes::Trash__Trash_1
                                : item == KNTags::Items__Cash ? KNPrototypes::Items__Cash
                                                              : The<ProductsService>().GetPrototypeByTag(item);
  for (int i = 0; i < count; ++i) {
    const Entity given = EntityOf(NotNull(The<IKNPoolsService>().Spawn(prototype, {.Position = PositionOf(owner)})));
    given.Add<Spawned>();
    SendToStack(given, owner);
  }
  // All the items set off in the same frame, so one pickup time covers any count.
  RunFor(owner.Get<Stack>().pickupTime + 0.1f);
}

void BeachTest::FillCounters() {
  for (const KNTag product : {KNTags::Items__Surfboard, KNTags::Items__Water_Skis, KNTags::Items__Bar_Barrel}) {
    const Entity pile = PileOf(product);
    Give(pile, product, pile.Get<Stack>().maxObjStackCount - LoadOf(pile));
  }
}

const int& BeachTest::CountHaptics() {
  // The count starts at 0. A deque grows at its end without moving its elements, so references
  // returned earlier stay valid.
  int& count = _counts.emplace_back();
  Haptics::Played().Add(&_listener, [&count](HapticPreset) { ++count; });
  return count;
}

}  // namespace sandbar
