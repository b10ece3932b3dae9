/*
 * Plays the game in a child process and turns the child's exit code and output into a result.
 * Inside the child, Play sets the limits and the log sink and then drives a Visitor, which starts
 * the engine, makes its visits, reloads the level and pauses. Parent and child share two
 * conventions: the exit code kRefused for a ContentError, and kErrorMark at the start of the line
 * for a logged error. BusyResort drives the same Visitor without limits or sink, to leave saved
 * values in a directory that the parent then reads.
 */
#include "tests/faults/trial.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <sstream>

#include "framework/events/kn_events_service.h"
#include "game/features/interaction_zone/components.h"
#include "game/root/start_game.h"
#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/settings_service.h"
#include "game/services/workers_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/touches.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/devices/audio_device.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"
#include "tests/faults/files.h"
#include "tests/faults/process.h"
#include "tests/playthrough/resort.h"
#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

using resort::The;

constexpr float kFrame = Time::kLongestFrame;
constexpr int kMostFramesToStart = 600;
constexpr int kVisits = 25;
// A visit runs these 12 frames and one more during the touch, so 25 visits make 25 * 13 = 325
// frames.
constexpr int kFramesPerVisit = 12;
constexpr int kFramesPerVoyage = 24;
constexpr int kMostErrorsShown = 3;  // a broken system logs one in every frame
constexpr int kRefused = 3;          // an exit code that no sanitizer uses
constexpr std::string_view kErrorMark = "!";

// Processor time, unlike time by the clock, does not run out because the machine is busy.
void LimitResources() {
#ifdef __SANITIZE_ADDRESS__
  constexpr rlimit kSeconds{120, 121};
#else
  // At the soft limit of processor time the system sends SIGXCPU, and a second later SIGKILL. The
  // data limit of 2 GiB is left out under AddressSanitizer, which maps far more memory than the
  // program itself asks for.
  constexpr rlimit kSeconds{20, 21}, kBytes{2ul << 30, 2ul << 30};
  setrlimit(RLIMIT_DATA, &kBytes);
#endif
  constexpr rlimit kNone{0, 0};
  setrlimit(RLIMIT_CPU, &kSeconds);
  setrlimit(RLIMIT_CORE, &kNone);
}

// Ends the process on a logged bad_alloc, so that an allocation failure which the game caught and
// logged still fails the trial. From the fourth error on it prints the bare mark, which Run counts
// but keeps out of the report.
void LogBriefly(LogLevel level, std::string_view text) {
  static int errors = 0;
  if (level != LogLevel::Error) return;
  if (text.find("bad_alloc") != std::string_view::npos) std::abort();
  fmt::print(stderr, "{}{}\n", kErrorMark, ++errors <= kMostErrorsShown ? text.substr(0, 300) : "");
}

struct Devices {
  void Show() {
    renderer.Draw();
    audio.Update();
    float samples[2048];
    audio.Render(samples);
  }

  Renderer renderer;
  AudioDevice audio{AudioDevice::Output::Loopback};
};

// The window is built inside the optional and returned without a move, so Window needs no move
// constructor.
std::optional<Window> OpenWindow(bool wanted) {
  if (!wanted) return std::nullopt;
  return std::optional<Window>(std::in_place, Window::Options{.size = {90, 160}, .offscreen = true});
}

// Plays with no idea of what the content should hold, since it may hold anything.
class Visitor {
 public:
  // Returns once the loading scene has gone. A loader that is still there after 600 frames of the
  // loop raises a runtime_error, which Play does not catch.
  Visitor(const Trial& trial, const std::string& saves)
      : _window(OpenWindow(trial.withDevices)),
        _engine({.contentDirectory = trial.content, .saveDirectory = saves, .seed = trial.seed}),
        _random(trial.seed) {
    if (_window) {
      _window->DescribeToScreen();
      _devices.emplace();
    }
    StartGame();
    RunFrames(1);
    for (int frame = 0; Scenes::FindByPath("scenes/loader"); ++frame) {
      if (frame == kMostFramesToStart) throw std::runtime_error("The loading screen stays for ever");
      _engine.Frame(kFrame);
    }
  }

  void Visit() {
    Guarded([this] { GoToAZone(); });
    RunFrames(kFramesPerVisit);
    // This steers, or presses a button that may be covered.
    const Vec2 point = AnyPoint();
    // The frame between down and up lets the game see the finger held. The release is handled in
    // whatever frames the caller runs next.
    Touches::Down(point);
    if (_random.Range(0, 2) == 0) Touches::Move(AnyPoint());
    RunFrames(1);
    Touches::Up(point);
  }

  void Sail() {
    Guarded([] { The<IKNEventsService>().Broadcast(KNEvents::Game__ReloadLevel); });
    RunFrames(kFramesPerVoyage);
  }

  void Pause() { _engine.SetPaused(true); }

 private:
  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine.Frame(kFrame);
    // Drawing and sound follow a whole batch of frames, not each frame, and the single frame of a
    // touch skips them.
    if (_devices && count > 1) _devices->Show();
  }

  void GoToAZone() {
    std::vector<Vec3> places;
    for (auto [zone] : Filter<With<InteractionZone, TransformRef>>(resort::TheWorld())) {
      if (ObjectOf(zone).IsActiveInHierarchy()) places.push_back(PositionOf(zone));
    }
    const Entity avatar = resort::Avatar();
    // Without an avatar or an active zone nothing moves and no random number is drawn, so later
    // choices depend on the content as well as on the seed.
    if (avatar && !places.empty()) TransformOf(avatar).SetPosition(places[_random.Next() % places.size()]);
  }

  Vec2 AnyPoint() {
    // This first point keeps the list from being empty, so the remainder below has no zero
    // divisor. With three buttons, each of the four points is equally likely to be taken.
    std::vector<Vec2> points{Screen::Current().Size() * Vec2{_random.Value(), _random.Value()}};
    Scenes::ForEachObject([&](SceneObject& object) {
      if (!object.IsActiveInHierarchy() || !object.GetComponent<Button>()) return;
      if (const auto* rect = object.GetComponent<RectTransform>()) points.push_back(rect->ScreenCenter());
    });
    return points[_random.Next() % points.size()];
  }

  // Members are built from the top down and destroyed from the bottom up, so the devices go before
  // the engine, and the window outlives both.
  std::optional<Window> _window;
  Engine _engine;
  std::optional<Devices> _devices;
  RandomStream _random;
};

// Must run in the child, because the resource limits and the log sink apply to the whole process.
int Play(const Trial& trial, const std::string& saves) {
  LimitResources();
  Log::SetSink(LogBriefly);
  try {
    Visitor visitor(trial, saves);
    for (int visit = 0; visit < kVisits; ++visit) visitor.Visit();
    visitor.Sail();
    visitor.Pause();
    return EXIT_SUCCESS;
  } catch (const ContentError& error) {
    fmt::print(stderr, "{:.1000}\n", error.what());
    return kRefused;
  }
}

void BuyEverything() {
  for (const auto& building : The<BuildingsDatabase>().BuildingsData()) {
    The<BuildingsService>().SetUnlock(building.tag, building.tag != KNTags::Buildings__Boat);
  }
  for (const auto& worker : The<WorkersDatabase>().WorkersData()) The<WorkersService>().SetUnlock(worker.tag, true);
  for (const resort::Upgrade& upgrade : resort::UpgradesOnSale()) {
    upgrade.service->SetCurrentUpgradeLevel(upgrade.parameter, 1);
  }
  The<ItemService>().Add(KNTags::Items__Cash, 500);
}

}  // namespace

Trial::Result Trial::Run() const {
  // The directory has to be filled before the child starts and must outlive it, since the child
  // loads and saves there.
  const TemporaryDirectory saves;
  StoreIn(saves, stored);
  Process child([&] { return Play(*this, saves.Path()); });
  const int exitCode = child.ExitCode();

  Result result{exitCode == EXIT_SUCCESS ? End::Ran : exitCode == kRefused ? End::Refused : End::Failed, 0, ""};
  std::istringstream lines(child.Output());
  for (std::string line; std::getline(lines, line);) {
    // The comparison adds 0 or 1. Five logged errors of one line each give errors = 5 but three
    // lines in the report.
    result.errors += line.starts_with(kErrorMark);
    if (line != kErrorMark) result.report += line + "\n";
  }
  if (result.end == End::Failed) result.report += fmt::format("exit code {}\n", exitCode);
  return result;
}

StoredValues BusyResort() {
  const TemporaryDirectory saves;
  StoreIn(saves, {{"Level", int64_t{0}}, {"Level_Count", int64_t{0}}, {"Level_Loop", int64_t{0}}});
  Process child([&] {
    Visitor visitor({.content = BuiltContent()}, saves.Path());
    BuyEverything();
    for (int visit = 0; visit < kVisits; ++visit) visitor.Visit();
    The<SettingsService>().SetSFXState(true);
    The<SettingsService>().SetMusicState(true);
    return EXIT_SUCCESS;
  });
  // The saved values are read only after the child has ended well, so a half-written state is not
  // returned.
  if (child.ExitCode() != EXIT_SUCCESS) throw std::runtime_error("Cannot prepare a busy resort:\n" + child.Output());
  return StoredIn(saves);
}

}  // namespace sandbar
