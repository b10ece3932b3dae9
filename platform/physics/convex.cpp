/*
 * Measures how far apart two convex shapes are, and how far one can move before it meets the
 * other. Bullet sees only the bare points through Core, and the radii are subtracted afterwards,
 * so rounded shapes that overlap slightly still have a normal. Sweep builds on Measure and repeats
 * it at each advance.
 */
#include "platform/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace platform {
namespace {

constexpr int kMostAdvances = 32;
constexpr float kLeastClosing = 1e-4f;  // of the motion's length: any less is sliding along

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

// Shows Bullet a shape's points, without its radius and without copying them.
class Core final : public btConvexInternalShape {
 public:
  explicit Core(const Convex& convex) : _convex(convex) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

  // The offset shifts all points alike and cannot change which is farthest, so it is added once at
  // the end.
  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    btVector3 farthest = ToBullet(_convex.points.front());
    for (const Vec3& point : _convex.points.subspan(1)) {
      if (direction.dot(ToBullet(point) - farthest) > 0) farthest = ToBullet(point);
    }
    return farthest + ToBullet(_convex.offset);
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Core"; }

 private:
  const Convex& _convex;
};

}  // namespace

Extent Convex::GetExtent() const {
  Vec3 min = points.front(), max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Extent{min + offset, max + offset}.Grown(radius);
}

Gap Measure(const Convex& shape, const Convex& obstacle) {
  const Core shapeCore(shape), obstacleCore(obstacle);
  const btTransform& inPlace = btTransform::getIdentity();
  const Vec3 shapePoint = shape.points.front() + shape.offset;
  const float radii = shape.radius + obstacle.radius;

  btGjkEpaSolver2::sResults result{};
  const bool apart = btGjkEpaSolver2::Distance(&shapeCore, inPlace, &obstacleCore, inPlace, ToBullet(kUp), result);
  // Once the bare points meet there is no direction to part them, so the normal stays zero and the
  // distance is not a true depth. For two boxes it is 0, which is why callers test for `<= 0`.
  if (!apart || result.distance < kTinyLength) return {.distance = -radii, .point = shapePoint};
  const Vec3 normal = FromBullet(result.normal);
  // Points 0.8 apart with radii of 0.5 each give 0.8 - 1 = -0.2. The witness lies on the
  // obstacle's bare hull, and its radius carries it out to the surface.
  return {static_cast<float>(result.distance) - radii, FromBullet(result.witnesses[1]) + normal * obstacle.radius,
          normal};
}

// Each advance goes up to the plane that parts the two, which a convex obstacle never reaches beyond.
std::optional<Impact> Sweep(const Convex& shape, Vec3 motion, const Convex& obstacle, float clearance) {
  const float leastClosing = kLeastClosing * glm::length(motion);
  std::optional<Impact> impact;
  float fraction = 0;
  for (int advance = 0; advance < kMostAdvances; ++advance) {
    const Gap gap = Measure(shape.Moved(motion * fraction), obstacle);
    // Deep at the start means no impact; deep after an advance means the last impact measured
    // before it.
    if (gap.IsDeep()) break;
    const float closing = -glm::dot(gap.normal, motion);
    // Moving away, sliding along and not moving at all end here, so the division below never meets
    // a zero.
    if (closing <= leastClosing) return std::nullopt;
    impact = {fraction, gap};
    if (gap.distance <= 1.5f * clearance) break;
    // For a motion of length 2 straight at a wall 1 away, with clearance 0.1, this adds (1 - 0.1)
    // / 2 = 0.45. The next gap is about 0.1, within the 0.15 allowed above, and the sweep stops.
    fraction += (gap.distance - clearance) / closing;
    if (fraction > 1) return std::nullopt;
  }
  return impact;
}

}  // namespace platform
