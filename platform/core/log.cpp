/*
 * Passes each log entry to the one process-wide sink, or to standard error while none is set.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/type_name.h"

namespace platform {
namespace {

Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  currentSink ? currentSink(level, text) : WriteToStandardError(level, text);
}

// For a reference, typeid gives the class that was thrown, so a broken content file is logged as
// "ContentError: ..." and not under its base class.
void Log::Exception(const std::exception& exception) { Error(TypeName(typeid(exception)) + ": " + exception.what()); }

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null character, so its length goes in as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace platform
