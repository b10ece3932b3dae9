/*
 * Creates OpenGL ES objects in constructors and frees them in destructors, so the context must be
 * current for both. A program compiles its two stages and links them, and a failure of either ends
 * in StartError. A texture reserves its storage first and gets its pixels through Write, as later
 * updates do. A multisampled target is bound, drawn into and then resolved to the window. A
 * triangle stream records its vertex layout once, and then takes new data before it draws ranges
 * of it.
 */
#include "platform/devices/gl.h"

#include <array>
#include <string>

#include "platform/core/errors.h"

namespace platform::gl {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3.0 driver has this many

// Serves shaders and programs alike, as the two log functions have the same signature. A log that
// does not fit the array is cut short, and still ends in a zero.
[[noreturn]] void FailWithLog(GLuint name, decltype(glGetShaderInfoLog) getLog) {
  std::array<char, 1024> log{};
  getLog(name, log.size(), nullptr, log.data());
  throw StartError(std::string("The graphics driver rejected a shader: ") + log.data());
}

// With a buffer bound, OpenGL reads these pointer parameters as byte offsets into it.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
  _name = glCreateProgram();
  Attach(GL_VERTEX_SHADER, vertexSource);
  Attach(GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);
  GLint linked = 0;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) FailWithLog(_name, glGetProgramInfoLog);
}

void Program::Attach(GLenum stage, std::string_view source) {
  // The version directive has to come first in the text, and ES fragment shaders have no default
  // precision for floats.
  const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* text = whole.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) FailWithLog(shader, glGetShaderInfoLog);
  glAttachShader(_name, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

Texture::Texture(const Bitmap& bitmap, GLint wrap, int levels) : _levels(levels) {
  glGenTextures(1, &_name);
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // With one level the highest is 0, so the texture is complete without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  Write(0, 0, bitmap);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  if (_levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : _size(size) {
  // Resolving needs the window's own format.
  GLint alphaBits = 0;
  // The query answers for the bound framebuffer, so the window's must be bound before this target
  // is.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

  glGenFramebuffers(1, &_name);
  glGenRenderbuffers(2, _buffers);
  Bind();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(_buffers[0], alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

MultisampleTarget::~MultisampleTarget() {
  glDeleteFramebuffers(1, &_name);
  glDeleteRenderbuffers(2, _buffers);
}

void MultisampleTarget::Resolve() const {
  // Moves only the drawing side to the window. The reading side must still be this target, as Bind
  // left it, for the blit to copy its picture.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TriangleStream::TriangleStream(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &_name);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  glBindVertexArray(_name);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // The vertex array remembers this binding, which is why UploadBytes binds the vertex array
  // before it fills the indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  GLuint location = 0;
  for (const auto& [count, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // Types other than GL_FLOAT are normalized: a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, vertexSize, BufferOffset(offset));
  }
}

TriangleStream::~TriangleStream() {
  glDeleteVertexArrays(1, &_name);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void TriangleStream::UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices) {
  glBindVertexArray(_name);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size(), indices.data(), GL_STREAM_DRAW);
}

void TriangleStream::Draw(size_t firstIndex, size_t indexCount, DrawCounts& counts) const {
  if (indexCount == 0) return;
  glBindVertexArray(_name);
  // The offset is in bytes: a range from index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
  ++counts.drawCalls;
  counts.triangles += indexCount / 3;
}

}  // namespace platform::gl
