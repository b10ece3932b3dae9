/*
 * Draws canvases and sprites with OpenGL. The visible ones are gathered, sorted and added to a
 * mesh, which Flush uploads, draws batch by batch and empties. The world takes several passes,
 * which differ in depth test and stencil; the screen is drawn in pixels, except for canvases with
 * a camera. Colours are multiplied by alpha in the vertex shader, and the blending in Flush relies
 * on that.
 */
#include "platform/devices/canvas_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "platform/canvas/font.h"
#include "platform/core/screen.h"

namespace platform {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexPoint;
layout(location = 3) in vec4 vertexBox;
layout(location = 4) in vec3 vertexEdge;
out vec4 color;
out vec2 point;
flat out vec4 box;
flat out vec3 edge;  // kind, softness, growth

void main() {
  gl_Position = toClip * vec4(vertexPosition, 1.0);
  color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
  point = vertexPoint;
  box = vertexBox;
  edge = vertexEdge;
})";

// Coverage comes from a signed distance, negative inside, in the units of the point. Halfway
// through the field's range, at 128, lies a glyph's edge; 192 is half the spread inside it. The
// derivatives keep the edge at least about a pixel wide. The second smoothstep removes what lies
// deeper than the band: with a band of 4 and an edge of 1, a distance of -2 gives 1 - 0 and -6
// gives 1 - 1.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 color;
in vec2 point;
flat in vec4 box;
flat in vec3 edge;
out vec4 pixel;

float BoxDistance() {
  vec2 corner = abs(point) - box.xy + box.z;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - box.z;
}

void main() {
#ifdef PLAIN
  pixel = color;
#else
  vec4 texel = texture(atlas, point / kAtlasSize);
  float outside = edge.x == kGlyph ? (128.0 - texel.a * 255.0) * kFieldSpread / 128.0 - edge.z : BoxDistance();
  vec4 perPixel = vec4(dFdx(point), dFdy(point));
  float edgeWidth = max(length(perPixel), edge.y);
  vec2 inside = smoothstep(-0.5, 0.5, -vec2(outside, outside + box.w) / edgeWidth);
  pixel = color * (edge.x == kPicture ? texel : vec4(inside.x - inside.y));
#endif
#ifdef CUT_OUT
  if (pixel.a < 0.001) discard;
#endif
})";

std::string FragmentSource(std::string_view variant) {
  // The variant goes in front, so that what it defines is known to the #ifdef lines. The constants
  // come from the C++ side, so that both agree.
  return fmt::format("{}const float kAtlasSize = {}.0, kFieldSpread = {}.0, kPicture = {}.0, kGlyph = {}.0;{}", variant,
                     CanvasAtlas::kSize, Font::kFieldSpread, CanvasMesh::kPicture, CanvasMesh::kGlyph, kFragmentShader);
}

void Enable(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void Apply(const CanvasMaterial& material) {
  // The operation's value is the index, so the order must follow the enum.
  constexpr GLenum kOperations[] = {GL_KEEP, GL_REPLACE, GL_INVERT};
  // OpenGL leaves the stencil untouched while the test is off, so the default material neither
  // reads nor writes it.
  Enable(GL_STENCIL_TEST, material != CanvasMaterial{});
  glStencilFunc(material.comparison == StencilComparison::Equal ? GL_EQUAL : GL_ALWAYS, material.reference,
                material.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(material.operation)]);
  glStencilMask(material.writeMask);
  glColorMask(material.writesColor, material.writesColor, material.writesColor, material.writesColor);
}

// The distance in front of the camera; none when the ball lies wholly outside its view.
std::optional<float> DepthInView(const Mat4& toClip, Vec3 center, float radius) {
  const Vec4 clip = toClip * Vec4(center, 1);
  // A centre level with the camera or behind it counts as out of view. Written with a negation,
  // the test also turns away NaN.
  if (!(clip.w > 0 && radius > 0)) return std::nullopt;
  for (int axis = 0; axis < 2; ++axis) {
    // Moving by the radius changes the clip coordinate by at most the radius times the length of
    // its row, and w by at most the radius; the 1 stands for w.
    const float reach = radius * (glm::length(Vec3(glm::row(toClip, axis))) + 1);
    if (!(std::abs(clip[axis]) <= clip.w + reach)) return std::nullopt;
  }
  return clip.w;
}

}  // namespace

CanvasPainter::Shader::Shader(std::string_view variant)
    : program(kVertexShader, FragmentSource(variant)), toClip(program.Uniform("toClip")) {}

// The order gives the locations in the vertex shader. The last entry reads kind, softness and
// growth as one vector, so these must stay neighbours in Paint.
CanvasPainter::CanvasPainter()
    : _stream(sizeof(CanvasMesh::Vertex), {{3, GL_FLOAT, offsetof(CanvasMesh::Vertex, position)},
                                           {4, GL_FLOAT, offsetof(CanvasMesh::Vertex, color)},
                                           {2, GL_FLOAT, offsetof(CanvasMesh::Vertex, point)},
                                           {4, GL_FLOAT, offsetof(CanvasMesh::Vertex, paint.box)},
                                           {3, GL_FLOAT, offsetof(CanvasMesh::Vertex, paint.kind)}}) {}

void CanvasPainter::DrawWorld(const Camera& camera, DrawCounts& counts, bool seenThrough) {
  const Mat4 toClip = camera.ViewProjection();
  // The size in pixels of one unit at depth 1; dividing by the depth gives it elsewhere. With a
  // vertical view of 90 degrees and 1080 rows it is 540, or 54 at depth 10.
  const float pixelsAtUnitDepth = glm::length(Vec3(glm::row(toClip, 1))) * Screen::Current().Size().y / 2;
  FindVisibleInWorld(toClip);
  SortVisible();
  struct Step {
    GLenum depthTest;
    std::optional<uint8_t> stencil;
    bool onTop, faded;
  };
  // The first two passes have opposite depth tests, so a pixel of a canvas falls to one of them at
  // most. The last two split what is drawn on top by the lowest stencil bit in the same way.
  constexpr Step kSteps[] = {
      {GL_LEQUAL, {}, false, false},
      {GL_GREATER, 0, false, true},  // the hidden parts of what is seen through
      {GL_ALWAYS, 0, true, false},
      {GL_ALWAYS, 1, true, true},  // over what is seen through
  };
  for (const Step& step : kSteps) {
    if (step.stencil == 1 && !seenThrough) continue;
    for (const Visible& visible : _visible) {
      if (visible.drawnOnTop != step.onTop) continue;
      const float alpha = !step.faded ? 1 : step.onTop ? kOverSeenThrough : visible.seenThrough;
      if (!(alpha > 0)) continue;
      const float pixelsPerWorldUnit = pixelsAtUnitDepth / visible.depth;
      visible.canvas ? _mesh.Add(*visible.canvas, pixelsPerWorldUnit, alpha)
                     : _mesh.Add(*visible.sprite, pixelsPerWorldUnit, alpha);
    }
    Flush(toClip, step.depthTest, counts, step.stencil);
  }
}

void CanvasPainter::DrawScreen(DrawCounts& counts) {
  _visible.clear();
  Roster<Canvas>::ForEach([this](const Canvas& canvas) {
    // Depth is 0 for all of them, so equal sorting orders keep the order of arrival.
    if (!canvas.IsInWorld()) _visible.push_back({&canvas, nullptr, true, canvas.sortingOrder, 0, 0, _visible.size()});
  });
  SortVisible();

  const Vec2 size = Screen::Current().Size();
  // One unit is one pixel, from the bottom left. The depth range of a screen height either way
  // leaves room for graphics turned out of the plane.
  const Mat4 fromPixels = glm::ortho(0.0f, size.x, 0.0f, size.y, -size.y, size.y);
  for (const Visible& visible : _visible) {
    const Camera* camera = visible.canvas->EventCamera();
    // A canvas with a camera needs a matrix of its own, so what was gathered before it is drawn
    // first, to keep the order.
    if (camera) Flush(fromPixels, GL_ALWAYS, counts);
    _mesh.Add(*visible.canvas);
    if (camera) Flush(camera->ViewProjection(), GL_ALWAYS, counts);
  }
  Flush(fromPixels, GL_ALWAYS, counts);
}

void CanvasPainter::FindVisibleInWorld(const Mat4& toClip) {
  _visible.clear();
  // The whole diagonal as the radius allows for any pivot, and for graphics that overhang their canvas a little.
  const auto consider = [&](Visible visible, const SceneObject& object, Vec2 size) {
    const auto depth = DepthInView(toClip, object.Position(), glm::length(size * Vec2(object.WorldScale())));
    if (!depth) return;
    visible.depth = *depth;
    visible.arrival = _visible.size();
    _visible.push_back(visible);
  };
  Roster<Canvas>::ForEach([&](const Canvas& canvas) {
    if (!canvas.IsInWorld()) return;
    consider({&canvas, nullptr, canvas.drawnOnTop, canvas.sortingOrder, canvas.seenThrough}, canvas.Object(),
             canvas.Rectangle().Size());
  });
  Roster<SpriteRenderer>::ForEach([&](const SpriteRenderer& sprite) {
    consider({nullptr, &sprite, sprite.drawnOnTop}, sprite.Object(), sprite.size);
  });
}

void CanvasPainter::SortVisible() {
  // Within a sorting order the farthest comes first, as blending needs. The arrival settles ties,
  // since this sort is not stable and equal ones could otherwise swap between frames.
  std::ranges::sort(_visible, {},
                    [](const Visible& one) { return std::tuple(one.sortingOrder, -one.depth, one.arrival); });
}

void CanvasPainter::Flush(const Mat4& toClip, GLenum depthTest, DrawCounts& counts, std::optional<uint8_t> stencil) {
  if (!_mesh.Indices().empty()) {
    _stream.Upload(_mesh.Vertices(), _mesh.Indices());
    _atlas.Bind();
    Enable(GL_DEPTH_TEST, depthTest != GL_ALWAYS);
    glDepthFunc(depthTest);
    // Without depth writes, a translucent graphic cannot hide one that is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasMesh::Batch& batch : _mesh.Batches()) {
      const Shader& shader = ShaderFor(batch);
      shader.program.Use();
      glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, &toClip[0][0]);
      Apply(batch.material);
      // A material with stencil work of its own keeps it; the pass's condition applies to the
      // default one only. It compares the lowest bit and writes nothing.
      if (stencil && batch.material == CanvasMaterial{}) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, *stencil, 1);
        glStencilMask(0);
      }
      _stream.Draw(batch.firstIndex, batch.indexCount, counts);
    }
    // The next frame's clearing obeys the write masks.
    Apply({});
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
  }
  _mesh.Clear();
  // This must follow the clearing of the mesh, whose vertices point at texels of the atlas.
  _atlas.StartOverIfFull();
}

const CanvasPainter::Shader& CanvasPainter::ShaderFor(const CanvasMesh::Batch& batch) const {
  if (batch.isPlain) return _plain;
  // Without a discard, even a fully transparent pixel would change the stencil, so materials that
  // write it get a shader of their own.
  return batch.material.operation == StencilOperation::Keep ? _general : _cutOut;
}

}  // namespace platform
