#include "platform/physics/character_controller.h"

#include "platform/physics/collision_world.h"

namespace platform {
namespace {

constexpr float kSkin = 0.002f;             // the distance that it keeps from what blocks it
constexpr float kGroundReach = 0.02f;       // how far below it ground still carries it
constexpr float kLeastGroundNormal = 0.7f;  // slopes of up to 45 degrees are ground
constexpr int kMostSlides = 4;

// The search for a free place goes outward in rings.
constexpr float kRingSpacing = 0.15f;
constexpr int kRings = 40;
constexpr int kPlacesInRing = 16;
constexpr float kRiseShare = 0.2f;  // of a ring's radius: stepping aside looks better than being lifted

bool IsPenetrating(const Gap& gap) { return gap.IsDeep() || gap.distance < -kSkin; }

// The solid colliders as one character meets them.
class Surroundings {
 public:
  explicit Surroundings(const SceneObject& character) : _character(character) {}

  // The motion that takes the capsule out of whatever it is in. Zero when it is free, or when there is no way out.
  Vec3 WayOut(const Convex& capsule) const {
    const std::optional<Vec3> push = Push(capsule);
    if (!push) return Vec3(0);
    if (LeadsOut(capsule, *push)) return *push;
    for (int ring = 1; ring <= kRings; ++ring) {
      const float distance = kRingSpacing * ring;
      for (int place = 0; place < kPlacesInRing; ++place) {
        const Vec3 aside = FromEuler({0, 360.0f * place / kPlacesInRing, 0}) * kForward * distance;
        if (LeadsOut(capsule, aside)) return aside;
      }
      if (const Vec3 rise = kUp * distance * kRiseShare; LeadsOut(capsule, rise)) return rise;
    }
    return Vec3(0);
  }

  // As much of the motion as is possible, turned along what is in the way.
  Vec3 Slide(const Convex& capsule, Vec3 motion) const {
    Vec3 moved(0), left = motion;
    for (int slide = 0; slide < kMostSlides && glm::dot(left, motion) > 0; ++slide) {
      const std::optional<Impact> impact = FirstImpact(capsule.Moved(moved), left);
      if (!impact) return moved + left;
      moved += left * impact->fraction;
      left *= 1 - impact->fraction;
      left -= impact->gap.normal * glm::dot(left, impact->gap.normal);
    }
    return moved;
  }

  bool Carry(const Convex& capsule) const {
    bool carried = false;
    ForEachSolid(capsule.GetExtent().Grown(kGroundReach), [&](const Convex& solid) {
      const Gap gap = Measure(capsule, solid);
      carried |= gap.distance <= kGroundReach && gap.normal.y >= kLeastGroundNormal;
    });
    return carried;
  }

 private:
  bool IsOwn(const SceneObject* object) const { return object && (object == &_character || IsOwn(object->Parent())); }

  void ForEachSolid(const Extent& extent, auto&& visit) const {
    const LayerMask layers = Layers::Meeting(_character.Layer());
    CollisionWorld::Current().ForEachNear(extent, layers, [&](const Collider& collider, const Convex& shape) {
      if (!collider.isTrigger && !IsOwn(&collider.Object())) visit(shape);
    });
  }

  // None when the capsule is free.
  std::optional<Vec3> Push(const Convex& capsule) const {
    std::optional<Vec3> push;
    ForEachSolid(capsule.GetExtent(), [&](const Convex& solid) {
      const Gap gap = Measure(capsule, solid);
      if (IsPenetrating(gap)) push = push.value_or(Vec3(0)) + gap.normal * (kSkin - gap.distance);
    });
    return push;
  }

  bool LeadsOut(const Convex& capsule, Vec3 motion) const {
    return !Push(capsule.Moved(motion)) && !FirstImpact(capsule, motion);
  }

  // What the capsule is deep inside does not block it, so that it can always get out.
  std::optional<Impact> FirstImpact(const Convex& capsule, Vec3 motion) const {
    std::optional<Impact> first;
    ForEachSolid(capsule.GetExtent().Swept(motion).Grown(kSkin), [&](const Convex& solid) {
      const std::optional<Impact> impact = Sweep(capsule, motion, solid, kSkin);
      if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    });
    return first;
  }

  const SceneObject& _character;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
  if (!IsActiveAndEnabled()) return;
  const Surroundings surroundings(Object());
  const Convex capsule = Shape();
  Vec3 moved = surroundings.WayOut(capsule);
  moved += surroundings.Slide(capsule.Moved(moved), motion);
  _grounded = surroundings.Carry(capsule.Moved(moved));
  if (moved != Vec3(0)) Object().SetPosition(Object().Position() + moved);
}

}  // namespace platform
