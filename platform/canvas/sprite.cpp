/*
 * Checks on construction that the sprite's file contains an SVG opening tag, and throws otherwise.
 */
#include "platform/canvas/sprite.h"

#include "platform/content/content_file.h"

namespace platform {

Sprite::Sprite(const std::string& name) : _name(name) {
  if (ReadContentFile(File()).find("<svg") == std::string::npos)
    throw ContentError(File() + ": it is not an SVG picture");
}

}  // namespace platform
