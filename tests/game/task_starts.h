#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/presentation/guidance/components.h"
#include "game/services/task_service.h"
#include "platform/graphics/camera.h"
#include "tests/game/beach_test.h"

namespace sandbar {

// Something drawn in the world, as the points that bound it.
struct Shape {
  std::string name;
  std::vector<Vec3> points;
};

// The corners of a rectangle of a canvas, in the world.
std::array<Vec3, 4> CornersOf(const SceneObject& object);
// The outlines and labels that lie on the sand now.
std::vector<Shape> DrawnOnTheSand();
// The box round every model below the object.
Shape ModelsOf(SceneObject& object);
// How far a point on the screen is from a convex shape whose corners go round it in order; 0 inside.
float DistanceTo(Vec2 point, const std::vector<Vec2>& corners);

// The tasks of the level, each begun as it would be in play, and what the arrows show of its goal.
class TaskStartsTest : public BeachTest {
 protected:
  static TaskService& Tasks() { return The<TaskService>(); }
  static const ArrowsController& Arrows() { return All<ArrowsController>().at(0).Get<ArrowsController>(); }
  static Entity Goal();
  static const Camera& TheCamera();
  static Vec3 OnScreen(Vec3 world) { return TheCamera().WorldToScreenPoint(world); }

  // Each task of the level, begun as it would be in play: with what the tasks before it bought and upgraded, the
  // cash that its goal asks for, and the player where the task before it ended, under a camera that has caught up.
  // `goal` is what the arrows lead to, and false when there is nothing.
  void ForEachTaskAsItBegins(const std::function<void(ITask& task, Entity goal)>& visit);
  // Starts the game on the save of a task.
  virtual void StartAt(const PreparedSave& save) { Start(save); }

  static int PriceOf(const ITask& task);
  static Entity PileTagged(KNTag tag);

  // Where the goal is to be reached: the smallest outline on the sand round it, or else its models, or else its place.
  static Shape DrawnGoal(Entity goal);
  static std::vector<Vec2> ScreenOutline(const Shape& shape);
  // What the point arrow's tip is nearer to on the screen than to its own goal: empty while it points at the goal, or
  // while it is not shown.
  static std::vector<std::string> WhatThePointArrowStraysTo();

  int tasksDoneWhereTheLastEnded = 0;
};

}  // namespace sandbar
