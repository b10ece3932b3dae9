/*
 * Draws what one camera sees with OpenGL. Draw gathers the batches, uploads their triangles once,
 * then takes the batches in order: pass state first, then program and textures, then the run of
 * indices. Passes affect later ones through the depth and stencil buffers, so the order of batches
 * matters. Textures are made from SVG images when first needed and kept by name.
 */
#include "platform/devices/world_renderer.h"

namespace platform {
namespace {

using Pass = WorldBatches::Pass;
using Vertex = ViewMesh::Vertex;

constexpr int kTextureSize = 512;
constexpr int kTextureLevels = 5;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
out mediump vec4 paint;
#if TEXTURES > 0
uniform vec4 placements[TEXTURES];  // tiling and offset
out vec2 places[TEXTURES];
#endif

void main() {
  gl_Position = position;
  paint = color;
#if TEXTURES > 0
  for (int i = 0; i < TEXTURES; ++i) places[i] = uv * placements[i].xy + placements[i].zw;
#endif
})";

// Textures have their colours multiplied by their alpha, and so has what is drawn with them.
constexpr const char* kFragmentShader = R"(
in mediump vec4 paint;
out mediump vec4 pixel;
#if TEXTURES > 0
uniform sampler2D pictures[TEXTURES];
uniform bool transparent;
in vec2 places[TEXTURES];
#endif

void main() {
#if TEXTURES == 0
  pixel = paint;
#else
  vec4 picture = texture(pictures[0], places[0]);
#if TEXTURES > 1
  picture += texture(pictures[1], places[1]) * (1.0 - picture.a);
#endif
  picture *= paint.a;
  pixel = transparent ? vec4(picture.rgb * paint.rgb, picture.a) : vec4(picture.rgb + paint.rgb * (1.0 - picture.a), 1);
#endif
})";

// The define goes ahead of both sources, so each variant has arrays of exactly its number of
// textures; with 0 the texture code drops out.
gl::Program MakeProgram(int textures) {
  const std::string variant = "#define TEXTURES " + std::to_string(textures) + "\n";
  return {variant + kVertexShader, variant + kFragmentShader};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// The attributes stand in the order of the shader's locations 0, 1 and 2, and each program at the
// index that equals its number of textures, by which UseMaterial picks it.
WorldRenderer::WorldRenderer()
    : _stream(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)}}),
      _programs{MakeProgram(0), MakeProgram(1), MakeProgram(2)} {}

bool WorldRenderer::Draw(const Camera& camera, DrawCounts& counts) {
  _batches.Gather(camera);
  _stream.Upload(_batches.Triangles().vertices, _batches.Triangles().indices);

  glEnable(GL_DEPTH_TEST);
  // The mask also limits glClear, so a narrower one would leave old marks behind.
  glStencilMask(0xff);
  bool marked = false;
  for (const WorldBatches::Batch& batch : _batches.Batches()) {
    UsePass(batch.pass);
    UseMaterial(batch.textured);
    _stream.Draw(batch.firstIndex, batch.indexCount, counts);
    // Shadows leave 1 where they fall. Left there, it would keep Hidden, which needs 0, from
    // painting, and would pass for the mark of a seen-through mesh. The clear takes earlier marks
    // as well.
    if (batch.pass == Pass::CastShadows) glClear(GL_STENCIL_BUFFER_BIT);
    marked |=
        batch.pass == Pass::Hidden || batch.pass == Pass::SeenThrough || batch.pass == Pass::HiddenBehindSeenThrough;
  }
  // Turns depth writes on again, without which a later clear of the depth buffer would do nothing,
  // and turns blending and the stencil test off.
  UsePass(Pass::Opaque);
  return marked;
}

void WorldRenderer::UsePass(Pass pass) {
  const bool opaque = pass == Pass::Opaque || pass == Pass::SeenThrough;
  const bool hidden = pass == Pass::Hidden || pass == Pass::HiddenBehindSeenThrough;
  Switch(GL_BLEND, !opaque);
  Switch(GL_STENCIL_TEST, pass == Pass::CastShadows || hidden || pass == Pass::SeenThrough);
  if (pass == Pass::HiddenBehindSeenThrough) {
    // Each pixel once, where the second bit is clear, leaving 3: over 0 and over 1 alike.
    glStencilFunc(GL_NOTEQUAL, 3, 2);
    // The test compares only the second bit, but the whole 3 is written. Over 1, 1 & 2 is 0 and
    // differs from 2, so the pixel is painted and becomes 3; the next triangle finds 3 & 2 = 2 and
    // is refused.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else {
    // Each pixel once, which also leaves 1 where something was painted faded.
    glStencilFunc(pass == Pass::SeenThrough ? GL_ALWAYS : GL_EQUAL, pass == Pass::SeenThrough ? 1 : 0, 0xff);
    // Only a pixel that passes the depth test too is marked. With GL_INCR the first triangle turns
    // 0 into 1, and the next no longer finds 0.
    glStencilOp(GL_KEEP, GL_KEEP, pass == Pass::SeenThrough ? GL_REPLACE : GL_INCR);
  }
  // Hidden passes compare with the depth of what stands in front, so they must not overwrite it.
  glDepthMask(opaque);
  glDepthFunc(hidden ? GL_GREATER : GL_LEQUAL);
}

void WorldRenderer::UseMaterial(const Material* textured) {
  const gl::Program& program = _programs[textured ? textured->textures.size() : 0];
  program.Use();
  // Texture colours already contain their alpha: white at half alpha is stored as 0.5, and
  // GL_SRC_ALPHA would darken it to 0.25. Plain colours do not, and are multiplied here.
  glBlendFunc(textured ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (!textured) return;

  const int count = static_cast<int>(textured->textures.size());
  const gl::Texture* textures[Material::kMostTextures];
  Vec4 placements[Material::kMostTextures];
  const GLint units[Material::kMostTextures] = {0, 1};
  for (int i = 0; i < count; ++i) {
    // The pointer stays good while later textures are made, since a std::map does not move its
    // elements.
    textures[i] = &TextureOf(textured->textures[i].image);  // making one disturbs what is bound
    placements[i] = {textured->textures[i].tiling, textured->textures[i].offset};
  }
  for (int i = count - 1; i >= 0; --i) textures[i]->Bind(i);
  glUniform1iv(program.Uniform("pictures"), count, units);
  glUniform4fv(program.Uniform("placements"), count, &placements[0].x);
  glUniform1i(program.Uniform("transparent"), textured->transparent);
}

const gl::Texture& WorldRenderer::TextureOf(const std::string& image) {
  if (const auto found = _textures.find(image); found != _textures.end()) return found->second;
  Bitmap bitmap = Bitmap::FromSvg(image + ".svg", kTextureSize, kTextureSize);
  // Must come before the upload, as both the fragment shader and the blending count on multiplied
  // colours.
  bitmap.MultiplyByAlpha();
  return _textures.try_emplace(image, bitmap, GL_REPEAT, kTextureLevels).first->second;
}

}  // namespace platform
