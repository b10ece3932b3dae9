/*
 * Turns canvases and sprites into vertices, indices and batches. A walk over the object tree sets
 * the surface and the batch for each graphic; boxes, pictures and text then pass down through
 * frames, patches and quads to AddPolygon, which appends to the last batch. So a batch must be
 * chosen before any geometry is added. The triangles only need to cover a shape roughly, as the
 * paint in each vertex tells the shader where its edges are.
 */
#include "platform/devices/canvas_mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/font.h"

namespace platform {
namespace {

constexpr float kInvisible = 0.001f;
constexpr float kSolid = 1e6f;              // a band so wide that it leaves no hole
// The exact share is 1 - 1 / sqrt(2), about 0.293, so this errs on the side of a smaller hole.
constexpr float kCornerReach = 0.3f;        // how far, in radii, a rounded corner cuts into its box on the diagonal
constexpr float kPlainBatchPixels = 50000;  // from this area on, the simpler shader is worth a call of its own
constexpr int kSmallestPicture = 16, kLargestPicture = 512;  // texels

Rect Inset(const Rect& rect, float by) { return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by}; }
Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
Vec2 Max(const Rect& rect) { return rect.Min() + rect.Size(); }
Vec2 Center(const Rect& rect) { return rect.Min() + rect.Size() * 0.5f; }
bool IsEmpty(const Rect& rect) { return !(rect.width > 0 && rect.height > 0); }

Color Faded(Color color, float alpha) { return color * Color{1, 1, 1, alpha}; }

// A rectangle, or what two straight cuts leave of it.
struct Polygon {
  // A straight cut adds at most one corner to a convex shape, so four corners and two cuts need no
  // more than six.
  std::array<Vec2, 8> corners;
  size_t count = 0;

  std::span<const Vec2> Corners() const { return {corners.data(), count}; }

  // The part on the side of a line to which `normal` points.
  Polygon Cut(Vec2 onLine, Vec2 normal) const {
    Polygon kept;
    for (size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % count];
      // The sign tells on which side of the line a corner lies. An edge adds its start if that is
      // kept, and its crossing if its ends lie on opposite sides; with distances 3 and -1 that is
      // 3 / 4 of the way along. A corner right on the line gives a product of 0, so it is not
      // added twice.
      const float fromSide = glm::dot(from - onLine, normal), toSide = glm::dot(to - onLine, normal);
      if (fromSide >= 0) kept.corners[kept.count++] = from;
      if (fromSide * toSide < 0) kept.corners[kept.count++] = Lerp(from, to, fromSide / (fromSide - toSide));
    }
    return kept;
  }
};

}  // namespace

void CanvasMesh::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void CanvasMesh::Add(const Canvas& canvas, float pixelsPerWorldUnit, float alpha) {
  _isInWorld = canvas.IsInWorld();
  // The x scale stands for both axes, and its sign is dropped so that a mirrored canvas still has
  // a size.
  _pixelsPerUnit = _isInWorld ? pixelsPerWorldUnit * std::abs(canvas.Object().WorldScale().x) : canvas.ScaleFactor();
  // Soft edges are sized by dividing by this, so a canvas scaled to nothing is left out.
  if (_pixelsPerUnit > 0) AddObject(canvas.Object(), alpha);
}

void CanvasMesh::Add(const SpriteRenderer& sprite, float pixelsPerWorldUnit, float alpha) {
  if (!sprite.sprite) return;
  _isInWorld = true;
  _pixelsPerUnit = pixelsPerWorldUnit * std::abs(sprite.Object().WorldScale().x);
  // Fill method and amount fall back to their defaults here, so that nothing is cut from a sprite.
  _surface = {sprite.Object().LocalToWorld(), Between(sprite.size * -0.5f, sprite.size * 0.5f), Color{}};
  UseBatch({}, false);
  AddPicture(*sprite.sprite, Faded(sprite.color, alpha));
}

void CanvasMesh::AddObject(const SceneObject& object, float alpha) {
  if (!object.IsActive()) return;
  alpha *= CanvasGroup::AlphaOf(object);
  // Alpha only multiplies on the way down, so an invisible parent spares the walk through its
  // children.
  if (alpha < kInvisible) return;

  auto* graphic = object.GetComponent<Graphic>();
  const bool isDrawn = graphic && graphic->IsEnabled();
  if (isDrawn) AddGraphic(*graphic, graphic->MaterialForRendering(), alpha);
  for (const auto& child : object.Children()) AddObject(*child, alpha);
  // The same shape is added again after the children, with the other material, so that they are
  // drawn between the two passes.
  if (isDrawn && graphic->Renderer().popMaterial) AddGraphic(*graphic, *graphic->Renderer().popMaterial, alpha);
}

void CanvasMesh::AddGraphic(Graphic& graphic, const CanvasMaterial& material, float alpha) {
  _surface = {graphic.Object().LocalToWorld(), graphic.Rectangle().LocalRect(), Faded(graphic.Renderer().color, alpha)};
  if (graphic.color.a * _surface.tint.a < kInvisible) return;

  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    UseBatch(material, false);
    AddText(*text);
  } else if (const auto* image = dynamic_cast<const Image*>(&graphic); image && !IsEmpty(_surface.rect)) {
    _surface.fillMethod = image->fillMethod;
    _surface.fillAmount = Clamp01(image->fillAmount);
    const Vec2 pixels = _surface.rect.Size() * _pixelsPerUnit;
    // The plain shader outputs bare colour without soft edges, so it is kept for large, simple
    // rectangles on the screen: 400 by 125 pixels just qualifies. Switching shaders splits the
    // batch, which small ones would not repay.
    const bool hasEdgeWork = image->cornerRadius > 0 || image->ringWidth > 0 || image->outlineWidth > 0;
    const bool isPlain = !image->sprite && !hasEdgeWork && image->shadowColor.a == 0 && !_isInWorld &&
                         pixels.x * pixels.y >= kPlainBatchPixels;
    UseBatch(material, isPlain);
    if (image->sprite) {
      AddPicture(*image->sprite, image->color);
    } else if (isPlain) {
      AddPatch(_surface.rect, {image->color, image->bottomColor.value_or(image->color), {}});
    } else {
      AddBox(*image);
    }
  }
}

// Adds shadow, body and outline in that order, since later triangles cover earlier ones.
void CanvasMesh::AddBox(const Image& image) {
  const Rect rect = _surface.rect;
  const float radius = std::clamp(image.cornerRadius, 0.0f, std::min(rect.width, rect.height) / 2);
  const float margin = 1 / _pixelsPerUnit;  // room for the soft edge
  // A hole may only take away what the shader would leave blank. With a band of 4, a radius of 10
  // and 2 pixels per unit it starts 4 + 3 + 0.5 = 7.5 inside the box. A solid band pushes it so
  // far in that the rectangle turns negative, and AddFrame then draws the whole patch.
  const auto holeInside = [&](float band) { return Inset(rect, band + radius * kCornerReach + margin); };
  const auto brush = [&](Color color, float inset, float band) {
    // The radius shrinks along with the box, which keeps the corners concentric.
    const Vec4 box(rect.Size() * 0.5f - inset, std::max(radius - inset, 0.0f), band);
    return Brush{color, color, {.box = box}, Center(rect)};
  };
  const float alpha = image.color.a;
  const float band = image.ringWidth > 0 ? image.ringWidth : kSolid;

  if (image.shadowColor.a > 0) {
    Brush shadow = brush(Faded(image.shadowColor, alpha), 0, band);
    shadow.origin += image.shadowOffset;
    shadow.paint.softness = image.shadowSoftness;
    const Rect moved = Between(rect.Min() + image.shadowOffset, Max(rect) + image.shadowOffset);
    // An opaque, solid body hides the middle of the shadow. The hole is measured from the box
    // itself, not from the moved one, because the body stands there.
    const bool isCovered = band == kSolid && alpha * _surface.tint.a >= 1;
    AddFrame(Inset(moved, -margin - image.shadowSoftness / 2), isCovered ? holeInside(0) : Rect{}, shadow);
  }

  // It ends under the middle of the outline, so that no fringe of it shows outside.
  const float outlineWidth = std::max(image.outlineWidth, 0.0f);
  Brush body = brush(image.color, outlineWidth / 2, band);
  if (image.bottomColor) body.bottom = Faded(*image.bottomColor, alpha);
  // With an outline of 4 and a ring of 10 the body runs from 2 to 12 inside the box, so a hole
  // that starts beyond 14 clears it.
  AddFrame(Inset(rect, -margin), holeInside(band + outlineWidth), body);

  if (outlineWidth > 0) {
    AddFrame(Inset(rect, -margin), holeInside(outlineWidth), brush(Faded(image.outlineColor, alpha), 0, outlineWidth));
  }
}

void CanvasMesh::AddPicture(const Sprite& sprite, Color color) {
  // Half as many texels again as pixels keep a picture crisp wherever it falls between them. In the world its size
  // changes all the time, so that it gets a few steps only.
  const float pixels = std::max(_surface.rect.width, _surface.rect.height) * _pixelsPerUnit;
  const unsigned longSide = std::clamp(RoundToInt(pixels * (_isInWorld ? 1 : 1.5f)), kSmallestPicture, kLargestPicture);
  // Steps keep the number of atlas entries down. A side of 130 pixels asks for 195 texels on the
  // screen and gets 192; in the world it gets the next power of two, 256.
  const Rect texels = _atlas.Picture(sprite, _isInWorld ? std::bit_ceil(longSide) : longSide / 8 * 8);
  // The atlas gives an empty rectangle while it is full. Leaving here also avoids dividing by zero
  // below.
  if (IsEmpty(texels) || IsEmpty(_surface.rect)) return;
  // The larger ratio makes the picture fit with its proportions kept: 192 by 96 texels in a square
  // of 100 give 1.92 per unit, so it covers 100 by 50, centred.
  const float texelsPerUnit = std::max(texels.width / _surface.rect.width, texels.height / _surface.rect.height);
  const Vec2 half = texels.Size() / texelsPerUnit * 0.5f;
  const Vec2 center = Center(_surface.rect);
  // This origin makes the vertex's point a texel of the atlas, with the middle of the picture at
  // the middle of its texels.
  AddPatch(Between(center - half, center + half),
           {color, color, {.kind = kPicture}, center - Center(texels) / texelsPerUnit, texelsPerUnit});
}

// Goes from back to front. The shadow takes the outline's colour and width, so it has the shape of
// the outlined text.
void CanvasMesh::AddText(const Text& text) {
  text.Arrange(_textLayout);
  const Color outline = Faded(text.outlineColor, text.color.a);
  if (text.shadowOffset != Vec2(0)) AddGlyphs(outline, text.outlineWidth, text.shadowOffset);
  if (text.outlineWidth > 0) AddGlyphs(outline, text.outlineWidth, Vec2(0));
  AddGlyphs(text.color, 0, Vec2(0));
}

void CanvasMesh::AddGlyphs(Color color, float outlineWidth, Vec2 offset) {
  constexpr float kSpread = Font::kFieldSpread;
  const float texelsPerUnit = Font::kFieldEm / _textLayout.fontSize;
  // Past the spread the field holds no distances, so the growth stops short of it and leaves room
  // for the soft edge.
  const float growth = std::clamp(outlineWidth * texelsPerUnit, 0.0f, kSpread * 0.8f);
  // Trims the rim of the field where nothing shows, less one pixel for the soft edge. With a
  // spread of 8 texels, a growth of 2, 2 texels and 4 pixels per unit, that is 6 / 2 - 0.25 = 2.75
  // units. A glyph with an empty rectangle ends up without area, and AddPatch drops it.
  const float blankBorder = std::max((kSpread - growth) / texelsPerUnit - 1 / _pixelsPerUnit, 0.0f);
  for (const Text::Glyph& glyph : _textLayout.glyphs) {
    const auto& [texels, cornerFromPen] = _atlas.Glyph(glyph.character);
    const Vec2 corner = glyph.pen + offset + cornerFromPen / texelsPerUnit;
    AddPatch(Inset(Between(corner, corner + texels.Size() / texelsPerUnit), blankBorder),
             {color,
              color,
              {Vec4(0, 0, 0, kSolid), kGlyph, 0, growth},
              corner - texels.Min() / texelsPerUnit,
              texelsPerUnit});
  }
}

// Leaving out the middle of outlines and shadows saves most of their pixels.
void CanvasMesh::AddFrame(const Rect& outer, const Rect& hole, const Brush& brush) {
  // The hole is clipped to the outer rectangle, as a shadow's hole may reach beyond it.
  const Vec2 min = glm::max(hole.Min(), outer.Min()), max = glm::min(Max(hole), Max(outer));
  if (IsEmpty(Between(min, max))) return AddPatch(outer, brush);
  const std::array<Vec2, 4> outside{outer.Min(), {Max(outer).x, outer.y}, Max(outer), {outer.x, Max(outer).y}};
  const std::array<Vec2, 4> inside{min, {max.x, min.y}, max, {min.x, max.y}};
  // Bottom, right, top and left become four quads that meet along the diagonals. They do not
  // overlap, so a translucent brush blends only once.
  for (size_t side = 0; side < 4; ++side) {
    const size_t next = (side + 1) % 4;
    AddQuad({outside[side], outside[next], inside[next], inside[side]}, brush);
  }
}

void CanvasMesh::AddPatch(const Rect& patch, const Brush& brush) {
  if (!IsEmpty(patch)) AddQuad({patch.Min(), {Max(patch).x, patch.y}, Max(patch), {patch.x, Max(patch).y}}, brush);
}

void CanvasMesh::AddQuad(const std::array<Vec2, 4>& corners, const Brush& brush) {
  const float amount = _surface.fillAmount;
  // The amount was clamped to 0 to 1, so beyond the next two lines it lies strictly between.
  if (_surface.fillMethod == FillMethod::None || amount == 1) return AddPolygon(corners, brush);
  if (amount == 0) return;

  const Polygon whole{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
  const Rect& rect = _surface.rect;
  if (_surface.fillMethod == FillMethod::Horizontal) {
    return AddPolygon(whole.Cut({rect.x + rect.width * amount, 0}, {-1, 0}).Corners(), brush);
  }
  // Each half of the dial is convex; the hand cuts the one that it stands in.
  const Vec2 center = Center(rect);
  // The hand starts at the top and turns clockwise, pointing along (sin, cos); the normal below
  // keeps what it has swept. At 0.25 it points right, the normal is (0, 1), and the upper right
  // quarter remains. At 0.75 the right half goes in whole and the lower left quarter is added.
  const float angle = amount * 2 * kPi;
  const Polygon right = whole.Cut(center, {1, 0});
  const Polygon halfWithHand = amount > 0.5f ? whole.Cut(center, {-1, 0}) : right;
  if (amount > 0.5f) AddPolygon(right.Corners(), brush);
  AddPolygon(halfWithHand.Cut(center, {-std::cos(angle), std::sin(angle)}).Corners(), brush);
}

void CanvasMesh::AddPolygon(std::span<const Vec2> corners, const Brush& brush) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const Vec2& place : corners) {
    // The gradient is measured over the surface's rectangle, not the polygon, so that the parts of
    // a frame or a cut shape match in colour.
    const Color color = Lerp(brush.bottom, brush.top, Progress(place.y - _surface.rect.y, _surface.rect.height));
    _vertices.push_back({Vec3(_surface.toWorld * Vec4(place, 0, 1)), color * _surface.tint,
                         (place - brush.origin) * brush.scale, brush.paint});
  }
  // A fan from the first corner, which needs a convex polygon: four corners give 0 1 2 and 0 2 3.
  // Fewer than three give no triangle.
  for (uint32_t last = first + 2; last < _vertices.size(); ++last) {
    _indices.insert(_indices.end(), {first, last - 1, last});
    _batches.back().indexCount += 3;
  }
}

void CanvasMesh::UseBatch(const CanvasMaterial& material, bool isPlain) {
  // Only the last batch can grow. Joining an earlier one would change the order of drawing.
  if (!_batches.empty() && _batches.back().material == material && _batches.back().isPlain == isPlain) return;
  _batches.push_back({material, isPlain, _indices.size(), 0});
}

}  // namespace platform
