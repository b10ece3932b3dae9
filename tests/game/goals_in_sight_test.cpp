// When a task begins, its goal can be found from what the screen shows, whatever the screen's shape: the goal lies
// whole in the part of the screen that the interface leaves free, or the camera goes to show it there, or the
// direction arrow leads to it. A marker over a goal is taken for the nearest thing drawn on the sand, so that must be
// the goal itself.
#include <functional>
#include <iostream>
#include <set>

#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "tests/game/task_starts.h"

namespace sandbar {
namespace {

const glm::ivec2 kScreens[] = {{540, 960}, {412, 960}, {720, 1680}, {1280, 720}};

Rect ScreenRectOf(const std::string& path) {
  SceneObject* found = nullptr;
  Scenes::ForEachObject([&](SceneObject& object) {
    if (!found && object.IsActiveInHierarchy() && object.GetComponent<RectTransform>() &&
        object.PathFrom().ends_with(path)) {
      found = &object;
    }
  });
  const std::array<Vec3, 4> corners = CornersOf(NotNull(found));
  const Vec2 low = glm::min(Vec2(corners[0]), Vec2(corners[2])), high = glm::max(Vec2(corners[0]), Vec2(corners[2]));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class GoalsInSightTest : public TaskStartsTest {
 protected:
  // Runs `check` on each shape of screen, each after a frame laid out for it.
  void OnEachScreen(const std::function<void(glm::ivec2 size)>& check) {
    for (const glm::ivec2& size : kScreens) {
      SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
      Screen::Current() = {.width = size.x, .height = size.y, .reportedSafeArea = {}};
      RunFrames(2);
      check(size);
    }
    Screen::Current() = {};
    RunFrames(2);
  }

  // Empty when the whole shape shows on the screen and nothing of the interface lies over it, or else what hides or
  // cuts it: the task card, or a card of the top row.
  static std::string WhatHides(const Shape& shape) {
    const Vec2 screen = Screen::Current().Size();
    std::set<std::string> faults;
    Vec2 low(std::numeric_limits<float>::max()), high(-low);
    for (const Vec3& point : shape.points) {
      const Vec3 seen = OnScreen(point);
      if (seen.z <= 0) faults.insert("behind the camera");
      low = glm::min(low, Vec2(seen));
      high = glm::max(high, Vec2(seen));
    }
    if (low.x < 0) faults.insert("past the left edge");
    if (high.x > screen.x) faults.insert("past the right edge");
    if (low.y < 0) faults.insert("past the bottom edge");
    if (high.y > screen.y) faults.insert("past the top edge");
    for (const char* card : {"Card", "Settings", "Level", "Wallet"}) {
      const Rect over = ScreenRectOf(std::string("Safe Area/") + card);
      if (low.x < over.x + over.width && high.x > over.x && low.y < over.y + over.height && high.y > over.y) {
        faults.insert(fmt::format("under the {}", card));
      }
    }
    return fmt::format("{}", fmt::join(faults, ", "));
  }

  // Focuses the camera as the task card does, and waits until the focus is about to end.
  void Focus(const ITask& task) {
    Broadcast(KNEvents::Game__Focus_Camera_Target, task.GetTargetTag(), 1.5f);
    RunFor(1.4f);
  }
  void LetTheCameraReturn() { RunFor(3.5f); }
};

TEST_F(GoalsInSightTest, EachTaskBeginsWithItsGoalInTheFreePartOfTheScreenOrShownOrLedTo) {
  int goals = 0, goalless = 0, free = 0, arrowed = 0, shown = 0, failed = 0;
  ForEachTaskAsItBegins([&](ITask& task, Entity goal) {
    if (!goal) {
      ++goalless;  // as the earning task has while no cash lies about
      return;
    }
    ++goals;
    const Shape drawn = DrawnGoal(goal);
    OnEachScreen([&](glm::ivec2) {
      if (task.NeedAutofocusCamera()) {
        // The card sends the camera there as the task begins, and that must show it whole.
        Focus(task);
        const std::string hidden = WhatHides(drawn);
        LetTheCameraReturn();
        EXPECT_EQ(hidden, "") << drawn.name << " is not whole in the free part of the screen while the camera shows it";
        ++(hidden.empty() ? shown : failed);
        return;
      }
      const std::string hidden = WhatHides(drawn);
      if (hidden.empty()) return void(++free);
      if (Arrows().directionArrow->IsActive()) return void(++arrowed);
      ADD_FAILURE() << drawn.name << " is " << hidden << ", and no arrow leads to it";
      ++failed;
    });
  });
  std::cout << fmt::format(
      "{} goals on {} screens: {} in the free area, {} led to, {} shown by the camera, {} lost; {} tasks without a "
      "goal, {} done where the one before ended\n",
      goals, std::size(kScreens), free, arrowed, shown, failed, goalless, tasksDoneWhereTheLastEnded);
  EXPECT_GT(goals, 40);
}

TEST_F(GoalsInSightTest, APointArrowIsNearerOnTheScreenToItsOwnGoalThanToAnyOtherZone) {
  int views = 0;
  ForEachTaskAsItBegins([&](ITask&, Entity goal) {
    if (!goal) return;
    const auto check = [&](glm::ivec2) {
      if (!Goal() || !Arrows().pointArrow->IsActiveInHierarchy()) return;
      ++views;
      for (const std::string& stray : WhatThePointArrowStraysTo()) ADD_FAILURE() << stray;
    };
    OnEachScreen(check);
    PutPlayerAt(PositionOf(goal) + Vec3(0, 0, -2.5f));  // as it walks up to it
    RunFor(3.5f);
    OnEachScreen(check);
  });
  std::cout << fmt::format("{} views with the point arrow shown\n", views);
  EXPECT_GT(views, 100);
}

}  // namespace
}  // namespace sandbar
