// The primitives that models are made of. content/lib/shapes.libsonnet is the modeller's guide to them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/content/type_table.h"
#include "platform/graphics/mesh.h"

namespace platform {

struct Surface;

struct Shape {
  virtual ~Shape() = default;

  Vec3 position{0};
  Quat rotation;
  Vec3 scale{1};
  bool mirror = false;  // adds its reflection in the plane x = 0 of whatever holds it
  FIELDS(position, rotation, scale, mirror)

  void AddTo(Mesh& mesh, const Mat4& holder) const;

 private:
  virtual void Build(Mesh& mesh, const Mat4& pose) const = 0;
};

struct ShapeGroup : Shape {
  std::vector<std::unique_ptr<Shape>> shapes;
  FIELDS_AFTER(Shape, shapes)

 private:
  void Build(Mesh& mesh, const Mat4& pose) const override;
};

struct Primitive : Shape {
  Color color;
  std::optional<Color> topColor;  // the colour fades to this one from its lowest point to its highest
  bool smooth = true;             // gentle edges are shaded as curves; sharp ones stay sharp
  bool twoSided = false;
  FIELDS_AFTER(Shape, color, topColor, smooth, twoSided)

 private:
  void Build(Mesh& mesh, const Mat4& pose) const final;
  virtual Surface MakeSurface() const = 0;
};

struct BoxShape : Primitive {
  Vec3 size{1};
  float radius = 0;  // of its edges
  int segments = 1;  // faces that make up a rounded edge
  Vec2 taper{1};     // the top's width and depth as parts of the bottom's
  FIELDS_AFTER(Primitive, size, radius, segments, taper)
  void AfterRead(const Reader& reader) const;

 private:
  Surface MakeSurface() const override;
};

// A profile of (radius, height) points, from the bottom up, turned about the y axis.
struct TurnedShape : Primitive {
  int segments = 10;
  float arc = 360;             // degrees, from +z toward +x
  std::vector<Color> stripes;  // repeated round the axis, one to a segment
  std::vector<Color> bands;    // repeated along the profile, one to a span
  FIELDS_AFTER(Primitive, segments, arc, stripes, bands)
  void AfterRead(const Reader& reader) const;

 private:
  Surface MakeSurface() const final;
  virtual std::vector<Vec2> Profile() const = 0;
};

struct LatheShape : TurnedShape {
  std::vector<Vec2> profile;
  FIELDS_AFTER(TurnedShape, profile)

 private:
  std::vector<Vec2> Profile() const override { return profile; }
};

struct CylinderShape : TurnedShape {
  float radius = 0.5f;
  std::optional<float> topRadius;  // 0 makes a cone
  float height = 1;
  FIELDS_AFTER(TurnedShape, radius, topRadius, height)

 private:
  std::vector<Vec2> Profile() const override;
};

// A turned shape whose profile is curved.
struct RoundShape : TurnedShape {
  float radius = 0.5f;
  int rings = 6;  // spans in the curve
  FIELDS_AFTER(TurnedShape, radius, rings)
  void AfterRead(const Reader& reader) const;
};

struct SphereShape : RoundShape {
 private:
  std::vector<Vec2> Profile() const override;
};

struct CapsuleShape : RoundShape {
  float height = 2;  // with both caps
  FIELDS_AFTER(RoundShape, height)

 private:
  std::vector<Vec2> Profile() const override;
};

struct TorusShape : RoundShape {
  float tubeRadius = 0.1f;
  FIELDS_AFTER(RoundShape, tubeRadius)

 private:
  std::vector<Vec2> Profile() const override;
};

// An outline of (x, z) points, which may be concave, given a height about y = 0.
struct ExtrusionShape : Primitive {
  std::vector<Vec2> outline;
  float height = 1;  // 0 leaves only the top
  float bevel = 0;   // of the top edge
  Vec2 taper{1};     // the top's width and depth as parts of the bottom's
  FIELDS_AFTER(Primitive, outline, height, bevel, taper)
  void AfterRead(const Reader& reader) const;

 private:
  Surface MakeSurface() const override;
};

// Convex faces over free points.
struct PolygonsShape : Primitive {
  std::vector<Vec3> points;
  std::vector<std::vector<int>> faces;  // clockwise as seen
  int columns = 0;                      // above 1, the points are also rows of a grid: left to right, near to far
  std::vector<Color> colors;            // none, or one to a point
  std::vector<Vec2> uvs;                // likewise; without them, textures are laid on from above
  FIELDS_AFTER(Primitive, points, faces, columns, colors, uvs)
  void AfterRead(const Reader& reader) const;

 private:
  Surface MakeSurface() const override;
};

void RegisterShapes();

}  // namespace platform
