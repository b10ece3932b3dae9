// No two zones of the beach that ships can take the same character at once, so that standing on one never also does
// what the other does. Two zones are up together when both stand on the beach with their triggers on, a pay zone among
// them open or shown, and both admit a character that walks into zones; a character is in a zone when its body touches
// the trigger.
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "framework/tags/kn_tag.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/pay_zone/components.h"
#include "game/services/task_service.h"
#include "game/services/tasks/task_kinds.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collision_world.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

// Those who go into zones, with their tags and their layers. The staff have the player's body.
struct Walker {
  const char* name;
  KNTag tag;
  const char* layer;
};
const Walker kWalkers[] = {
    {"the player", KNTags::Player__Player, "Player"},
    {"an assistant", KNTags::Workers__Assistant, "Staff"},
    {"the porter", KNTags::Workers__Porter, "Staff"},
};

struct LiveZone {
  std::string name;
  std::set<std::string> admits{};  // of kWalkers
  std::vector<Vec3> points{};
  float radius = 0;
};

class ZonesApartTest : public ResortTest {
 protected:
  static std::vector<LiveZone> LiveZones() {
    std::map<std::string, Entity> zones;  // by name, as the order must not vary
    for (const Entity zone : All<InteractionZone>()) zones[ObjectOf(zone).PathFrom()] = zone;
    for (const Entity zone : All<SimpleInteractionZone>()) zones[ObjectOf(zone).PathFrom()] = zone;
    std::vector<LiveZone> live;
    for (const auto& [name, zone] : zones) {
      const SceneObject* object = &ObjectOf(zone);
      if (!object->IsActiveInHierarchy()) continue;
      // A pay zone that is neither open nor shown does nothing for whoever stands on it.
      const PayZoneGraphic* price = zone.Find<PayZoneGraphic>();
      if (price && !price->graphicTransform->IsActiveInHierarchy()) continue;
      LiveZone seen{.name = name};
      for (const Walker& walker : kWalkers) {
        if (!Layers::Meeting(object->Layer()).Has(LayerOf(walker))) continue;
        const InteractionZone* tagged = zone.Find<InteractionZone>();
        if (!tagged || KNExtensions::HasTag(std::span<const KNTag>(&walker.tag, 1), tagged->canInteractTags)) {
          seen.admits.insert(walker.name);
        }
      }
      const Extent everywhere{Vec3(-1e4f), Vec3(1e4f)};
      CollisionWorld::Current().ForEachNear(everywhere, LayerMask{1u << object->Layer()},
                                            [&](const Collider& collider, const Convex& shape) {
                                              if (&collider.Object() != object || !collider.isTrigger) return;
                                              seen.points.assign(shape.points.begin(), shape.points.end());
                                              for (Vec3& point : seen.points) point += shape.offset;
                                              seen.radius = shape.radius;
                                            });
      if (!seen.points.empty() && !seen.admits.empty()) live.push_back(std::move(seen));
    }
    return live;
  }

  static int LayerOf(const Walker& walker) {
    const uint32_t bits = LayerMask::Named(walker.layer).bits;
    return bits == 0 ? -1 : std::countr_zero(bits);
  }

  // Adds each pair of the zones that are up now which a body can touch both of, with the gap between their triggers.
  void Look(const std::string& state) {
    const float body = NotNull(TransformOf(ThePlayer()).GetComponent<CharacterController>()).radius;
    const std::vector<LiveZone> zones = LiveZones();
    for (size_t i = 0; i < zones.size(); ++i) {
      for (size_t j = i + 1; j < zones.size(); ++j) {
        const LiveZone &one = zones[i], &other = zones[j];
        std::vector<std::string> both;
        std::ranges::set_intersection(one.admits, other.admits, std::back_inserter(both));
        if (both.empty()) continue;
        const float gap = Measure({one.points, one.radius}, {other.points, other.radius}).distance;
        if (gap > 2 * body) continue;
        const auto [found, isNew] = shared.try_emplace(one.name + " and " + other.name, gap, state);
        if (!isNew && gap < found->second.first) found->second = {gap, state};
      }
    }
  }

  std::map<std::string, std::pair<float, std::string>> shared;  // the least gap, and where it was seen
};

TEST_F(ZonesApartTest, NoTwoZonesThatAreUpTogetherTakeOnePlace) {
  // Every pay zone is out while nothing has been bought, and every other zone once all has been; in between, the
  // beach as it stands when each task begins, with its pay zone up.
  Start({.task = kTasksDone});
  Look("with nothing bought");
  PreparedSave everything{.task = kTasksDone};
  for (const Entity zone : All<PayZone>()) everything.bought.push_back(zone.Get<PayZone>().knTag);
  std::erase(everything.bought, KNTags::Buildings__Boat);
  Start(everything);
  Look("with all bought");

  Preferences::DeleteAll();
  Preferences::Flush();
  Start();
  const int count = The<TaskService>().GetTaskCount();
  PreparedSave save;
  for (int index = 0; index < count; ++index) {
    save.task = index;
    Start(save);
    ITask& task = NotNull(The<TaskService>().GetCurrentTask());
    Look(fmt::format("as task {} \"{}\" begins", index, task.GetTitle()));
    if (dynamic_cast<UnlockTask*>(&task)) save.bought.push_back(task.GetTargetTag());
  }

  // Those that are meant to take one place: barrels are put down from the bar's server's place, and whoever cleans a
  // room or a jet ski takes up the tips that lie against its spot (between two rooms, as close to either).
  std::set<std::string> together{"Bar/Barrels and Bar/Server"};
  for (int n = 1; n <= 6; ++n) {
    together.insert(fmt::format("Changing Room {0} and Changing Room {0}/Tips", n));
    if (n < 6) together.insert(fmt::format("Changing Room {} and Changing Room {}/Tips", n, n + 1));
  }
  for (int n = 1; n <= 3; ++n) together.insert(fmt::format("Jet Ski {0} and Jet Ski {0}/Tips", n));
  // A pile of cash only gives, and into the wallet, not the hands, so whoever stands in it and in a zone beside it
  // gets what each gives alone: the takings lie by their counter's server, the bar's also by its barrels, the main
  // counter's by its water skis and the start cash, and the rent counter's by the jet skis' bin; a jet ski's tips lie
  // by the cleaning zone of the one before it.
  for (const char* counter : {"Main Issue Zone", "Jet Ski Rent Zone", "Bar"}) {
    together.insert(fmt::format("{0}/Server and {0}/Takings", counter));
  }
  together.insert({"Bar/Barrels and Bar/Takings", "Main Issue Zone/Takings and Main Issue Zone/Water Skis",
                   "Main Issue Zone/Takings and Treasure", "Jet Ski Bin and Jet Ski Rent Zone/Takings"});
  for (int n = 1; n < 3; ++n) together.insert(fmt::format("Jet Ski {} and Jet Ski {}/Tips", n, n + 1));
  for (const auto& [pair, seen] : shared) {
    if (!together.contains(pair)) ADD_FAILURE() << fmt::format("{}: {:.2f} m apart {}", pair, seen.first, seen.second);
  }
  for (const std::string& pair : together) EXPECT_TRUE(shared.contains(pair)) << pair << " no longer take one place";
}

}  // namespace
}  // namespace sandbar
