/*
 * Offers stateless helpers for spawning with injection, for number, time and URL text, and for
 * simple geometry and stepped random values.
 */
#include "framework/core/kn_extensions.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

namespace keelson::KNExtensions {

SceneObject* KNInstantiate(const Prototype* original, Vec3 position, Quat rotation) {
  if (!original) return nullptr;
  SceneObject& instance = original->Instantiate(nullptr, Keep::WorldPose, position, rotation);
  // Injects the new object and its children, but passes over inactive parts.
  NotNull(KNContextRoot::Container()).Inject(instance, false);
  return &instance;
}

std::string FormatDecimal(double value, int decimals) {
  const double unit = std::pow(10, decimals);
  std::string text = fmt::format("{:.{}f}", std::round(value * unit) / unit, decimals);
  // Turns "1.50" into "1.5" and "2.00" into "2.", whose point goes next. Without the test, "100"
  // with no decimals would shrink to "1".
  if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FormatNumber(int number) {
  // 1,234,567 becomes "1.23M"; from 100 million on, one decimal is kept.
  if (number >= 1'000'000) return FormatDecimal(number / 1e6, number < 100'000'000 ? 2 : 1) + "M";
  if (number >= 10'000) return FormatDecimal(number / 1e3, number < 100'000 ? 2 : 1) + "k";
  std::string text = std::to_string(number);
  // Is 1 for a negative number, so that no comma follows the minus sign: -123 stays as it is and
  // -1234 becomes "-1,234".
  const int firstDigit = number < 0;
  for (int comma = static_cast<int>(text.size()) - 3; comma > firstDigit; comma -= 3) text.insert(comma, 1, ',');
  return text;
}

std::string FormatTime(float seconds, bool includeHours) {
  const int whole = TruncateToInt(seconds);
  // 3725 seconds give "01h 02m 05s" with hours and "62m 05s" without.
  if (includeHours) return fmt::format("{:02}h {:02}m {:02}s", whole / 3600, whole / 60 % 60, whole % 60);
  return whole < 60 ? fmt::format("{}s", whole) : fmt::format("{:02}m {:02}s", whole / 60, whole % 60);
}

std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  // Unsigned, because isalnum is undefined for negative values, which bytes beyond ASCII could
  // otherwise have. A space becomes "%20".
  for (const unsigned char letter : text) {
    const bool plain = std::isalnum(letter) || std::string_view("-_.~").find(letter) != std::string_view::npos;
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02x}", letter);
  }
  return escaped;
}

float DistanceXZ(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

Vec3 GetCenterPoint(std::span<const Vec3> points) {
  Vec3 sum(0);
  for (const Vec3& point : points) sum += point;
  // No points give the origin instead of a division by zero.
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

Vec3 GetCenterPoint(std::span<const Handle<SceneObject>> transforms) {
  std::vector<Vec3> points;
  for (const auto transform : transforms) points.push_back(transform->Position());
  return GetCenterPoint(points);
}

// Aims at the target's place but at its own height, so it does not tilt up or down.
void LookAtY(SceneObject& transform, Vec3 target) { transform.LookAt({target.x, transform.Position().y, target.z}); }

float GetRandomFloatWithStep(float min, float max, float step) {
  // Draws a whole number of steps: 0.5 to 2 in steps of 0.5 passes the bounds 1 and 4. The step
  // must not be zero.
  return static_cast<float>(Random::Range(TruncateToInt(min / step), TruncateToInt(max / step))) * step;
}

}  // namespace keelson::KNExtensions
