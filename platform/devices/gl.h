// Owners of OpenGL ES 3.0 objects. They must not outlive the Window.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/devices/bitmap.h"
#include "platform/devices/draw_counts.h"

namespace platform::gl {

// What all of them share: a name, which has one owner.
class Resource {
 public:
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

 protected:
  Resource() = default;
  ~Resource() = default;

  GLuint _name = 0;
};

class Program : Resource {
 public:
  // The sources come without their version and default precision. Throws StartError with the driver's words.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

 private:
  void Attach(GLenum stage, std::string_view source);
};

class Texture : Resource {
 public:
  // Filtered, and with mipmaps unless `levels` is 1. `wrap` is GL_REPEAT or GL_CLAMP_TO_EDGE.
  Texture(const Bitmap& bitmap, GLint wrap, int levels);
  ~Texture() { glDeleteTextures(1, &_name); }

  void Bind(int unit = 0) const;
  // Replaces the part whose bottom left corner is (x, y).
  void Write(int x, int y, const Bitmap& bitmap);

 private:
  int _levels;
};

// A picture with depth and stencil, drawn with several samples to a pixel so that its edges are smooth.
class MultisampleTarget : Resource {
 public:
  explicit MultisampleTarget(glm::ivec2 size);
  ~MultisampleTarget();

  glm::ivec2 Size() const { return _size; }
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _name); }
  // Copies the picture to the window, and leaves that bound.
  void Resolve() const;

 private:
  glm::ivec2 _size;
  GLuint _buffers[2] = {};
};

// Indexed triangles that are sent anew every frame.
class TriangleStream : Resource {
 public:
  struct Attribute {
    GLint count;
    GLenum type;  // GL_FLOAT, or GL_UNSIGNED_BYTE for values from 0 to 1
    size_t offset;
  };

  // The attributes take the locations 0, 1 and so on.
  TriangleStream(size_t vertexSize, std::initializer_list<Attribute> attributes);
  ~TriangleStream();

  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(indices)));
  }
  // One draw call, or none for no indices.
  void Draw(size_t firstIndex, size_t indexCount, DrawCounts& counts) const;

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices);

  GLuint _vertices = 0, _indices = 0;
};

}  // namespace platform::gl
