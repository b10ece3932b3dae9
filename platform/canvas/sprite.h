#pragma once

#include <string>

#include "platform/content/asset.h"

namespace platform {

// A picture: an SVG file of the content, named like "icons/cash". Whoever draws it rasterises it.
class Sprite {
 public:
  explicit Sprite(const std::string& name);

  const std::string& Name() const { return _name; }
  std::string File() const { return _name + ".svg"; }

 private:
  std::string _name;
};

}  // namespace platform
