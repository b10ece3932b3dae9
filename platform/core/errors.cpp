/*
 * Turns a missing object into an exception and sorts out exceptions that nobody caught.
 * ReportUnhandled logs ordinary ones, but parks a StartError in per-engine state until
 * RethrowStartError throws it to its caller.
 */
#include "platform/core/errors.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_engine.h"
#include "platform/core/type_name.h"

namespace platform {
namespace {

struct PendingStartError {
  std::exception_ptr first;
};

}  // namespace

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError("Null reference: the " + TypeName(type) + " is missing or destroyed");
}

void ReportUnhandled(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const StartError&) {
    auto& pending = PerEngine<PendingStartError>();
    // While one start error is pending, later ones are dropped, so the first is the one rethrown.
    if (!pending.first) pending.first = error;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

void RethrowStartError() {
  // The exchange empties the slot before the throw, so a second call does not throw the same error
  // again.
  if (auto error = std::exchange(PerEngine<PendingStartError>().first, nullptr)) std::rethrow_exception(error);
}

}  // namespace platform
