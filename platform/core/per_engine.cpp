/*
 * Keeps a stack of destroy functions, one pushed as each PerEngine object is made, and runs them
 * newest first.
 */
#include "platform/core/per_engine.h"

#include <vector>

namespace platform::detail {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void AtEngineEnd(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroyPerEngineState() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    // Popped before the call, since a destructor may create per-engine state and push again; the
    // loop then destroys that too.
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace platform::detail
