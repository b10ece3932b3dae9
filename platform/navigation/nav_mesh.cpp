/*
 * Bakes flat ground into a mesh for path searches and finds the place on it nearest to a point.
 * Footprints are painted onto a grid, Recast turns its walkable cells into polygons, and Load
 * packs these for Detour. Everything lies at y = 0, so positions matter in x and z alone. Bake
 * returns null if any stage fails or nothing is walkable.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kHeadroom = 3;            // cells; Recast needs some, though nothing is overhead
constexpr float kOutlineError = 0.9f;   // cells
constexpr int kLongestEdge = 30;        // cells; the path search goes astray among long, thin polygons
constexpr int kSmallRegion = 400;       // cells; a smaller region is merged with a neighbour
constexpr int kMostSearchNodes = 4096;  // of one path search

// The ground as square cells, each walkable or not.
struct Grid {
  explicit Grid(std::span<const Footprint> covered) {
    // Needs at least one footprint, which Bake checks first.
    Vec2 low = covered.front().center, high = low;
    for (const Footprint& footprint : covered) {
      low = glm::min(low, footprint.center - footprint.Reach());
      high = glm::max(high, footprint.center + footprint.Reach());
    }
    min = {low.x, 0, low.y};
    max = {high.x, 1, high.y};
    rcCalcGridSize(&min.x, &max.x, NavMesh::kCellSize, &width, &depth);
    walkable.resize(width * depth);
  }

  void Paint(const Footprint& footprint, bool value) {
    const Vec2 origin(min.x, min.z);
    const Vec2 low = (footprint.center - footprint.Reach() - origin) / NavMesh::kCellSize;
    const Vec2 high = (footprint.center + footprint.Reach() - origin) / NavMesh::kCellSize;
    for (int z = std::max(TruncateToInt(low.y), 0); z < depth && z <= high.y; ++z) {
      for (int x = std::max(TruncateToInt(low.x), 0); x < width && x <= high.x; ++x) {
        // A cell counts by its centre, so a footprint that covers no centre leaves no mark. Later
        // paint replaces earlier paint.
        if (footprint.Contains(origin + (Vec2(x, z) + 0.5f) * NavMesh::kCellSize)) walkable[z * width + x] = value;
      }
    }
  }

  Vec3 min, max;
  int width = 0, depth = 0;
  std::vector<bool> walkable;
};

bool BuildPolygons(const Grid& grid, rcPolyMesh& polygons) {
  rcContext context(false);
  rcHeightfield field;
  if (!rcCreateHeightfield(&context, field, grid.width, grid.depth, &grid.min.x, &grid.max.x, NavMesh::kCellSize, 1)) {
    return false;
  }
  // Each walkable cell becomes a slab one step high; the rest stay empty, and polygons can't cover
  // them.
  for (int cell = 0; cell < grid.width * grid.depth; ++cell) {
    if (grid.walkable[cell])
      rcAddSpan(&context, field, cell % grid.width, cell / grid.width, 0, 1, RC_WALKABLE_AREA, 0);
  }
  rcCompactHeightfield compact;
  rcContourSet contours;
  // Each stage reads what the one before left in compact or contours, and the first failure ends
  // the chain. No stage shrinks the ground by a walker's radius, so polygons reach the painted
  // edge, give or take the outline error.
  return rcBuildCompactHeightfield(&context, kHeadroom, 0, field, compact) && rcBuildDistanceField(&context, compact) &&
         rcBuildRegions(&context, compact, 0, 0, kSmallRegion) &&
         rcBuildContours(&context, compact, kOutlineError, kLongestEdge, contours) &&
         rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

bool Load(rcPolyMesh& polygons, dtNavMesh& mesh) {
  std::fill_n(polygons.flags, polygons.npolys, 1);  // a query passes over a polygon without flags
  // The slabs' tops lift the vertices off the ground; this puts them back at y = 0, where Nearest
  // looks.
  for (int i = 0; i < polygons.nverts; ++i) polygons.verts[3 * i + 1] = 0;

  dtNavMeshCreateParams source{};
  source.verts = polygons.verts;
  source.vertCount = polygons.nverts;
  source.polys = polygons.polys;
  source.polyAreas = polygons.areas;
  source.polyFlags = polygons.flags;
  source.polyCount = polygons.npolys;
  source.nvp = polygons.nvp;
  std::copy_n(polygons.bmin, 3, source.bmin);
  std::copy_n(polygons.bmax, 3, source.bmax);
  source.cs = polygons.cs;
  source.ch = polygons.ch;
  source.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&source, &data, &size)) return false;
  // On success the mesh owns the data and frees it with the tile. On failure it is still ours to
  // free.
  if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
  dtFree(data);
  return false;
}

}  // namespace

bool Footprint::Contains(Vec2 point) const {
  // Measures the offset along the footprint's two axes, which takes right to be of length 1. The
  // border counts as inside.
  const Vec2 offset = point - center;
  return std::abs(glm::dot(offset, right)) <= halfSize.x &&
         std::abs(glm::dot(offset, Vec2(-right.y, right.x))) <= halfSize.y;
}

// Half the size of the upright box round the turned footprint: right (0.6, 0.8) with halfSize (2,
// 1) gives (2, 2.2).
Vec2 Footprint::Reach() const { return glm::abs(right) * halfSize.x + glm::abs(Vec2(right.y, right.x)) * halfSize.y; }

std::unique_ptr<NavMesh> NavMesh::Bake(std::span<const Footprint> walkable, std::span<const Footprint> blocked) {
  if (walkable.empty()) return nullptr;
  Grid grid(walkable);
  for (const Footprint& footprint : walkable) grid.Paint(footprint, true);
  // Comes after the walkable ones, so that a cell covered by both is blocked.
  for (const Footprint& footprint : blocked) grid.Paint(footprint, false);
  if (std::ranges::count(grid.walkable, true) == 0) return nullptr;

  auto baked = std::make_unique<NavMesh>();
  baked->_min = grid.min;
  baked->_max = grid.max;
  rcPolyMesh polygons;
  // The query keeps a pointer to the mesh beside it. Both are set up inside the heap object, which
  // stays put when its unique_ptr is moved.
  const bool done = BuildPolygons(grid, polygons) && Load(polygons, baked->_mesh) &&
                    dtStatusSucceed(baked->_query.init(&baked->_mesh, kMostSearchNodes));
  return done ? std::move(baked) : nullptr;
}

NavMesh::Place NavMesh::Nearest(Vec3 point) const {
  // Unlike clamp, these also bring a NaN into range.
  point = {std::fmin(std::fmax(point.x, _min.x), _max.x), 0, std::fmin(std::fmax(point.z, _min.z), _max.z)};
  Place place;
  // Tries close by first, then a reach that spans the whole grid.
  for (const float reach : {1.0f, glm::distance(_min, _max)}) {
    const Vec3 extents(reach);
    _query.findNearestPoly(&point.x, &extents.x, &_filter, &place.polygon, &place.position.x);
    // The search looks in a box, whose corners lie further off than its reach. It might find a
    // polygon at 1.3 while one at 1.1 lies just outside, so such a result is searched again with
    // the wide reach.
    if (place.polygon && glm::distance(point, place.position) <= reach) break;
  }
  return place;
}

}  // namespace platform
