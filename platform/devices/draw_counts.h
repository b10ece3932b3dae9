#pragma once

namespace platform {

// What the GPU was given for one frame.
struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace platform
