// What keeps the player out on the beach that ships is what is drawn there, and a player who walks into it at an angle
// slides along it. Neither depends on the size of the screen: the stick steers by the camera's heading alone.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/presentation/camera/components.h"
#include "game/services/buildings_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/save_service.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/layers.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

constexpr float kAllowedOverreach = 0.1f;
constexpr float kCell = 0.02f;          // of the map on which the drawing is laid out from above
constexpr float kPaintedHeight = 0.1f;  // what is lower is painted on the sand, as outlines and mats are
constexpr float kCompared = 1;          // how far round a solid the drawing is looked at

// A collider that keeps the player out, and what it belongs to.
struct Solid {
  const SceneObject* object = nullptr;
  const BoxCollider* box = nullptr;
  SceneObject* drawing = nullptr;

  std::string Name() const {
    const Vec3 at = Center();
    return fmt::format("{} at ({:.1f}, {:.1f})", object->PathFrom(), at.x, at.z);
  }
  Vec3 Center() const { return object->TransformPoint(box->center); }
  // How far a place on the sand is from the box, seen from above.
  float DistanceFrom(Vec3 place) const {
    const Vec3 offset = Flat(place - Center());
    const float x = std::max(0.0f, std::abs(glm::dot(offset, Axis(0))) - Half(0));
    const float z = std::max(0.0f, std::abs(glm::dot(offset, Axis(1))) - Half(1));
    return std::hypot(x, z);
  }
  // A side's outward direction on the sand, for the box's x and z axes.
  Vec3 Axis(int axis) const { return Normalized(Flat(object->Rotation() * (axis == 0 ? kRight : kForward))); }
  float Half(int axis) const { return box->size[axis == 0 ? 0 : 2] * object->WorldScale()[axis == 0 ? 0 : 2] / 2; }
  // Its outline's corners on the sand, in order round it.
  Vec3 Corner(int n) const {
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return Flat(Center()) + Axis(0) * Half(0) * signs[n % 4][0] + Axis(1) * Half(1) * signs[n % 4][1];
  }
  // How far apart two solids stand, seen from above: nothing where they overlap.
  float GapTo(const Solid& other) const {
    const auto apartAlong = [&](Vec3 axis) {
      const auto reach = [&](const Solid& solid) {
        return solid.Half(0) * std::abs(glm::dot(solid.Axis(0), axis)) +
               solid.Half(1) * std::abs(glm::dot(solid.Axis(1), axis));
      };
      return std::abs(glm::dot(Flat(other.Center() - Center()), axis)) > reach(*this) + reach(other);
    };
    if (!apartAlong(Axis(0)) && !apartAlong(Axis(1)) && !apartAlong(other.Axis(0)) && !apartAlong(other.Axis(1))) {
      return 0;
    }
    float gap = std::numeric_limits<float>::max();
    for (int n = 0; n < 4; ++n) gap = std::min({gap, other.DistanceFrom(Corner(n)), DistanceFrom(other.Corner(n))});
    return gap;
  }
  static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
};

// What is drawn round a place, seen from above, as cells of a grid.
class DrawnMap {
 public:
  DrawnMap(Vec2 min, Vec2 max) : _min(min), _columns(Cells(max.x - min.x)), _rows(Cells(max.y - min.y)) {
    _drawn.assign(static_cast<size_t>(_columns * _rows), false);
  }

  // Marks what a triangle covers, from above; one seen edge-on still covers the cells along its edge.
  void Cover(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    const int x0 = std::max(0, Column(low.x) - 1), x1 = std::min(_columns - 1, Column(high.x) + 1);
    const int z0 = std::max(0, Row(low.y) - 1), z1 = std::min(_rows - 1, Row(high.y) + 1);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        if (DistanceToTriangle(Middle(x, z), a, b, c) <= kCell * 0.71f) _drawn[Index(x, z)] = true;
      }
    }
  }

  // What is walled in by the drawing counts as drawn: a hollow cabin is drawn whole.
  void FillEnclosed() {
    std::vector<bool> outside(_drawn.size(), false);
    std::deque<std::pair<int, int>> open;
    const auto reach = [&](int x, int z) {
      if (x < 0 || z < 0 || x >= _columns || z >= _rows) return;
      const size_t i = Index(x, z);
      if (_drawn[i] || outside[i]) return;
      outside[i] = true;
      open.emplace_back(x, z);
    };
    for (int x = 0; x < _columns; ++x) reach(x, 0), reach(x, _rows - 1);
    for (int z = 0; z < _rows; ++z) reach(0, z), reach(_columns - 1, z);
    while (!open.empty()) {
      const auto [x, z] = open.front();
      open.pop_front();
      reach(x + 1, z), reach(x - 1, z), reach(x, z + 1), reach(x, z - 1);
    }
    for (size_t i = 0; i < _drawn.size(); ++i) _drawn[i] = !outside[i];
    for (int z = 0; z < _rows; ++z) {
      for (int x = 0; x < _columns; ++x) {
        if (_drawn[Index(x, z)] &&
            (x == 0 || z == 0 || x == _columns - 1 || z == _rows - 1 || !_drawn[Index(x - 1, z)] ||
             !_drawn[Index(x + 1, z)] || !_drawn[Index(x, z - 1)] || !_drawn[Index(x, z + 1)])) {
          _edges.push_back(Middle(x, z));
        }
      }
    }
  }

  bool IsDrawn(Vec2 point) const {
    const int x = Column(point.x), z = Row(point.y);
    return x >= 0 && z >= 0 && x < _columns && z < _rows && _drawn[Index(x, z)];
  }

  // How far a place on the sand is from what is drawn; kCompared when nothing is drawn that near.
  float DistanceFrom(Vec2 point) const {
    if (IsDrawn(point)) return 0;
    float nearest = kCompared;
    for (const Vec2& edge : _edges) nearest = std::min(nearest, glm::distance(point, edge));
    return std::max(0.0f, nearest - kCell / 2);
  }

 private:
  static int Cells(float length) { return static_cast<int>(std::ceil(length / kCell)); }
  int Column(float x) const { return static_cast<int>(std::floor((x - _min.x) / kCell)); }
  int Row(float z) const { return static_cast<int>(std::floor((z - _min.y) / kCell)); }
  Vec2 Middle(int x, int z) const { return _min + (Vec2(x, z) + 0.5f) * kCell; }
  size_t Index(int x, int z) const { return static_cast<size_t>(z * _columns + x); }

  static float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float along = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::distance(p, a + ab * along);
  }
  static float DistanceToTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 p, Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float ab = side(p, a, b), bc = side(p, b, c), ca = side(p, c, a);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return 0;
    return std::min({DistanceToSegment(p, a, b), DistanceToSegment(p, b, c), DistanceToSegment(p, c, a)});
  }

  Vec2 _min;
  int _columns, _rows;
  std::vector<bool> _drawn;
  std::vector<Vec2> _edges;  // the drawn cells beside undrawn ones
};

enum class Outcome { Slid, StoppedDead, Wedged, NoRoom };

class SolidsFollowDrawingTest : public ResortTest {
 protected:
  // Every building and worker but the boat, which would sail away.
  static std::vector<KNTag> EveryPurchase() {
    std::vector<KNTag> purchases;
    for (const Entity zone : All<PayZone>()) purchases.push_back(zone.Get<PayZone>().knTag);
    std::erase(purchases, KNTags::Buildings__Boat);
    return purchases;
  }
  void StartWith(const std::vector<KNTag>& purchases) {
    SaveService().RemoveAll();
    Start({.bought = purchases, .task = kTasksDone});
  }

  static const CharacterController& Body() { return *ThePlayer().Get<CharacterControllerRef>().instance; }
  static float BodyRadius() { return Body().radius * Body().Object().WorldScale().x; }

  // Every collider in play that the player cannot walk into, but the sand and, unless asked for, the beach's edges.
  static std::vector<Solid> Solids(bool withEdges = false) {
    std::map<const SceneObject*, SceneObject*> comesWith;  // a building's parts that stand apart from it
    for (const Entity building : All<ObjectsEnabling>()) {
      for (const ObjectRef part : building.Get<ObjectsEnabling>().objectsToEnable)
        comesWith[&*part] = &ObjectOf(building);
    }
    const SceneObject& player = Body().Object();
    const LayerMask blocking = Layers::Meeting(player.Layer());
    std::vector<Solid> solids;
    Scenes::ForEachObject([&](SceneObject& object) {
      if (!object.IsActiveInHierarchy() || (object.Name() == "Ground" && !withEdges)) return;
      object.ForEachComponent<Collider>([&](const Collider& collider) {
        if (collider.isTrigger || !collider.IsActiveAndEnabled() || !blocking.Has(object.Layer())) return;
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider); box && box->center.y < 0) return;  // sand
        for (const SceneObject* above = &object; above; above = above->Parent()) {
          if (above == &player) return;
        }
        const auto* box = dynamic_cast<const BoxCollider*>(&collider);
        if (!box) {
          ADD_FAILURE() << object.PathFrom() << " keeps the player out with a shape that is not a box";
          return;
        }
        SceneObject* drawing = object.Parent();
        for (const SceneObject* above = &object; above; above = above->Parent()) {
          if (comesWith.contains(above)) drawing = comesWith[above];
        }
        solids.push_back({&object, box, drawing});
      });
    });
    return solids;
  }

  // Holds the stick so that the player heads that way on the sand, as the camera turns it.
  static void Head(Vec3 heading) {
    const SceneObject& camera = TransformOf(All<CameraRef>().at(0));
    const Vec3 right = Solid::Flat(camera.Right()), forward = Solid::Flat(camera.Forward());
    const float det = right.x * forward.z - forward.x * right.z;
    const Vec2 stick((heading.x * forward.z - forward.x * heading.z) / det,
                     (right.x * heading.z - heading.x * right.z) / det);
    Steer(Normalized(stick));
  }

  // The player sets off `run` short of `aim`, and once it has met the solid it should keep going at `share` of its
  // speed or more, unless it is wedged between this solid and another. Wherever it ends, it is inside none of them.
  Outcome WalkInto(const Solid& solid, const std::vector<Solid>& everything, Vec3 aim, Vec3 heading, float share,
                   float run = 1.5f) {
    const float speed = The<PlayerParametersService>().GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Move_Speed);
    const float radius = BodyRadius(), window = 0.4f;
    Steer({});
    PutPlayerAt(aim - heading * run);
    RunFrames(2);
    const Vec3 start = PositionOf(ThePlayer());
    if (glm::distance(Solid::Flat(start), Solid::Flat(aim - heading * run)) > 0.01f) return Outcome::NoRoom;
    Head(heading);
    RunFor(run / speed + 0.2f);
    const Vec3 met = PositionOf(ThePlayer());
    RunFor(window);
    const Vec3 end = PositionOf(ThePlayer());
    for (const Solid& one : everything) {
      if (one.object->Name() != "Ground") {
        EXPECT_GT(one.DistanceFrom(end), radius - 0.02f) << "inside " << one.Name();
      }
    }
    if (glm::distance(end, met) > 0.3f * speed * window * share) return Outcome::Slid;
    // Wedged: against this solid and another, where the way between them is narrower than the body.
    const auto touches = [&](const Solid& one) { return one.DistanceFrom(end) < radius + 0.1f; };
    const bool wedged = touches(solid) && std::ranges::any_of(everything, [&](const Solid& other) {
                          return other.box != solid.box && touches(other) && solid.GapTo(other) < 2 * radius;
                        });
    return wedged ? Outcome::Wedged : Outcome::StoppedDead;
  }

  // What is drawn for the solid, from above, and round it as far as kCompared.
  static DrawnMap DrawingOf(const Solid& solid) {
    const Vec3 center = solid.Center();
    const Vec3 axes[] = {solid.Axis(0), solid.Axis(1)};
    const float halves[] = {solid.Half(0), solid.Half(1)};
    const float reach = std::abs(axes[0].x) * halves[0] + std::abs(axes[1].x) * halves[1];
    const float depth = std::abs(axes[0].z) * halves[0] + std::abs(axes[1].z) * halves[1];
    const Vec2 low = Vec2(center.x - reach, center.z - depth) - kCompared;
    const Vec2 high = Vec2(center.x + reach, center.z + depth) + kCompared;
    DrawnMap map(low, high);
    solid.drawing->ForEachInHierarchy(false, [&](const SceneObject& part) {
      part.ForEachComponent<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.IsActiveAndEnabled() || !renderer.model) return;
        const Bounds bounds = renderer.WorldBounds();
        const Vec3 least = bounds.center - bounds.Extents(), most = bounds.center + bounds.Extents();
        if (most.y < kPaintedHeight || most.x < low.x || most.z < low.y || least.x > high.x || least.z > high.y) return;
        const Mesh& mesh = renderer.model->GetMesh();
        const Mat4 toWorld = part.LocalToWorld();
        std::vector<Vec3> world(mesh.vertices.size());
        for (size_t i = 0; i < world.size(); ++i) world[i] = Vec3(toWorld * Vec4(mesh.vertices[i].position, 1));
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          const Vec3& a = world[mesh.indices[i]];
          const Vec3& b = world[mesh.indices[i + 1]];
          const Vec3& c = world[mesh.indices[i + 2]];
          if (std::max({a.y, b.y, c.y}) < kPaintedHeight) continue;
          map.Cover({a.x, a.z}, {b.x, b.z}, {c.x, c.z});
        }
      });
    });
    map.FillEnclosed();
    return map;
  }

  // How far the solid reaches beyond what is drawn for it, at the worst place of its outline.
  static float Overreach(const Solid& solid) {
    const DrawnMap map = DrawingOf(solid);
    float worst = 0;
    for (int side = 0; side < 4; ++side) {
      const int steps = 40;
      for (int step = 0; step < steps; ++step) {
        const Vec3 at = Lerp(solid.Corner(side), solid.Corner(side + 1), static_cast<float>(step) / steps);
        worst = std::max(worst, map.DistanceFrom({at.x, at.z}));
      }
    }
    return worst;
  }
};

TEST_F(SolidsFollowDrawingTest, NoSolidReachesBeyondWhatIsDrawnForIt) {
  std::map<std::string, float> overreach;  // by the solid, in whichever state it is farthest out
  const auto compare = [&] {
    for (const Solid& solid : Solids()) {
      float& worst = overreach[solid.Name()];
      worst = std::max(worst, Overreach(solid));
    }
  };
  // Each building brings its own solids, and what a purchase takes away is there in a new game. The states that matter
  // beyond those two are the ones in which a building is missing that brings something else along.
  Start();
  compare();
  const std::vector<KNTag> bought = EveryPurchase();
  StartWith(bought);
  compare();
  std::vector<KNTag> missing;
  for (const Entity building : All<Building, ObjectsEnabling>()) {
    const auto isOwn = [&](ObjectRef part) { return part->Name() == ObjectOf(building).Name() + " Solids"; };
    const KNTag key = building.Get<Building>().knTag;
    if (!std::ranges::all_of(building.Get<ObjectsEnabling>().objectsToEnable, isOwn) &&
        std::ranges::count(bought, key)) {
      missing.push_back(key);
    }
  }
  for (const KNTag left : missing) {
    std::vector<KNTag> purchases;
    std::ranges::copy_if(bought, std::back_inserter(purchases), [&](KNTag key) { return key != left; });
    StartWith(purchases);
    compare();
  }

  float largest = 0;
  for (const auto& [name, reach] : overreach) {
    EXPECT_LE(reach, kAllowedOverreach) << name;
    largest = std::max(largest, reach);
  }
  RecordProperty("states", fmt::format("{}", 2 + missing.size()));
  RecordProperty("solids", fmt::format("{}", overreach.size()));
  RecordProperty("largest overreach", fmt::format("{:.3f}", largest));
  EXPECT_GT(overreach.size(), 20u);
}

TEST_F(SolidsFollowDrawingTest, WalkingIntoASolidAtAnAngleSlidesAlongIt) {
  Start();
  StartWith(EveryPurchase());
  std::map<Outcome, int> outcomes, besideCorners;
  const std::vector<Solid> everything = Solids(true);
  const float radius = BodyRadius();
  const auto walk = [&](const Solid& solid, Vec3 aim, Vec3 heading, float share) {
    return WalkInto(solid, everything, aim, heading, share);
  };

  int solids = 0;  // each walked into 56 times
  for (const Solid& solid : Solids()) {
    ++solids;
    const Vec3 center = Solid::Flat(solid.Center());
    for (const float degrees : {30.0f, 60.0f}) {
      const float across = std::sin(glm::radians(degrees)), lengthwise = std::cos(glm::radians(degrees));
      for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
          const Vec3 out = solid.Axis(axis) * sign, side = solid.Axis(1 - axis);
          const Vec3 aim = center + out * (solid.Half(axis) + radius + 0.01f);
          for (const float way : {-1.0f, 1.0f}) {
            const Outcome outcome = walk(solid, aim, -out * across + side * way * lengthwise, lengthwise);
            ++outcomes[outcome];
            EXPECT_NE(outcome, Outcome::StoppedDead) << solid.Name() << ": into the side toward (" << out.x << ", "
                                                     << out.z << ") at " << degrees << " degrees, heading " << way;
          }
        }
      }
      // Into each corner, `degrees` from the line of the side along x: straight at its edge, and on lines beside it.
      for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
          const Vec3 outX = solid.Axis(0) * sx, outZ = solid.Axis(1) * sz;
          const Vec3 corner = center + outX * solid.Half(0) + outZ * solid.Half(1);
          const Vec3 heading = -(outZ * across + outX * lengthwise);
          for (const float beside : {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f}) {
            const Outcome outcome =
                walk(solid, corner + glm::cross(kUp, heading) * beside, heading, std::max(across, lengthwise));
            ++outcomes[outcome];
            if (beside != 0) ++besideCorners[outcome];
            EXPECT_NE(outcome, Outcome::StoppedDead)
                << solid.Name() << ": into the corner toward (" << (outX + outZ).x << ", " << (outX + outZ).z << ") at "
                << degrees << " degrees, " << beside << " m beside it";
          }
        }
      }
    }
  }
  RecordProperty("walks", fmt::format("{} solids: {} slid, {} stopped dead, {} wedged against another, {} without room",
                                      solids, outcomes[Outcome::Slid], outcomes[Outcome::StoppedDead],
                                      outcomes[Outcome::Wedged], outcomes[Outcome::NoRoom]));
  RecordProperty("beside corners", fmt::format("{} slid, {} stopped dead, {} wedged against another, {} without room",
                                               besideCorners[Outcome::Slid], besideCorners[Outcome::StoppedDead],
                                               besideCorners[Outcome::Wedged], besideCorners[Outcome::NoRoom]));
  EXPECT_GT(outcomes[Outcome::Slid], (solids * 56) * 3 / 4);
}

// Dragged straight down the screen, toward the camera, past a corner of a solid on lines a little to either side of it,
// the player goes round it where the line runs into the solid by less than three quarters of the body's radius, as one
// aiming to pass beside it; farther in it may stop, as at a wall.
TEST_F(SolidsFollowDrawingTest, WalkingTowardTheCameraPastACornerGoesRoundIt) {
  Start();
  StartWith(EveryPurchase());
  const float radius = BodyRadius();
  const std::vector<Solid> everything = Solids(true);
  const Vec3 heading = -Normalized(Solid::Flat(TransformOf(All<CameraRef>().at(0)).Forward()));
  const Vec3 side = glm::cross(kUp, heading);
  std::map<std::string, std::map<Outcome, int>> outcomes;  // by how far into the solid the line runs
  for (const Solid& solid : Solids()) {
    float least = std::numeric_limits<float>::max(), most = -least, back = least;
    for (int n = 0; n < 4; ++n) {
      least = std::min(least, glm::dot(solid.Corner(n), side));
      most = std::max(most, glm::dot(solid.Corner(n), side));
      back = std::min(back, glm::dot(solid.Corner(n), heading));
    }
    for (int n = 0; n < 4; ++n) {
      for (int offset = -30; offset <= 30; offset += 5) {
        const Vec3 line = solid.Corner(n) + side * (offset / 100.0f);
        const float into = std::min(glm::dot(line, side) - least, most - glm::dot(line, side));
        const Vec3 aim = line + heading * (back - radius - 0.01f - glm::dot(line, heading));
        // Where another solid stands nearer the corner than the body is wide, there is no way round it.
        const bool hemmed = std::ranges::any_of(everything, [&](const Solid& other) {
          return other.box != solid.box && other.DistanceFrom(solid.Corner(n)) < 2 * radius;
        });
        Outcome outcome = WalkInto(solid, everything, aim, heading, 1, 1);
        if (outcome == Outcome::StoppedDead && hemmed) outcome = Outcome::Wedged;
        const bool aside = into <= radius * 0.75f + 1e-3f;  // aiming to pass beside it
        ++outcomes[into <= 0 ? "beside" : aside ? "a little into" : "farther into"][outcome];
        EXPECT_TRUE(!aside || outcome != Outcome::StoppedDead)
            << solid.Name() << ": past the corner at (" << solid.Corner(n).x << ", " << solid.Corner(n).z << "), "
            << offset << " cm beside it, " << into << " m into it";
      }
    }
  }
  for (auto& [lines, counts] : outcomes) {
    RecordProperty("lines " + lines, fmt::format("{} slid, {} stopped dead, {} wedged against another, {} without room",
                                                 counts[Outcome::Slid], counts[Outcome::StoppedDead],
                                                 counts[Outcome::Wedged], counts[Outcome::NoRoom]));
  }
}

// Wherever a way shows between two solids, or between one and the beach's edge, that is wide enough for the player
// and a little more, the player walks through it.
TEST_F(SolidsFollowDrawingTest, AWayThatIsDrawnWideEnoughLetsThePlayerThrough) {
  Start();
  StartWith(EveryPurchase());
  const float speed = The<PlayerParametersService>().GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Move_Speed);
  const float radius = BodyRadius(), room = 2 * radius + 0.1f;
  const std::vector<Solid> everything = Solids(true);
  const auto isEdge = [](const Solid& solid) { return solid.object->Name() == "Ground"; };
  const auto isSquare = [](const Solid& solid) { return std::abs(solid.Axis(0).x) > 0.9998f; };  // within a degree
  std::map<const Solid*, DrawnMap> drawings;
  for (const Solid& solid : everything) {
    if (!isEdge(solid)) drawings.emplace(&solid, DrawingOf(solid));
  }
  // The beach's edge is drawn where it keeps the player out.
  const auto isDrawn = [&](const Solid& solid, Vec3 at) {
    return isEdge(solid) ? solid.DistanceFrom(at) == 0 : drawings.at(&solid).IsDrawn({at.x, at.z});
  };
  int ways = 0;
  for (size_t i = 0; i < everything.size(); ++i) {
    for (size_t j = i + 1; j < everything.size(); ++j) {
      const Solid &one = everything[i], &other = everything[j];
      if (!isSquare(one) || !isSquare(other) || (isEdge(one) && isEdge(other))) continue;
      for (int axis = 0; axis < 2; ++axis) {  // the way runs between the two, across this axis
        const int along = 1 - axis;
        const auto range = [&](const Solid& solid, int k) {
          const float middle = solid.Center()[k * 2];
          return Vec2(middle - solid.Half(k), middle + solid.Half(k));
        };
        const Vec2 a = range(one, axis), b = range(other, axis), sideA = range(one, along), sideB = range(other, along);
        const float from = std::max(sideA.x, sideB.x), to = std::min(sideA.y, sideB.y);
        const float gap = std::max(a.x, b.x) - std::min(a.y, b.y);
        if (to - from < 0.3f || gap <= 0 || gap > 1.5f) continue;
        const float middle = (std::max(a.x, b.x) + std::min(a.y, b.y)) / 2;
        const auto place = [&](float across, float lengthwise) {
          Vec3 at(0);
          at[axis * 2] = across;
          at[along * 2] = lengthwise;
          return at;
        };
        // How wide it is drawn: the narrowest place along it, from its middle to what is drawn on either side.
        float drawn = 2 * kCompared;
        for (float l = from; l <= to; l += kCell) {
          float width = 0;
          for (const float way : {-1.0f, 1.0f}) {
            float reach = 0;
            while (reach < kCompared && !isDrawn(one, place(middle + way * reach, l)) &&
                   !isDrawn(other, place(middle + way * reach, l))) {
              reach += kCell;
            }
            width += reach;
          }
          drawn = std::min(drawn, width);
        }
        if (drawn < room) continue;
        // Another solid in the way makes it no way at all.
        const Vec3 start = place(middle, from - 1), end = place(middle, to + 1);
        const bool blocked = std::ranges::any_of(everything, [&](const Solid& third) {
          if (&third == &one || &third == &other) return false;
          for (float t = 0; t <= 1; t += 0.02f) {
            if (third.DistanceFrom(Lerp(start, end, t)) < radius) return true;
          }
          return false;
        });
        if (blocked) continue;
        for (const bool back : {false, true}) {
          const Vec3 setOff = back ? end : start, heading = Normalized(back ? start - end : end - start);
          Steer({});
          PutPlayerAt(setOff);
          RunFrames(2);
          Head(heading);
          RunFor(glm::distance(start, end) / speed + 0.5f);
          EXPECT_GT(glm::dot(PositionOf(ThePlayer()) - setOff, heading), glm::distance(start, end) - 0.5f)
              << "a way drawn " << drawn << " m wide between " << one.Name() << " and " << other.Name();
          ++ways;
        }
      }
    }
  }
  RecordProperty("ways walked", fmt::format("{}", ways));
  EXPECT_GT(ways, 0);
}

}  // namespace
}  // namespace sandbar
