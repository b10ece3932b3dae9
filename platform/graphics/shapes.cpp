/*
 * Turns a tree of shapes into triangles in one mesh. AddTo places a shape in its holder and calls
 * Build, which for a group recurses and for a primitive makes a Surface, colours it, poses it and
 * appends it. Boxes, turned shapes and extrusions stack rings of points from the bottom up and
 * join neighbouring rings with faces. They may name a point several times in a ring, and rely on
 * Surface::AddFace to drop the repeats. The AfterRead checks keep the counts and indices within
 * what the building code can take.
 */
#include "platform/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/graphics/surface.h"

namespace platform {
namespace {

constexpr int kMostSegments = 64;
constexpr size_t kLongestOutline = 256;
constexpr size_t kMostVertices = 200'000;  // of one model; it bounds mirrors within mirrors

using Ring = std::vector<int>;  // points, clockwise from above

void RequireSegments(const Reader& reader, std::string_view field, int count, int least) {
  reader.Require(count >= least && count <= kMostSegments, field,
                 "it must be from " + std::to_string(least) + " to 64");
}

// 0 is along +y (which is z in an outline), a quarter turn along +x.
Vec2 Heading(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

// Negative when b lies clockwise of a: (0, 1) and (1, 0) give -1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::optional<Color> Repeating(const std::vector<Color>& colors, size_t index) {
  return colors.empty() ? std::nullopt : std::optional(colors[index % colors.size()]);
}

Ring AddRing(Surface& surface, const std::vector<Vec2>& outline, float height) {
  Ring ring;
  for (const Vec2& point : outline) ring.push_back(surface.AddPoint({point.x, height, point.y}));
  return ring;
}

// Both rings need the same number of entries, since entry i of one is joined to entry i of the
// other. Starting with the last entry closes the ring.
void JoinRings(Surface& surface, const Ring& lower, const Ring& upper) {
  for (size_t i = 0, last = lower.size() - 1; i < lower.size(); last = i++) {
    surface.AddFace({lower[last], lower[i], upper[i], upper[last]});
  }
}

void Taper(Surface& surface, float height, Vec2 taper) {
  for (Surface::Point& point : surface.points) {
    // Expects points from -height / 2 to height / 2. With a taper of 0.5, a point halfway up is
    // scaled by 0.75.
    const Vec2 scale = Lerp(Vec2(1), taper, Progress(point.position.y + height / 2, height));
    point.position *= Vec3(scale.x, 1, scale.y);
  }
}

// Adds the points of a profile's curve, from one angle to another: 0 turns is straight down, a half straight up.
void AddCurve(std::vector<Vec2>& profile, Vec2 centre, float radius, Vec2 turns, int spans) {
  for (int i = 0; i <= spans; ++i) {
    // The negative y radius makes 0 turns point down. Both ends are included, so n spans give n +
    // 1 points.
    profile.push_back(centre + Heading(Lerp(turns.x, turns.y, static_cast<float>(i) / spans)) * Vec2(radius, -radius));
  }
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  // Sums twice the signed area, which is positive for an outline that runs counterclockwise.
  for (size_t i = 0, last = outline.size() - 1; i < outline.size(); last = i++)
    area += Cross(outline[last], outline[i]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  // The normal to the right of an edge, which is inward only because the outline is clockwise.
  const auto inward = [](Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); };
  std::vector<Vec2> inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 a = inward(outline[(i + count - 1) % count], outline[i]),
               b = inward(outline[i], outline[(i + 1) % count]);
    // Moves the corner so that both its edges shift by the distance: at a right angle the dot
    // product is 0 and the corner moves by a + b. The floor of 0.5 keeps a needle-sharp corner,
    // where the divisor nears 0, from being thrown far away.
    inset.push_back(outline[i] + (a + b) * (distance / std::max(1 + glm::dot(a, b), 0.5f)));
  }
  return inset;
}

// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<glm::ivec3> Triangulate(const std::vector<Vec2>& outline) {
  // False for three points in a line, so a flat corner is no ear.
  const auto turnsRight = [&](int a, int b, int c) {
    return Cross(outline[b] - outline[a], outline[c] - outline[a]) < 0;
  };
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return glm::ivec3(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
  };
  // An ear turns right and has no other remaining point within it; a point on its border counts as
  // within.
  const auto isEar = [&](glm::ivec3 ear) {
    return turnsRight(ear.x, ear.y, ear.z) && std::ranges::all_of(left, [&](int p) {
             return p == ear.x || p == ear.y || p == ear.z || turnsRight(ear.y, ear.x, p) ||
                    turnsRight(ear.z, ear.y, p) || turnsRight(ear.x, ear.z, p);
           });
  };

  std::vector<glm::ivec3> triangles;
  while (left.size() >= 3) {
    size_t i = 0;
    while (i + 1 < left.size() && !isEar(cornerAt(i))) ++i;
    // If no corner passed, i has stopped at the last one, which is cut off regardless. Each round
    // thus removes a point, the loop ends, and n points give n - 2 triangles.
    triangles.push_back(cornerAt(i));
    left.erase(left.begin() + i);
  }
  return triangles;
}

}  // namespace

void Shape::AddTo(Mesh& mesh, const Mat4& holder) const {
  // Tested before a shape is added, so the last one may overshoot the limit.
  if (mesh.vertices.size() > kMostVertices) return;
  const Mat4 pose(Vec4(rotation * kRight * scale.x, 0), Vec4(rotation * kUp * scale.y, 0),
                  Vec4(rotation * kForward * scale.z, 0), Vec4(position, 1));
  const size_t before = mesh.vertices.size();
  Build(mesh, holder * pose);
  // Negating the holder's x axis, not the shape's own, reflects in the holder's plane. The
  // determinant changes sign, on which Surface::Transform turns the faces round. A first build
  // that added nothing is not repeated, which spares nested empty mirrors from doubling their
  // calls.
  if (mirror && mesh.vertices.size() > before) Build(mesh, Mat4(-holder[0], holder[1], holder[2], holder[3]) * pose);
}

void ShapeGroup::Build(Mesh& mesh, const Mat4& pose) const {
  for (const auto& shape : shapes) shape->AddTo(mesh, pose);
}

void Primitive::Build(Mesh& mesh, const Mat4& pose) const {
  Surface surface = MakeSurface();
  // Also catches a surface without points, of which minmax must not be asked.
  if (surface.faces.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](auto& point) { return point.position.y; });
  for (Surface::Point& point : surface.points) {
    // Measured before the pose is applied, so the fade turns with the shape.
    const float height = Progress(point.position.y - lowest.position.y, highest.position.y - lowest.position.y);
    point.color = point.color * Lerp(color, topColor.value_or(color), height);
  }
  surface.Transform(pose);
  surface.AddTo(mesh, smooth);
  if (!twoSided) return;
  // The second copy has its own vertices, because its normals point the other way.
  surface.TurnInsideOut();
  surface.AddTo(mesh, smooth);
}

void BoxShape::AfterRead(const Reader& reader) const { RequireSegments(reader, "segments", segments, 1); }

Surface BoxShape::MakeSurface() const {
  const Vec3 half = glm::abs(size) * 0.5f;
  // At most half the shortest side: a 1 by 2 by 4 box takes no radius above 0.5.
  const float edge = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vec3 core = half - edge;
  // Each level holds a corner radius and a height. Sharp edges need two levels of radius 0.
  std::vector<Vec2> profile{{0, -half.y}, {0, half.y}};
  if (edge > 0) {
    profile.clear();
    AddCurve(profile, {0, -core.y}, edge, {0, 0.25f}, segments);
    AddCurve(profile, {0, core.y}, edge, {0.25f, 0.5f}, segments);
  }

  Surface surface;
  std::vector<Ring> rings;
  for (const Vec2& level : profile) {
    Ring& ring = rings.emplace_back();
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The signs run (1, 1), (1, -1), (-1, -1), (-1, 1), which is clockwise from above.
      const Vec2 corner = glm::sign(Heading((quarter + 0.5f) / 4)) * Vec2(core.x, core.z);
      for (int step = 0; step <= segments; ++step) {
        const Vec2 point = corner + Heading((quarter + static_cast<float>(step) / segments) / 4) * level.x;
        // At radius 0 a corner's steps share one point, yet the ring keeps its full length for
        // JoinRings. With one segment it has 8 entries but 4 points.
        ring.push_back(step > 0 && level.x < kTinyLength ? ring.back() : surface.AddPoint({point.x, level.y, point.y}));
      }
    }
  }
  for (size_t i = 1; i < rings.size(); ++i) JoinRings(surface, rings[i - 1], rings[i]);
  // Rings are clockwise from above, so the bottom one is reversed to face down.
  surface.AddFace({rings.front().rbegin(), rings.front().rend()});
  surface.AddFace(rings.back());
  Taper(surface, half.y * 2, taper);
  return surface;
}

void TurnedShape::AfterRead(const Reader& reader) const { RequireSegments(reader, "segments", segments, 2); }

Surface TurnedShape::MakeSurface() const {
  Surface surface;
  std::vector<Ring> rings;
  for (const Vec2& level : Profile()) {
    Ring& ring = rings.emplace_back();
    for (int step = 0; step <= segments; ++step) {
      // On the axis a whole ring is one point, and the quads that touch it become triangles. A
      // full turn ends on its first point, so that shading runs across the seam; a smaller arc
      // gets a last point of its own and stays open at its sides.
      const bool repeatsFirst = step > 0 && (std::abs(level.x) < kTinyLength || (step == segments && arc >= 360));
      const Vec2 point = Heading(arc / 360 * step / segments) * level.x;
      ring.push_back(repeatsFirst ? ring.front() : surface.AddPoint({point.x, level.y, point.y}));
    }
  }
  for (size_t span = 0; span + 1 < rings.size(); ++span) {
    const Ring &lower = rings[span], &upper = rings[span + 1];
    for (int i = 0; i < segments; ++i) {
      // Stripes win over bands. Either replaces the points' colours, so color and topColor don't
      // show on such a face.
      surface.AddFace({lower[i], lower[i + 1], upper[i + 1], upper[i]},
                      stripes.empty() ? Repeating(bands, span) : Repeating(stripes, i));
    }
  }
  return surface;
}

std::vector<Vec2> CylinderShape::Profile() const {
  // Starting and ending on the axis closes both ends. The three spans are bottom, side and top,
  // which bands colour in that order.
  return {{0, -height / 2}, {radius, -height / 2}, {topRadius.value_or(radius), height / 2}, {0, height / 2}};
}

void RoundShape::AfterRead(const Reader& reader) const {
  TurnedShape::AfterRead(reader);
  RequireSegments(reader, "rings", rings, 2);
}

std::vector<Vec2> SphereShape::Profile() const {
  std::vector<Vec2> profile;
  AddCurve(profile, {0, 0}, radius, {0, 0.5f}, rings);
  return profile;
}

std::vector<Vec2> CapsuleShape::Profile() const {
  // Half the straight part: height 2 and radius 0.5 give 0.5. When the height is less than two
  // radii, the caps meet and form a sphere.
  const float reach = std::max(height / 2 - radius, 0.0f);
  std::vector<Vec2> profile;
  // An odd count rounds down: 7 rings give 3 spans to each cap.
  AddCurve(profile, {0, -reach}, radius, {0, 0.25f}, rings / 2);
  AddCurve(profile, {0, reach}, radius, {0.25f, 0.5f}, rings / 2);
  return profile;
}

std::vector<Vec2> TorusShape::Profile() const {
  std::vector<Vec2> profile;
  // Runs from the tube's lowest point outward, up and back round, which makes the faces look out
  // of the tube.
  AddCurve(profile, {radius, 0}, tubeRadius, {0, 1}, rings);
  return profile;
}

void ExtrusionShape::AfterRead(const Reader& reader) const {
  // Triangulate may test every corner against every point for each cut, so its cost can grow with
  // the cube of the count.
  reader.Require(outline.size() >= 3 && outline.size() <= kLongestOutline, "outline", "it needs from 3 to 256 points");
}

Surface ExtrusionShape::MakeSurface() const {
  Surface surface;
  const std::vector<Vec2> edge = Clockwise(outline);
  std::vector<Ring> rings;
  if (height > 0) rings.push_back(AddRing(surface, edge, -height / 2));
  if (bevel > 0) rings.push_back(AddRing(surface, edge, height / 2 - bevel));
  // A bevel of 0 leaves the outline as it is. At height 0 without a bevel this is the sole ring,
  // and nothing is joined.
  rings.push_back(AddRing(surface, Inset(edge, bevel), height / 2));

  for (size_t i = 1; i < rings.size(); ++i) JoinRings(surface, rings[i - 1], rings[i]);
  const Ring &bottom = rings.front(), &top = rings.back();
  // Point i has the same place in each ring, so one triangulation serves top and bottom, reversed
  // for the latter.
  for (const glm::ivec3& corners : Triangulate(edge)) {
    surface.AddFace({top[corners.x], top[corners.y], top[corners.z]});
    if (height > 0) surface.AddFace({bottom[corners.z], bottom[corners.y], bottom[corners.x]});
  }
  Taper(surface, height, taper);
  return surface;
}

void PolygonsShape::AfterRead(const Reader& reader) const {
  const auto isPoint = [this](int index) { return index >= 0 && index < std::ssize(points); };
  for (const auto& face : faces) reader.Require(std::ranges::all_of(face, isPoint), "faces", "a corner is not a point");
  // The test for 0 comes first and keeps the remainder from dividing by it.
  reader.Require(columns == 0 || (columns > 1 && points.size() % columns == 0), "columns", "the rows must be whole");
  reader.Require(colors.empty() || colors.size() == points.size(), "colors", "there must be one to a point");
  reader.Require(uvs.empty() || uvs.size() == points.size(), "uvs", "there must be one to a point");
}

Surface PolygonsShape::MakeSurface() const {
  Surface surface;
  for (size_t i = 0; i < points.size(); ++i) {
    // Points are added in order, because faces refer to them by index.
    surface.points.push_back({points[i], Repeating(colors, i).value_or(Color{})});
    if (!uvs.empty()) surface.points.back().uv = uvs[i];
  }
  for (const auto& face : faces) surface.AddFace(face);
  for (int i = columns; columns > 0 && i < std::ssize(points); ++i) {
    // Each point past the first column closes the cell behind it: with 3 columns, point 4 makes
    // {0, 3, 4, 1}. In the first column, i - 1 would be the end of the row before.
    if (i % columns > 0) surface.AddFace({i - columns - 1, i - 1, i, i - columns});
  }
  return surface;
}

void RegisterShapes() {
  using Shapes = TypeTable<Shape>;
  // Abstract bases such as TurnedShape have no entry, as they can't be made.
  Shapes::AddAs<ShapeGroup>("Group");
  Shapes::AddAs<BoxShape>("Box");
  Shapes::AddAs<LatheShape>("Lathe");
  Shapes::AddAs<CylinderShape>("Cylinder");
  Shapes::AddAs<SphereShape>("Sphere");
  Shapes::AddAs<CapsuleShape>("Capsule");
  Shapes::AddAs<TorusShape>("Torus");
  Shapes::AddAs<ExtrusionShape>("Extrusion");
  Shapes::AddAs<PolygonsShape>("Polygons");
}

}  // namespace platform
