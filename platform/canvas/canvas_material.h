#pragma once

#include <cstdint>

namespace platform {

enum class StencilOperation { Keep, Replace, Invert };
enum class StencilComparison { Always, Equal };

// How a graphic meets the stencil buffer. One that writes to it leaves out its transparent pixels.
struct CanvasMaterial {
  uint8_t reference = 0;
  StencilOperation operation = StencilOperation::Keep;  // where the comparison passes
  StencilComparison comparison = StencilComparison::Always;
  bool writesColor = true;
  uint8_t readMask = 255;
  uint8_t writeMask = 255;

  bool operator==(const CanvasMaterial&) const = default;
};

// A component that is asked for the material of the graphic on its object whenever that is rebuilt.
class IMaterialModifier {
 public:
  virtual CanvasMaterial GetModifiedMaterial(const CanvasMaterial& base) = 0;

 protected:
  ~IMaterialModifier() = default;
};

}  // namespace platform
