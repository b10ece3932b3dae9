/*
 * Moves and emits particles once a frame. UpdateAll steps the systems that are enabled and either
 * playing or still have particles out. A step first ages the particles, which frees places under
 * maxParticles, and then emits, so a new particle starts at age 0. Both halves share the emitter's
 * move since the last step, and _owed carries fractions of a particle from one frame to the next.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/roster.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kLongestStep = 5;  // an emitter that moves further in one frame was put there, and leaves no trail

struct ParticleRandom : RandomStream {};

RandomStream& Chance() { return PerEngine<ParticleRandom>(); }
float Within(Vec2 range) { return Chance().Range(range.x, range.y); }

Vec3 DirectionFromUp(Vec2 degrees) {
  // Even over the sphere, where an even angle would crowd the poles.
  const float height = Within({std::cos(degrees.x / kDegreesPerRadian), std::cos(degrees.y / kDegreesPerRadian)});
  // Rounding could take the cosine just past 1, where acos gives NaN.
  const float tilt = std::acos(std::clamp(height, -1.0f, 1.0f)) * kDegreesPerRadian;
  return FromEuler({tilt, Within({0, 360}), 0}) * kUp;
}

}  // namespace

void ParticleSystem::AfterRead(const Reader& reader) const {
  reader.Require(duration > 0, "duration", "it must be above 0");
  reader.Require(maxParticles >= 0 && maxParticles <= kMostParticles, "maxParticles", "it must be from 0 to 1000");
  reader.Require(rate >= 0, "rate", "it must not be negative");
  reader.Require(rateOverDistance >= 0, "rateOverDistance", "it must not be negative");
}

void ParticleSystem::ForEachWithChildren(auto&& visit) {
  Object().ForEachInHierarchy(true, [&](SceneObject& object) { object.ForEachComponent<ParticleSystem>(visit); });
}

void ParticleSystem::Play() {
  ForEachWithChildren([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  ForEachWithChildren([](ParticleSystem& system) { system._playing = false; });
}

void ParticleSystem::Clear() {
  ForEachWithChildren([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Start() {
  if (_playing || !IsActiveAndEnabled()) return;
  _playing = true;
  _time = 0;
  // With none out, updates had ceased and the last position is stale; the way since then would
  // count as one long move. With some out it is still current.
  if (_particles.empty()) _lastPosition = Object().Position();
  _particles.reserve(maxParticles);
}

void ParticleSystem::OnEnable() {
  Roster<ParticleSystem>::Join(this);
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  Roster<ParticleSystem>::Leave(this);
  _playing = false;
  _particles.clear();
}

void ParticleSystem::UpdateAll() {
  Roster<ParticleSystem>::ForEach([delta = Time::Delta()](ParticleSystem& system) {
    if (system._playing || !system._particles.empty()) system.Update(delta);
  });
}

void ParticleSystem::Update(float delta) {
  const Vec3 position = Object().Position();
  const Vec3 move = position - std::exchange(_lastPosition, position);
  // Ageing gets the whole move, so that particles which follow the emitter jump along with it; the
  // limit on long steps concerns emission alone.
  Age(delta, move);
  if (_playing) EmitDue(delta, glm::length(move) < kLongestStep ? move : Vec3(0));
}

void ParticleSystem::Age(float delta, Vec3 emitterMove) {
  const Vec3 carried = followsEmitter ? emitterMove : Vec3(0);
  // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The clamp lets a long frame stop a
  // particle but not reverse it.
  const float kept = Clamp01(1 - drag * delta);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity - kUp * (gravity * delta)) * kept;
    particle.position += particle.velocity * delta + carried;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float delta, Vec3 emitterMove) {
  const float before = std::exchange(_time, _time + delta);
  // At a rate of 10 and 0.016 seconds a frame, 0.16 is earned each time, so the first particle
  // comes in the seventh frame.
  _owed += rate * delta + rateOverDistance * glm::length(emitterMove);
  for (const ParticleBurst& burst : bursts) {
    // Counting the start but not the end keeps a burst on a frame's border from firing twice.
    if (burst.time >= before && burst.time < _time) _owed += std::max(burst.count, 0);
  }

  const int count = std::min(TruncateToInt(_owed), maxParticles - static_cast<int>(_particles.size()));
  // Whole particles that found no place are dropped too, so a full system saves up no backlog.
  _owed -= std::floor(_owed);
  // Spreads them back along the move: four start at 0, 1/4, 1/2 and 3/4 of the way back.
  for (int i = 0; i < count; ++i) Emit(_lastPosition - emitterMove * (static_cast<float>(i) / count));

  if (_time < duration) return;
  // Starts from 0 and not from the overshoot, or the next run would miss a burst at time 0.
  _time = 0;
  _playing = loop;
}

void ParticleSystem::Emit(Vec3 origin) {
  const Quat rotation = Object().Rotation();
  const Vec3 outward = DirectionFromUp({0, 180});
  // Flipped before use, so the first particle starts on the left.
  _side = -_side;

  Particle& particle = _particles.emplace_back();
  particle.position = origin + rotation * (outward * area * std::sqrt(Chance().Value()) + kRight * (stride * _side));
  particle.velocity = rotation * DirectionFromUp(spread);
  particle.velocity *= Within(speed);
  particle.axis = outward;
  particle.spin = Within(spin);
  particle.size = Within(size);
  particle.lifetime = Within(lifetime);
  if (!colors.empty()) particle.color = colors[Chance().Next() % colors.size()];
  if (facing == ParticleFacing::Ground) particle.angle = Yaw(rotation * kForward);
}

}  // namespace platform
