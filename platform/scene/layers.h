#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class Reader;

// A set of layers. Content writes it as a list of their names.
struct LayerMask {
  uint32_t bits = ~0u;

  bool Has(int layer) const { return bits >> layer & 1; }
  // Empty when there is no such layer.
  static LayerMask Named(std::string_view name);
  void Read(const Reader& reader);
};

// The layers of the content's layers.json. Layer 0 is where objects start.
class Layers {
 public:
  static int Read(const Reader& name);
  // The layers whose colliders notice, and are noticed by, those on this one.
  static LayerMask Meeting(int layer);
};

}  // namespace platform
