// Small utilities. KNExtensions::HasTag is in framework/tags/kn_tag.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/kn_context_root.h"
#include "platform/core/ordered_set.h"
#include "platform/core/random.h"
#include "platform/scene/prototype.h"

namespace keelson::KNExtensions {

// Each form gives null for a null template. This one injects every active part of the new object.
SceneObject* KNInstantiate(const Prototype* original, Vec3 position, Quat rotation);

template <class T>
T* KNInstantiate(const Prototype* original, Vec3 position, Quat rotation) {
  SceneObject* instance = KNInstantiate(original, position, rotation);
  return instance ? instance->GetComponent<T>() : nullptr;
}

// A template seen as its component T. Instantiating it injects that component alone.
template <class T>
struct ComponentTemplate {
  const Prototype* prototype = nullptr;
};

template <class T>
T* KNInstantiate(ComponentTemplate<T> original, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                 SceneObject* parent = nullptr, Keep keep = Keep::WorldPose) {
  if (!original.prototype) return nullptr;
  T* component = original.prototype->Instantiate(parent, keep, position, rotation).template GetComponent<T>();
  NotNull(KNContextRoot::Container()).Inject(component);
  return component;
}

template <class T>
T* KNInstantiate(ComponentTemplate<T> original, SceneObject* parent, bool worldPositionStays) {
  return KNInstantiate(original, {}, {}, parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

template <class T>
OrderedSet<T>& AddRange(OrderedSet<T>& set, const auto& other) {
  for (const T& element : other) set.Add(element);
  return set;
}

// Rounded to at most `decimals` places, halves away from zero, without trailing zeros.
std::string FormatDecimal(double value, int decimals);
// 9,999, 12.34k, 123.4k, 1.23M, 123.4M.
std::string FormatNumber(int number);
// 9s, 61m 40s, 01h 01m 40s.
std::string FormatTime(float seconds, bool includeHours);
std::string MyEscapeURL(std::string_view text);

float DistanceXZ(Vec3 a, Vec3 b);
Vec3 GetCenterPoint(std::span<const Vec3> points);
Vec3 GetCenterPoint(std::span<const Handle<SceneObject>> transforms);
void LookAtY(SceneObject& transform, Vec3 target);

float GetRandomFloatWithStep(float min, float max, float step);

// Every element leaves its place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  for (size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[Random::Index(count - 1)]);
  return list;
}

}  // namespace keelson::KNExtensions
