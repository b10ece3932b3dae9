#pragma once

#include <fmt/core.h>

#include <exception>
#include <optional>
#include <string_view>

#include "framework/core/keelson.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace platform {
class SceneObject;
}

namespace keelson {

// The way to the engine's log. It prints nothing while the debug flag is off.
class KNDebug {
 public:
  // On until the composition root sets it.
  static bool IsDebug();
  static void SetDebug(std::optional<bool> isDebug);
  static Signal<bool>& OnDebugStateSet();

  // Each takes (message), (message, context), (format, arguments...) or (context, format, arguments...). A format
  // without arguments is printed as it stands.
  static void Log(const auto&... parts) { Write(LogLevel::Info, parts...); }
  static void LogWarning(const auto&... parts) { Write(LogLevel::Warning, parts...); }
  static void LogError(const auto&... parts) { Write(LogLevel::Error, parts...); }
  static void LogException(const std::exception& exception, const SceneObject* context = nullptr);

  // There is no editor to draw in or to pause, so these two say in the log what was asked for.
  static void DrawRay(Vec3 start, Vec3 direction, Color color = {});
  static void Break();
  // Clears the developer console, whatever the flag.
  static void Clear();

 private:
  static void Write(LogLevel level, std::string_view message, const SceneObject& context) {
    Write(level, context, message);
  }
  static void Write(LogLevel level, std::string_view format, const auto&... arguments) {
    if (IsDebug()) Print(level, Format(format, arguments...), nullptr);
  }
  static void Write(LogLevel level, const SceneObject& context, std::string_view format, const auto&... arguments) {
    if (IsDebug()) Print(level, Format(format, arguments...), &context);
  }

  static std::string Format(std::string_view format, const auto&... arguments) {
    return sizeof...(arguments) == 0 ? std::string(format) : fmt::vformat(format, fmt::make_format_args(arguments...));
  }
  static void Print(LogLevel level, std::string text, const SceneObject* context);
};

}  // namespace keelson
