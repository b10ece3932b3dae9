#pragma once

#include <cstddef>

namespace sandbar {

// How often this program has called operator new.
size_t AllocationCount();

}  // namespace sandbar
