/*
 * Spawns waves, rolls them along a line and floats surfers on the water. WaveSettings ties the
 * first two steps together: the spawning system appends each wave to PackedWaves, and the moving
 * system takes it out when it has run its way. Surfers know nothing of that list; they find the
 * water by a raycast.
 */
#include "game/features/wave/systems.h"

#include <algorithm>
#include <array>

#include "game/utils/extensions.h"
#include "platform/physics/physics.h"

namespace sandbar {
namespace {

// Answers whether the wave has run out.
bool Roll(Entity wave, const WaveSettings& settings) {
  constexpr float kFlatDepth = 0.15f, kEndOfWay = 0.99f;
  float& time = wave.Get<Wave>().currentTime;
  const TransformRef& transform = wave.Get<TransformRef>();
  const float way = Progress(time, settings.moveTime);
  transform.instance->SetPosition(Lerp(settings.waveStartPoint->Position(), settings.waveEndPoint->Position(), way));

  const float flattensFrom = settings.activeTime.x, flatAt = settings.activeTime.y;
  // Flattens the wave over this part of its way: between 0.6 and 0.9, a wave at 0.75 is halfway
  // flat. The test also ensures that the span divided by below is above zero.
  if (flattensFrom < way && way <= flatAt) {
    const Vec3 flat(transform.InitialScale.x, 0, kFlatDepth);
    transform.instance->SetLocalScale(
        Lerp(transform.InitialScale, flat, Progress(way - flattensFrom, flatAt - flattensFrom)));
  }
  time += Time::Delta();
  // Ends slightly early: with a moveTime of 10, at about 9.9 seconds.
  return Progress(time, settings.moveTime) >= kEndOfWay;
}

struct WaterSurface {
  float height = 0;
  float slope = 0;  // degrees
};

// Casts down from a fixed height of 10 to 0, wherever the surfer's own height is.
WaterSurface WaterUnder(Vec3 position) {
  constexpr float kProbeHeight = 10;
  std::array<RaycastHit, 10> hits;
  const int count = Physics::RaycastAll(Extensions::WithY(position, kProbeHeight), -kUp, kProbeHeight, hits,
                                        LayerMask::Named("Water"));
  // The height starts at 0 and can only rise, so a surfer over no water is placed as if it lay at
  // 0.
  WaterSurface surface;
  for (const RaycastHit& hit : std::span(hits).first(count)) {
    surface = {std::max(surface.height, hit.point.y), AngleBetween(kUp, hit.normal)};
  }
  return surface;
}

}  // namespace

void WaveSpawnSystem::Tick(SystemGroup&) {
  // Returns before the timers are touched, so none runs down while spawning is impossible.
  if (!_spawner.IsReady()) return;
  for (auto [emitter, settings] : _emitters) {
    if (!CanSpawn(settings)) continue;
    settings.PackedWaves.push_back(
        _spawner.SpawnAt(settings.wavePrototype, *settings.waveStartPoint, settings.waveContainer.Get()));
  }
}

bool WaveSpawnSystem::CanSpawn(WaveSettings& settings) {
  const bool due = settings.timer <= 0;
  // A timer that starts at 0 sends the first wave at once.
  settings.timer = due ? settings.spawnTime : settings.timer - Time::Delta();
  return due;
}

void WaveMoveSystem::Tick(SystemGroup&) {
  for (auto [emitter, settings] : _emitters) {
    auto& waves = settings.PackedWaves;
    // Goes backwards, so that erasing an entry does not shift those still to be visited.
    for (size_t i = waves.size(); i-- > 0;) {
      const Entity wave = Linked(emitter, waves[i]);
      if (!Roll(wave, settings)) continue;
      // The entry must go along with the wave, because Linked throws on one that is gone.
      waves.erase(waves.begin() + static_cast<ptrdiff_t>(i));
      wave.SafeAdd<Destroy>();
    }
  }
}

void InteractWithWaveSystem::Tick(SystemGroup&) {
  constexpr float kAboveWater = 0.2f, kTiltRate = 10;
  for (auto [surfer, graphicRef, board] : _surfers) {
    SceneObject& graphic = *graphicRef.instance;
    const WaterSurface water = WaterUnder(PositionOf(surfer));
    const Vec3 position = Extensions::WithY(graphic.Position(), water.height + kAboveWater);
    // Compares with the height before this tick's move, so it must run before SetPose. Rising
    // surfers tilt one way, sinking ones the other.
    const float pitch = position.y >= graphic.Position().y ? -water.slope : water.slope;
    const Quat tilted = FromEuler(Extensions::WithX(ToEuler(graphic.Rotation()), pitch));
    graphic.SetPose(position, Nlerp(graphic.Rotation(), tilted, Time::Delta() * kTiltRate));
    // Reads the rotation just set, which keeps the board in line with the surfer.
    board.instance->SetPose(position, graphic.Rotation());
  }
}

}  // namespace sandbar
