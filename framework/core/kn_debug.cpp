/*
 * Passes messages on to the platform's log while a flag, kept per engine, is on. Setting the flag
 * also raises a signal, so that others can follow it.
 */
#include "framework/core/kn_debug.h"

#include "platform/console/console.h"
#include "platform/core/per_engine.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene_object.h"

namespace keelson {
namespace {

struct DebugState {
  bool isDebug = true;
  Signal<bool> set;
};

}  // namespace

bool KNDebug::IsDebug() { return PerEngine<DebugState>().isDebug; }

void KNDebug::SetDebug(std::optional<bool> isDebug) {
  // No value means no change, and no signal either.
  if (!isDebug) return;
  PerEngine<DebugState>().isDebug = *isDebug;
  // Raised after the flag is stored, so listeners that ask IsDebug get the new value; it is raised
  // even if the value is the same.
  OnDebugStateSet()(*isDebug);
}

Signal<bool>& KNDebug::OnDebugStateSet() { return PerEngine<DebugState>().set; }

void KNDebug::LogException(const std::exception& exception, const SceneObject* context) {
  if (IsDebug()) Print(LogLevel::Error, TypeName(typeid(exception)) + ": " + exception.what(), context);
}

void KNDebug::DrawRay(Vec3 start, Vec3 direction, Color color) {
  Log("Ray from ({}, {}, {}) along ({}, {}, {}) in ({}, {}, {})", start.x, start.y, start.z, direction.x, direction.y,
      direction.z, color.r, color.g, color.b);
}

void KNDebug::Break() { LogWarning("Break"); }

void KNDebug::Clear() { Console::Clear(); }

// Does not look at the flag; callers must have done so.
void KNDebug::Print(LogLevel level, std::string text, const SceneObject* context) {
  if (context) text += " (" + context->PathFrom() + ")";
  platform::Log::Write(level, text);
}

}  // namespace keelson
