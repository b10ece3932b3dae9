#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(const std::exception& exception);

  // Entries go to standard error while no sink is set. The sink outlives engines.
  static void SetSink(Sink sink);
  static void WriteToStandardError(LogLevel level, std::string_view text);
};

}  // namespace platform
