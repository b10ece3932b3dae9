#pragma once

#include <span>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/content/asset.h"
#include "platform/graphics/model.h"
#include "platform/scene/component.h"

namespace platform {

// Camera: the model's xy plane lies parallel to the view. Ground: it is level, and heads as the emitter did.
// Tumbling: it turns about an axis of its own.
NAMED_ENUM(ParticleFacing, Camera, Ground, Tumbling)

struct ParticleBurst {
  float time = 0;  // seconds into each run
  int count = 0;
  FIELDS(time, count)
};

// Throws small unlit models along its object's +y. It draws on a random stream of its own, so that looks never change
// the game. A Vec2 below is a range, from which each particle takes a value.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // in the world
    Vec3 velocity;
    Vec3 axis;
    float angle = 0;  // degrees
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
  };

  float duration = 1;  // seconds of one run
  bool loop = false;
  bool playOnEnable = false;
  std::vector<ParticleBurst> bursts;
  float rate = 0;              // a second
  float rateOverDistance = 0;  // a unit that the emitter moves
  int maxParticles = 100;      // up to 1000

  Vec3 area{0};      // half the size of the ellipsoid in which they start
  float stride = 0;  // they start this far to the left and to the right by turns
  Vec2 spread{0};    // degrees away from +y
  Vec2 speed{0};
  Vec2 lifetime{1};
  Vec2 size{0.2f};
  Vec2 spin{0};  // degrees a second
  float gravity = 0;
  float drag = 0;               // a second
  bool followsEmitter = false;  // they move with it

  Asset<Model> model;
  ParticleFacing facing = ParticleFacing::Camera;
  std::vector<Color> colors;              // each takes one; none is white
  AnimationCurve sizeOverLife{{{0, 1}}};  // both from 0 to 1
  AnimationCurve alphaOverLife{{{0, 1}}};
  FIELDS(duration, loop, playOnEnable, bursts, rate, rateOverDistance, maxParticles, area, stride, spread, speed,
         lifetime, size, spin, gravity, drag, followsEmitter, model, facing, colors, sizeOverLife, alphaOverLife)
  void AfterRead(const Reader& reader) const;

  // These three also act on the systems below this one.
  void Play();  // does nothing to one that is playing or inactive
  void Stop();  // the particles that are out live on
  void Clear();
  // Whether it is emitting.
  bool IsPlaying() const { return _playing; }
  std::span<const Particle> Particles() const { return _particles; }

  static void UpdateAll();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ForEachWithChildren(auto&& visit);
  void Start();
  void Update(float delta);
  void Age(float delta, Vec3 emitterMove);
  void EmitDue(float delta, Vec3 emitterMove);
  void Emit(Vec3 origin);

  std::vector<Particle> _particles;
  Vec3 _lastPosition{0};
  float _time = 0;  // seconds into this run
  float _owed = 0;  // the part of a particle that the rates have earned
  float _side = 1;
  bool _playing = false;
};

}  // namespace platform
