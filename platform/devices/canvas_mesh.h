#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/sprite_renderer.h"
#include "platform/canvas/text.h"
#include "platform/devices/canvas_atlas.h"

namespace platform {

// The triangles of canvases and sprites in world space, in the order in which they are drawn.
class CanvasMesh {
 public:
  // Where a pixel's coverage comes from: the distance to a rounded box, a picture, or a glyph's distance field.
  static constexpr float kBox = 0, kPicture = 1, kGlyph = 2;

  struct Paint {
    Vec4 box{0};  // half the width and height, the corner radius, and the width of the band that is drawn
    float kind = kBox;
    float softness = 0;  // the least width of the edge
    float growth = 0;    // how far a glyph's edge moves outward
  };

  struct Vertex {
    Vec3 position;
    Color color;
    Vec2 point;  // from the centre of the box, or a texel of the atlas
    Paint paint;
  };

  // A run of triangles that one call can draw.
  struct Batch {
    CanvasMaterial material;
    bool isPlain = false;  // nothing but colour
    size_t firstIndex = 0, indexCount = 0;
  };

  explicit CanvasMesh(CanvasAtlas& atlas) : _atlas(atlas) {}

  void Clear();
  // In the world, `pixelsPerWorldUnit` says how large things are on the screen at that distance from the camera.
  // `alpha` fades the whole canvas.
  void Add(const Canvas& canvas, float pixelsPerWorldUnit = 1, float alpha = 1);
  void Add(const SpriteRenderer& sprite, float pixelsPerWorldUnit, float alpha = 1);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  // Turns a point of the object's plane into a vertex.
  struct Brush {
    Color top, bottom;
    Paint paint;
    Vec2 origin{0};  // the vertex's point is (its place - origin) * scale
    float scale = 1;
  };

  // The object that is being drawn.
  struct Surface {
    Mat4 toWorld;
    Rect rect;
    Color tint;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
  };

  void AddObject(const SceneObject& object, float alpha);
  void AddGraphic(Graphic& graphic, const CanvasMaterial& material, float alpha);
  void AddBox(const Image& image);
  void AddPicture(const Sprite& sprite, Color color);
  void AddText(const Text& text);
  void AddGlyphs(Color color, float outlineWidth, Vec2 offset);

  // These cut away what the surface's fill leaves out.
  void AddFrame(const Rect& outer, const Rect& hole, const Brush& brush);
  void AddPatch(const Rect& patch, const Brush& brush);
  void AddQuad(const std::array<Vec2, 4>& corners, const Brush& brush);

  void AddPolygon(std::span<const Vec2> corners, const Brush& brush);
  void UseBatch(const CanvasMaterial& material, bool isPlain);

  CanvasAtlas& _atlas;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  Surface _surface;
  Text::Layout _textLayout;
  float _pixelsPerUnit = 1;
  bool _isInWorld = false;
};

}  // namespace platform
