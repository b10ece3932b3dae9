/*
 * Builds the tweens that move, turn and scale a scene object, each from a getter, a setter or
 * blender, and an end value. Vectors and single axes go through Tweens::To, while jumps and
 * rotations pass their own blender to Start because a plain mix does not suit them. The functions
 * hold the object by reference, which works because a tween stops with its target.
 */
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

template <auto Get, auto Set>
Tween TweenVector(SceneObject& object, Vec3 end, float seconds) {
  return Tweens::To(
      object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, end, seconds);
}

// Leaves the other two axes to whoever else moves them.
template <auto Get, auto Set, int Axis>
Tween TweenAxis(SceneObject& object, float end, float seconds) {
  // The vector is read afresh at each step and only one component replaced, so a tween of x and
  // another of y can run together on one object.
  const auto set = [&object](float value) {
    Vec3 vector = (object.*Get)();
    vector[Axis] = value;
    (object.*Set)(vector);
  };
  return Tweens::To(
      object, [&object] { return (object.*Get)()[Axis]; }, set, end, seconds);
}

// Vec4 keeps w last, while the Quat constructor used in Unpack takes it first; the two orders must
// stay paired.
Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Vec4 packed) { return {packed.w, packed.x, packed.y, packed.z}; }

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec3 end, float seconds) {
  return TweenVector<&SceneObject::Position, &SceneObject::SetPosition>(object, end, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 end, float seconds) {
  return TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, end, seconds);
}

Tween Tweens::LocalMoveY(SceneObject& object, float end, float seconds) {
  return TweenAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1>(object, end, seconds);
}

Tween Tweens::LocalJump(SceneObject& object, Vec3 end, float power, int jumps, float seconds) {
  const auto blend = [&object, power, jumps](Vec4 from, Vec4 to, float way) {
    // The part of the current jump that is done, from 0 up to 1. With 2 jumps and way 0.25 it is
    // 0.5, and the height is 4 * power * 0.5 * 0.5 = power, the top of the arc. At way 1 it is 0
    // again, so the object lands exactly on the end.
    const float arc = glm::fract(way * static_cast<float>(jumps));
    object.SetLocalPosition(Vec3(glm::mix(from, to, way)) + kUp * (4 * power * arc * (1 - arc)));
  };
  const auto get = [&object] { return Widen(object.LocalPosition()); };
  return Start(object, seconds, Widen(end), get, blend).SetEase(Ease::Linear);
}

Tween Tweens::Rotate(SceneObject& object, Vec3 end, float seconds) {
  // The angles become a quaternion at once, and the blender turns between two rotations instead of
  // mixing three angles.
  return Start(
      object, seconds, Pack(FromEuler(end)), [&object] { return Pack(object.Rotation()); },
      [&object](Vec4 from, Vec4 to, float way) { object.SetRotation(Slerp(Unpack(from), Unpack(to), way)); });
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 end, float seconds) {
  return Start(
      object, seconds, Pack(FromEuler(end)), [&object] { return Pack(object.LocalRotation()); },
      [&object](Vec4 from, Vec4 to, float way) { object.SetLocalRotation(Slerp(Unpack(from), Unpack(to), way)); });
}

Tween Tweens::Scale(SceneObject& object, Vec3 end, float seconds) {
  return TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, end, seconds);
}

Tween Tweens::ScaleX(SceneObject& object, float end, float seconds) {
  return TweenAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale, 0>(object, end, seconds);
}

}  // namespace platform
