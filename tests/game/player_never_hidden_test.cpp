// Whatever stands between the camera and the player, or the outlines and labels on the sand, leaves them showing.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "framework/pools/kn_pools_service.h"
#include "game/features/issue_zone/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/queue/components.h"
#include "game/presentation/camera/components.h"
#include "game/services/item_service.h"
#include "game/services/task_service.h"
#include "platform/canvas/canvas.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "tests/game/task_starts.h"

namespace sandbar {
namespace {

constexpr float kChest = 1;           // metres above the feet, where a thing in front hides the player most
constexpr float kTall = 1.2f;         // metres: what reaches this high can hide much of someone standing behind it
constexpr float kApart = 0.5f;        // metres between two places that are tried
constexpr float kShowing = 0.67f;     // of the player's pixels that show in the open
constexpr float kMarkShowing = 0.8f;  // of a mark's pixels that show with nothing tall about
constexpr int kChanged = 24;          // the least change of a pixel's three channels together, out of 765
constexpr float kStep = 0.25f;        // metres between the places where the player might stand
constexpr float kFarthest = 60;       // metres from the middle of the level
constexpr float kFarthestBehind = 8;  // metres past a thing

bool IsUnder(const SceneObject& object, const SceneObject& top) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &top) return true;
  }
  return false;
}

int ChangedPixels(const Bitmap& one, const Bitmap& other, int threshold) {
  int changed = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    const Rgba8 a = one.pixels[i], b = other.pixels[i];
    changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= threshold;
  }
  return changed;
}

class PlayerNeverHiddenTest : public TaskStartsTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  // Each start makes a new engine, whose screen is told the window's size and laid out for it.
  void StartSized(const PreparedSave& save = {}) {
    Start(save);
    window.DescribeToScreen();
    RunFrames();
  }
  void StartAt(const PreparedSave& save) override { StartSized(save); }

  void StartWithEveryBuilding() {
    StartSized();
    PreparedSave save{.task = kTasksDone};
    for (const Entity zone : All<PayZone>()) save.bought.push_back(zone.Get<PayZone>().knTag);
    std::erase(save.bought, KNTags::Buildings__Boat);  // it would sail away
    StartSized(save);
  }

  static SceneObject& Rig() { return ObjectOf(All<CameraSettings>().at(0)); }
  static Vec3 Offset() { return All<CameraSettings>().at(0).Get<CameraSettings>().offset; }
  // The rig as it is once it has settled on the place.
  static void LookAt(Vec3 place) { Rig().SetPosition(place + Offset()); }

  // The pixels that change when `object` is switched off.
  int PixelsOf(SceneObject& object) {
    renderer.Draw();
    const Bitmap shown = renderer.ReadPixels();
    object.SetActive(false);
    renderer.Draw();
    object.SetActive(true);
    return ChangedPixels(shown, renderer.ReadPixels(), kChanged);
  }

  // The player's figure, without its shadow.
  static SceneObject& Figure() { return NotNull(ObjectOf(ThePlayer()).Find("Graphic/Rig")); }
  int PlayerPixelsAt(Vec3 feet) {
    PutPlayerAt(feet);
    LookAt(PositionOf(ThePlayer()));
    return PixelsOf(Figure());
  }

  // The pixels of the player's figure that show, and of those that would show without the point arrow.
  std::pair<int, int> PlayerPixelsUnderThePointArrow() {
    SceneObject& arrow = *Arrows().pointArrow;
    const int shown = PixelsOf(Figure());
    arrow.SetActive(false);
    const int bare = PixelsOf(Figure());
    arrow.SetActive(true);
    return {shown, bare};
  }

  // Buyers on the first few places of the queue that is served where the goal is, if there is one; returns how many.
  int QueueAt(Entity goal) {
    const SceneObject* place = &ObjectOf(goal);
    int queued = 0;
    const auto fill = [&](Entity counter, const ServingCounter& serving) {
      if (&ObjectOf(counter) != place && serving.givingObject.Get() != place) return;
      const ObjectRefs& points = EntityOf(*serving.gettingObject).Get<QueueZone>().queuePoints;
      for (size_t i = 0; i < std::min<size_t>(points.size(), 4); ++i) {
        queued += The<IKNPoolsService>().Spawn(
                      KNPrototypes::Characters__Buyer,
                      {.Position = points[i]->Position(), .Rotation = points[i]->Rotation()}) != nullptr;
      }
    };
    for (const Entity counter : All<IssueZone>()) fill(counter, counter.Get<IssueZone>());
    for (const Entity counter : All<PartialIssueZone>()) fill(counter, counter.Get<PartialIssueZone>());
    return queued;
  }

  // Where the player can walk from where it stands, on a grid kStep apart: where its body overlaps nothing solid
  // that it meets.
  static std::set<std::pair<int, int>> WalkableCells() {
    const SceneObject& player = ObjectOf(ThePlayer());
    const auto& body = NotNull(player.GetComponent<CharacterController>());
    const LayerMask meets = Layers::Meeting(player.Layer());
    const auto isFree = [&](std::pair<int, int> cell) {
      const Vec3 feet(cell.first * kStep, 0, cell.second * kStep);
      std::array<Handle<Collider>, 16> hits;
      const int count = Physics::OverlapCapsule(feet + Vec3(0, body.radius + 0.05f, 0),
                                                feet + Vec3(0, body.height - body.radius, 0), body.radius, hits, meets);
      return std::none_of(hits.begin(), hits.begin() + count, [&](const Handle<Collider>& hit) {
        return !hit->isTrigger && !IsUnder(hit->Object(), player);
      });
    };
    const Vec3 start = player.Position();
    std::set<std::pair<int, int>> walkable;
    std::vector<std::pair<int, int>> next{{RoundToInt(start.x / kStep), RoundToInt(start.z / kStep)}};
    while (!next.empty()) {
      const auto cell = next.back();
      next.pop_back();
      if (std::abs(cell.first) * kStep > kFarthest || std::abs(cell.second) * kStep > kFarthest) continue;
      if (walkable.contains(cell) || !isFree(cell)) continue;
      walkable.insert(cell);
      for (const auto& step : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
        next.emplace_back(cell.first + step.first, cell.second + step.second);
      }
    }
    return walkable;
  }

  // The nearest place behind each thing that is drawn and reaches high enough, where the player can walk and the thing
  // stands between its chest and the camera.
  static std::vector<std::pair<Vec3, std::string>> PlacesBehindTallThings() {
    const SceneObject& player = ObjectOf(ThePlayer());
    const auto walkable = WalkableCells();
    const Vec3 away = Normalized(Vec3(-Offset().x, 0, -Offset().z));
    std::vector<std::pair<Vec3, std::string>> places;
    Roster<MeshRenderer>::ForEach([&](const MeshRenderer& renderer) {
      const Bounds bounds = renderer.WorldBounds();
      if (bounds.center.y + bounds.size.y / 2 < kTall || IsUnder(renderer.Object(), player)) return;
      const Vec3 below(bounds.center.x, 0, bounds.center.z);
      for (float along = -glm::length(bounds.size); along < kFarthestBehind; along += kStep) {
        const Vec3 feet = below + away * along, chest = feet + Vec3(0, kChest, 0);
        if (!walkable.contains({RoundToInt(feet.x / kStep), RoundToInt(feet.z / kStep)})) continue;
        if (!Crosses(chest, feet + Offset(), bounds)) continue;
        if (std::ranges::none_of(places,
                                 [&](const auto& tried) { return glm::distance(tried.first, feet) < kApart; })) {
          places.emplace_back(feet, renderer.Object().PathFrom());
        }
        return;
      }
    });
    return places;
  }

  // Whether the line between the two points passes through the box.
  static bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
      const float start = from[axis], span = to[axis] - from[axis];
      const float low = box.center[axis] - box.size[axis] / 2, high = box.center[axis] + box.size[axis] / 2;
      if (std::abs(span) < 1e-6f) {
        if (start < low || start > high) return false;
        continue;
      }
      const float one = (low - start) / span, other = (high - start) / span;
      enter = std::max(enter, std::min(one, other));
      leave = std::min(leave, std::max(one, other));
    }
    return enter <= leave;
  }

  Window window{{.size = GetParam(), .offscreen = true}};
  Renderer renderer;
};

TEST_P(PlayerNeverHiddenTest, ThePlayerShowsBehindEveryTallThing) {
  StartSized();
  const int open = PlayerPixelsAt(PositionOf(ThePlayer()));
  ASSERT_GT(open, 400) << "the player in the open";

  StartWithEveryBuilding();
  const auto places = PlacesBehindTallThings();
  ASSERT_GE(places.size(), 20u);
  int hidden = 0, least = open;
  for (const auto& [feet, thing] : places) {
    const int shown = PlayerPixelsAt(feet);
    least = std::min(least, shown);
    if (shown < kShowing * open) {
      ++hidden;
      ADD_FAILURE() << fmt::format("behind {} at ({:.1f}, {:.1f}): {} of {} pixels show", thing, feet.x, feet.z, shown,
                                   open);
    }
  }
  fmt::print("{} places behind tall things, {} with the player hidden; {} pixels in the open, {} at least\n",
             places.size(), hidden, open, least);
}

// Each task's point arrow over its goal, with the player standing on the goal or a step off it, carrying a stack, and
// buyers queueing where the goal serves them: the player shows through the arrow, and the arrow points at the goal.
TEST_P(PlayerNeverHiddenTest, ThePlayerShowsUnderThePointArrowOnEachGoal) {
  constexpr int kCarried = 3;
  constexpr float kOff = 0.4f;  // metres from the goal
  StartSized();
  Give(ThePlayer(), KNTags::Items__Surfboard, kCarried);
  Arrows().pointArrow->SetActive(false);
  const int open = PlayerPixelsAt(PositionOf(ThePlayer()));
  ASSERT_GT(open, 400) << "the player in the open";

  int views = 0, hidden = 0, straying = 0, queues = 0, least = open;
  ForEachTaskAsItBegins([&](ITask&, Entity) {
    The<ItemService>().Add(KNTags::Items__Cash, -Cash());  // that a pay zone may not finish its task at once
    Give(ThePlayer(), KNTags::Items__Surfboard, kCarried);
    const Entity goal = Goal();  // which the stack may have changed
    if (!goal) return;
    queues += QueueAt(goal) > 0;
    const Vec3 place = PositionOf(goal);
    for (const Vec3& off : {Vec3(0), Vec3(kOff, 0, 0), Vec3(-kOff, 0, 0), Vec3(0, 0, kOff), Vec3(0, 0, -kOff)}) {
      PutPlayerAt(place + off);
      RunFrames(2);
      LookAt(PositionOf(ThePlayer()));  // where a zone may have sent the camera elsewhere
      if (!Arrows().pointArrow->IsActiveInHierarchy()) continue;
      ++views;
      const std::string where =
          fmt::format("{} at ({:.1f}, {:.1f})", ObjectOf(goal).PathFrom(), place.x + off.x, place.z + off.z);
      const auto [shown, bare] = PlayerPixelsUnderThePointArrow();
      least = std::min(least, shown);
      if (shown < kShowing * open) {
        ++hidden;
        ADD_FAILURE() << fmt::format("under the point arrow on {}: {} of {} pixels show, {} without it", where, shown,
                                     open, bare);
      }
      const std::vector<std::string> strays = WhatThePointArrowStraysTo();
      straying += !strays.empty();
      for (const std::string& stray : strays) ADD_FAILURE() << "with the player on " << where << ": " << stray;
    }
  });
  fmt::print(
      "{} views of the point arrow over the player, at {} goals with a queue; {} with the player hidden, {} "
      "straying; {} pixels in the open, {} at least\n",
      views, queues, hidden, straying, open, least);
  EXPECT_GT(views, 100);
  EXPECT_GT(queues, 0);
}

// The outlines of zones, with their icons, and the labels of pay zones: whatever a task may send the player to.
TEST_P(PlayerNeverHiddenTest, WhatLiesOnTheSandShowsThroughWhatStandsBeforeIt) {
  int marks = 0, covered = 0, hidden = 0;
  float least = 1;
  for (const bool everyBuilding : {false, true}) {
    if (everyBuilding) {
      StartWithEveryBuilding();
    } else {  // every pay zone that a task opens
      StartSized();
      StartSized({.task = The<TaskService>().GetTaskCount() - 1});
      for (const Entity zone : All<PayZone>()) {
        SceneObject& object = ObjectOf(zone);
        for (SceneObject* at = &object; at; at = at->Parent()) at->SetActive(true);
        object.Find("Label")->SetActive(true);
      }
    }
    Figure().SetActive(false);
    std::vector<SceneObject*> tall, onSand;
    Roster<MeshRenderer>::ForEach([&](MeshRenderer& renderer) {
      const Bounds bounds = renderer.WorldBounds();
      if (bounds.center.y + bounds.size.y / 2 >= kTall) tall.push_back(&renderer.Object());
    });
    Roster<Canvas>::ForEach([&](Canvas& canvas) {
      if (canvas.IsInWorld() && !canvas.drawnOnTop) onSand.push_back(&canvas.Object());
    });
    for (SceneObject* mark : onSand) {
      LookAt(mark->Position());
      const int shown = PixelsOf(*mark);
      for (SceneObject* thing : tall) thing->SetActive(false);
      const int open = PixelsOf(*mark);
      for (SceneObject* thing : tall) thing->SetActive(true);
      ++marks;
      if (shown >= open) continue;
      ++covered;
      const float part = static_cast<float>(shown) / open;
      least = std::min(least, part);
      if (part < kMarkShowing) {
        ++hidden;
        ADD_FAILURE() << fmt::format("{} at ({:.1f}, {:.1f}): {} of {} pixels show", mark->PathFrom(),
                                     mark->Position().x, mark->Position().z, shown, open);
      }
    }
  }
  ASSERT_GE(marks, 20);
  fmt::print("{} marks on the sand, {} partly covered, {} hidden; {:.0f}% shows at least\n", marks, covered, hidden,
             least * 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerNeverHiddenTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(412, 960), glm::ivec2(720, 1680),
                                         glm::ivec2(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace sandbar
