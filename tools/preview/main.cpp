// Draws a scene of the platform's own components into a picture, without a display.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "game/types.h"
#include "platform/core/command_line.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTimedDraws = 9;

// `pose` is x, y, z, pitch and yaw, or empty to leave the scene's own camera where it is.
void PlaceCamera(std::vector<float> pose) {
  // A scene without a camera gets one, and a pose for it unless the caller gave one. With a camera
  // and an empty pose nothing changes.
  if (!Camera::Main()) {
    SceneObject::Create("Camera").AddComponent<Camera>();
    if (pose.empty()) pose = {0, 24, -20, 50, 0};
  }
  // The roll is fixed at 0, which is why a pose has five numbers and not six.
  if (!pose.empty()) Camera::Main()->Object().SetPose({pose[0], pose[1], pose[2]}, FromEuler({pose[3], pose[4], 0}));
}

double MedianDrawMilliseconds(Renderer& renderer) {
  std::vector<double> times;
  for (int i = 0; i < kTimedDraws; ++i) {
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw();
    renderer.ReadPixels();  // waits for the drawing
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Of nine sorted times this is the one at index 4, so a few slow draws, such as the first, do
  // not shift the result.
  return times[kTimedDraws / 2];
}

int Preview(CommandLine& arguments) {
  const std::string content = arguments.TakeValue("--content").value_or(ContentBesideProgram());
  const glm::ivec2 size = Window::ParseSize(arguments.TakeValue("--size").value_or("540x960"));
  const std::vector<float> seconds = arguments.TakeNumbers("--seconds", 1);
  const std::vector<float> pose = arguments.TakeNumbers("--camera", 5);
  const bool timed = arguments.TakeFlag("--time");
  const std::string scene = arguments.TakeOperand("SCENE");
  const std::string picture = arguments.TakeOperand("OUT.png");
  // Comes after everything known has been taken, so that what is left is an error.
  arguments.RejectTheRest();

  Window window({.size = size, .offscreen = true});
  Engine engine({.contentDirectory = content});
  // The game's types are registered before the scene is loaded.
  sandbar::RegisterGameTypes();
  Renderer renderer;
  window.DescribeToScreen();
  Scenes::LoadAsync(scene);
  // A frame of no length lets the load go through without moving time on. The camera is placed
  // after it, because Camera::Main can only find the scene's own camera once the scene is there.
  engine.Frame(0);
  PlaceCamera(pose);
  // Time passes in whole frames: 0.5 seconds are 30 frames, and without the option there are none.
  for (int frame = seconds.empty() ? 0 : RoundToInt(seconds[0] / kFrame); frame > 0; --frame) engine.Frame(kFrame);
  // Without --seconds this is the only frame to run after the camera was placed.
  engine.Frame(0);

  const DrawCounts counts = renderer.Draw();
  renderer.ReadPixels().WritePng(picture);
  fmt::print("{} draw calls, {} triangles\n", counts.drawCalls, counts.triangles);
  // Timed after the picture is written, on the same unchanged scene.
  if (timed) fmt::print("{:.1f} ms to draw and read back\n", MedianDrawMilliseconds(renderer));
  return 0;
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
  return platform::CommandLine::Run(
      argc, argv,
      "preview SCENE OUT.png [--content DIR] [--size WxH] [--seconds S] [--camera x,y,z,pitch,yaw] [--time]",
      platform::Preview);
}
