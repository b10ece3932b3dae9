#include "platform/physics/character_controller.h"

#include "platform/physics/collision_world.h"

namespace platform {
namespace {

constexpr float kSkin = 0.002f;             // the distance that it keeps from what blocks it
constexpr float kGroundReach = 0.02f;       // how far below it ground still carries it
constexpr float kLeastGroundNormal = 0.7f;  // slopes of up to 45 degrees are ground
constexpr int kMostSlides = 4;
constexpr float kLeastAhead = -1e-4f;  // of the motion's length squared: what goes round an edge may go sideways
constexpr float kOnFace = 1e-3f;       // how near a plane a point lies that is on it
constexpr size_t kMostCornered = 12;   // points of a shape whose faces are looked for at its corners
constexpr float kSquare = 1e-3f;       // the cosine of an angle that is as good as square
// Of the body's radius: how far inside a face's end a body that meets the face head-on is still aiming to pass beside
// it. Played by hand, a person who means to pass a box aims the figure's middle up to about a quarter of its width
// inside the box's end; the share allows three eighths of the width, 0.26 m for the player, and farther in is a wall.
constexpr float kBesideShare = 0.75f;
constexpr float kAlike = 1e-4f;     // of a turn's length: turns as long as this apart are as long
constexpr float kIntoWall = 0.05f;  // how far into the wall beside a face's end the body is tried for room there

Vec3 Across(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }
Vec3 OnGround(Vec3 vector) { return {vector.x, 0, vector.z}; }

// Where a sharp-cornered shape is met at an edge or a corner, the way out along the rounded contact alone can be
// nothing at all: walking straight at the edge of a box stops dead. Such a motion goes round the edge instead, toward
// the face along which it would slide the farthest, and as fast as it would along that face. The turn is made on the
// ground and along the contact, so that it never leads into the obstacle and never lifts the body onto it: an edge
// that lies flat is no edge to go round. A turn that would go back against the motion is no way round, for it takes
// the other side of the corner from the one that the motion slides to.
// A `body` that meets a face head-on, its middle less than kBesideShare of its radius inside the face's end, is aiming
// to pass beside it and goes round the same way, along the face toward that end; farther in, it is walking into a wall
// and stops. Of two turns as long, as at a post whose both ends are that near, it takes the one round the end nearer
// its middle. An end square to the contact is no end where the wall goes on beside it, in another solid that stands
// flush or nearer the end than the body is wide: the body, set just past the end and a little into the wall, would be
// inside something (`isFree` says whether a motion of the body leaves it free). Such a turn is not taken, for a sweep
// along faces that meet flush never stops at their seam. What the turn still meets on its way is swept like any slide.
Vec3 AroundEdge(const Convex& obstacle, const Gap& contact, Vec3 motion, const Convex& body, auto&& isFree) {
  const Vec3 across = Across(motion, contact.normal);
  if (obstacle.radius > 0 || obstacle.points.size() < 4 || obstacle.points.size() > kMostCornered) return across;
  const Vec3 normal = Normalized(OnGround(contact.normal)), ahead = OnGround(motion), way = Normalized(ahead);
  if (normal == Vec3(0) || glm::dot(ahead, normal) >= 0) return across;
  const Vec3 fall = Across(kUp * motion.y, contact.normal);  // up or down as far as the contact lets it
  const auto point = [&](size_t i) { return obstacle.points[i] + obstacle.offset; };
  const size_t count = obstacle.points.size();
  const float radius = body.radius;
  Vec3 middle = body.offset;
  for (const Vec3& point : body.points) middle += point / static_cast<float>(body.points.size());
  Vec3 best = across;
  std::optional<float> nearest;  // how far inside its end the middle lies, for the turn taken
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      for (size_t k = j + 1; k < count; ++k) {
        Vec3 face = Normalized(glm::cross(point(j) - point(i), point(k) - point(i)));
        if (face == Vec3(0)) continue;
        float least = 0, most = 0;
        for (size_t n = 0; n < count; ++n) {
          const float height = glm::dot(face, point(n) - point(i));
          least = std::min(least, height);
          most = std::max(most, height);
        }
        if (least < -kOnFace && most > kOnFace) continue;  // not a face: the shape lies on both sides
        if (most > kOnFace) face = -face;
        // A face that the contact is not on may be the end of the face that it is on: the one beside the body.
        const bool beside = std::abs(glm::dot(face, contact.point - point(i))) > kOnFace;
        const float inside = -glm::dot(face, middle - point(i));  // how far the body's middle lies within the face
        if (beside && inside > radius * kBesideShare) continue;
        const Vec3 side = Normalized(OnGround(face));
        if (side == Vec3(0) || glm::dot(side, normal) < -kSquare || (!beside && glm::dot(side, way) > kSquare))
          continue;
        // Taken along the contact again: of a side that is all but the contact's own little is left across it, and a
        // turn that leads even that little into the face is stopped by it at once.
        const Vec3 along = Across(Normalized(Across(side, normal)), normal);
        const Vec3 round = along * glm::length(Across(ahead, side)) + fall;
        if (glm::dot(round, motion) < kLeastAhead * glm::dot(motion, motion)) continue;
        const float length = glm::length(round), longest = glm::length(best);
        const bool asLong = nearest && std::abs(length - longest) <= kAlike * longest;
        if (asLong ? inside >= *nearest : length <= longest) continue;
        if (std::abs(glm::dot(side, normal)) <= kSquare &&
            !isFree(side * (inside + radius + 2 * kSkin) - normal * kIntoWall)) {
          continue;
        }
        best = round;
        nearest = inside;
      }
    }
  }
  return best;
}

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
    for (int slide = 0;
         slide < kMostSlides && left != Vec3(0) && glm::dot(left, motion) >= kLeastAhead * glm::dot(motion, motion);
         ++slide) {
      const std::optional<Hit> hit = FirstImpact(capsule.Moved(moved), left);
      if (!hit) return moved + left;
      moved += left * hit->impact.fraction;
      const Convex body = capsule.Moved(moved);
      left = AroundEdge(hit->obstacle, hit->impact.gap, left * (1 - hit->impact.fraction), body,
                        [&](Vec3 motion) { return !Push(body.Moved(motion)); });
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

  struct Hit {
    Impact impact;
    Convex obstacle;
  };

  // What the capsule is deep inside does not block it, so that it can always get out.
  std::optional<Hit> FirstImpact(const Convex& capsule, Vec3 motion) const {
    std::optional<Hit> first;
    ForEachSolid(capsule.GetExtent().Swept(motion).Grown(kSkin), [&](const Convex& solid) {
      const std::optional<Impact> impact = Sweep(capsule, motion, solid, kSkin);
      if (!impact) return;
      // The sweep stops a little beyond the skin. What comes no nearer than the skin on the rest of the way is not met,
      // as where the body slides along one face onto another that lies flush with it: the gap to a convex solid
      // shrinks along a straight motion no faster than it starts to.
      if (impact->gap.distance + glm::dot(impact->gap.normal, motion) * (1 - impact->fraction) > kSkin) return;
      // Of two met at once, as at that seam, the nearer: the one that the body is against, not the other's end.
      const auto order = [](const Impact& one) { return std::pair(one.fraction, one.gap.distance); };
      if (!first || order(*impact) < order(first->impact)) first = Hit{*impact, solid};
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
