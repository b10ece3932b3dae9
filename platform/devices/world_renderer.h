#pragma once

#include <map>
#include <string>

#include "platform/devices/gl.h"
#include "platform/devices/world_batches.h"

namespace platform {

// Draws meshes, shadows, lines and particles. It leaves their depth in the buffer, and in the stencil an odd number
// wherever a mesh that is seen through shows, as it is or faded, and 0 elsewhere.
class WorldRenderer {
 public:
  WorldRenderer();

  // Returns whether anything that is seen through was drawn, and so marked in the stencil.
  bool Draw(const Camera& camera, DrawCounts& counts);

 private:
  void UsePass(WorldBatches::Pass pass);
  void UseMaterial(const Material* textured);
  const gl::Texture& TextureOf(const std::string& image);

  WorldBatches _batches;
  gl::TriangleStream _stream;
  gl::Program _programs[Material::kMostTextures + 1];  // by the number of textures
  std::map<std::string, gl::Texture> _textures;
};

}  // namespace platform
