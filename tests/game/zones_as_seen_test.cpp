// Every marked zone of the beach that ships takes whoever the player would see standing on it, and nobody who is seen
// beside it, as the follow camera shows them on each of the screens that the game is laid out for.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/features/interaction_zone/occupancy.h"
#include "game/features/pay_zone/components.h"
#include "game/features/pickup/components.h"
#include "game/features/player/components.h"
#include "game/presentation/camera/components.h"
#include "game/services/item_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/content/asset.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

constexpr Vec2 kScreens[] = {{540, 960}, {412, 960}, {720, 1680}, {1280, 720}};
// Within this many pixels of an edge the eye cannot tell on which side something is.
constexpr float kSlack = 2;
// Off the beach, where no zone is.
constexpr Vec3 kAside{40, 0, 0};
// It walks this far to each place, stops within this much of it, and stands until it has the look of one who stands,
// which is sooner than a zone that wants one to stand still takes it.
constexpr float kRunUp = 0.6f, kArrived = 0.05f, kSettling = 0.3f;
// What counts as the soles: the drawn figure up to this height above its lowest point.
constexpr float kSoles = 0.08f;

// A convex shape on the screen, in pixels, with its corners in either turn.
struct Polygon {
  std::vector<Vec2> corners;

  // How far a point lies outside; below 0 inside.
  float Outside(Vec2 point) const {
    float outside = -1e9f;
    const float turn = Area() > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      const Vec2 edge = glm::normalize(b - a);
      const float cross = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
      outside = std::max(outside, -cross * turn);
    }
    return outside;
  }
  float Area() const {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
  }
};

// Pixels of the screen, marked where something covers them.
struct Coverage {
  glm::ivec2 low{0}, high{0};  // the box that is marked, inclusive at the low end
  std::vector<uint8_t> marks;

  void Start(Vec2 from, Vec2 to) {
    low = glm::ivec2(glm::floor(from)) - 1;
    high = glm::ivec2(glm::ceil(to)) + 1;
    marks.assign(static_cast<size_t>((high.x - low.x) * (high.y - low.y)), 0);
  }
  void Fill(Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
      return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float whole = side(a, b, c);
    if (std::abs(whole) < 1e-6f) return;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), low);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), high);
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) {
        const Vec2 middle(x + 0.5f, y + 0.5f);
        if (side(b, c, middle) * whole >= 0 && side(c, a, middle) * whole >= 0 && side(a, b, middle) * whole >= 0) {
          marks[static_cast<size_t>((y - low.y) * (high.x - low.x) + x - low.x)] = 1;
        }
      }
    }
  }
  bool Has(Vec2 pixel) const {
    const glm::ivec2 at(glm::floor(pixel));
    if (at.x < low.x || at.y < low.y || at.x >= high.x || at.y >= high.y) return false;
    return marks[static_cast<size_t>((at.y - low.y) * (high.x - low.x) + at.x - low.x)] != 0;
  }
  // Calls `visit` with the middle of each marked pixel.
  void ForEach(auto&& visit) const {
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        if (marks[static_cast<size_t>((y - low.y) * (high.x - low.x) + x - low.x)]) visit(Vec2(x + 0.5f, y + 0.5f));
      }
    }
  }
};

// What the screen shows of a character: the whole figure, and its soles.
struct Drawn {
  Coverage body, soles;
};

// The figure's triangles in the world, and the parts of them that are its soles.
struct Figure {
  std::vector<std::array<Vec3, 3>> triangles, soles;
};

// The part of a triangle below a height, as triangles.
void AddBelow(const std::array<Vec3, 3>& triangle, float height, std::vector<std::array<Vec3, 3>>& parts) {
  std::vector<Vec3> kept;
  for (int k = 0; k < 3; ++k) {
    const Vec3 a = triangle[k], b = triangle[(k + 1) % 3];
    if (a.y <= height) kept.push_back(a);
    if ((a.y <= height) != (b.y <= height)) kept.push_back(glm::mix(a, b, (height - a.y) / (b.y - a.y)));
  }
  for (size_t k = 2; k < kept.size(); ++k) parts.push_back({kept[0], kept[k - 1], kept[k]});
}

Figure FigureOf(const std::vector<SceneObject*>& parts) {
  Figure shape;
  float lowest = 1e9f;
  for (SceneObject* part : parts)
    part->ForEachInHierarchy(false, [&](SceneObject& object) {
      const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
      if (!renderer || !renderer->model.Get()) return;
      const Mesh& mesh = renderer->model->GetMesh();
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        for (int k = 0; k < 3; ++k) {
          corners[k] = object.TransformPoint(mesh.vertices[mesh.indices[i + k]].position);
          lowest = std::min(lowest, corners[k].y);
        }
        shape.triangles.push_back(corners);
      }
    });
  for (const auto& corners : shape.triangles) AddBelow(corners, lowest + kSoles, shape.soles);
  return shape;
}
Figure FigureOf(SceneObject& figure) { return FigureOf(std::vector<SceneObject*>{&figure}); }

Drawn Draw(const Figure& figure, const Camera& camera) {
  const auto seen = [&](const std::vector<std::array<Vec3, 3>>& triangles) {
    std::vector<std::array<Vec2, 3>> on;
    for (const auto& corners : triangles) {
      on.push_back({Vec2(camera.WorldToScreenPoint(corners[0])), Vec2(camera.WorldToScreenPoint(corners[1])),
                    Vec2(camera.WorldToScreenPoint(corners[2]))});
    }
    return on;
  };
  const auto cover = [](Coverage& coverage, const std::vector<std::array<Vec2, 3>>& triangles) {
    Vec2 low(0), high(0);
    if (!triangles.empty()) low = triangles[0][0], high = low;
    for (const auto& corners : triangles) {
      for (const Vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
    }
    coverage.Start(low, high);
    for (const auto& corners : triangles) coverage.Fill(corners[0], corners[1], corners[2]);
  };
  Drawn drawn;
  cover(drawn.body, seen(figure.triangles));
  cover(drawn.soles, seen(figure.soles));
  return drawn;
}

// The marking on the sand that shows a zone, as a rounded rectangle in the world.
struct Marking {
  std::string name;
  std::vector<Vec3> rim;  // round the edge, in turn
  Vec3 middle{0};
  std::vector<Vec3> corners;  // of the rectangle without its rounding
};

Marking MarkingOf(std::string name, const SceneObject& shown) {
  const SceneObject& canvas = NotNull(const_cast<SceneObject&>(shown).Find("Canvas"));
  const Rect rect = NotNull(canvas.GetComponent<RectTransform>()).LocalRect();
  float rounding = 0;
  if (const SceneObject* line = const_cast<SceneObject&>(canvas).Find("Line")) {
    rounding = NotNull(line->GetComponent<Image>()).cornerRadius;
  }
  rounding = std::min(rounding, std::min(rect.width, rect.height) / 2);
  Marking marking;
  marking.name = std::move(name);
  const Vec2 low = rect.Min(), high = rect.Min() + rect.Size();
  const Vec2 centres[] = {{high.x - rounding, high.y - rounding},
                          {low.x + rounding, high.y - rounding},
                          {low.x + rounding, low.y + rounding},
                          {high.x - rounding, low.y + rounding}};
  const Vec2 sharp[] = {high, {low.x, high.y}, low, {high.x, low.y}};
  constexpr int kSteps = 6;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kSteps; ++step) {
      const float angle = (corner + static_cast<float>(step) / kSteps) * 90 / kDegreesPerRadian;
      const Vec2 point = centres[corner] + rounding * Vec2(std::cos(angle), std::sin(angle));
      marking.rim.push_back(canvas.TransformPoint({point, 0}));
    }
    marking.corners.push_back(canvas.TransformPoint({sharp[corner], 0}));
  }
  marking.middle = canvas.TransformPoint({rect.Min() + rect.Size() / 2.0f, 0});
  return marking;
}

struct Tally {
  int zones = 0, places = 0, blocked = 0, mustTake = 0, mustNotTake = 0, undecided = 0;
  std::vector<std::string> faults;
  std::map<std::string, std::pair<float, float>> kinds;  // of fault, with the distances out at which they are seen
};

class ZonesAsSeenTest : public BeachTest {
 protected:
  // The zones that are up now, each with the marking that shows it: an outline, a pay zone's label, or the outline
  // that a dirty place shows.
  static std::vector<std::pair<Entity, Marking>> MarkedZones(std::vector<std::string>& unmarked) {
    std::map<const SceneObject*, Entity> zones;
    for (const Entity zone : All<InteractionZone>()) zones[&ObjectOf(zone)] = zone;
    for (const Entity zone : All<SimpleInteractionZone>()) zones[&ObjectOf(zone)] = zone;
    std::vector<std::pair<std::string, const SceneObject*>> inTurn;  // by name, as the walk must not vary
    for (const auto& [object, zone] : zones) inTurn.emplace_back(object->PathFrom(), object);
    std::ranges::sort(inTurn);
    const auto ownerOf = [&](const SceneObject& object) -> const SceneObject* {
      for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (zones.contains(above)) return above;
      }
      return nullptr;
    };
    std::vector<std::pair<Entity, Marking>> marked;
    for (const auto& [name, object] : inTurn) {
      const Entity zone = zones.at(object);
      if (!object->IsActiveInHierarchy()) continue;
      const Collider* trigger = object->GetComponent<Collider>();
      if (!trigger || !trigger->isTrigger || !trigger->IsEnabled()) continue;
      const SceneObject* shown = nullptr;
      const_cast<SceneObject*>(object)->ForEachInHierarchy(true, [&](SceneObject& below) {
        const bool isMarking = below.Name() == "Outline" || (below.Name() == "Label" && zone.Has<PayZone>());
        if (!shown && isMarking && below.Find("Canvas") && ownerOf(below) == object) shown = &below;
      });
      if (shown) {
        marked.emplace_back(zone, MarkingOf(object->PathFrom(), *shown));
      } else {
        unmarked.push_back(object->PathFrom());
      }
    }
    return marked;
  }

  static bool Takes(Entity zone, Entity who) {
    if (FindMember(zone, [&](Entity member) { return member == who; })) return true;
    for (const Entity entry : All<InteractionZoneTimer>()) {
      const InteractionZoneTimer& timer = entry.Get<InteractionZoneTimer>();
      if (timer.InteractionZonePackedEntity == zone.Pack() && timer.InteractingPackedEntity == who.Pack()) return true;
    }
    return false;
  }

  // Brings the player from off the beach, so that each zone takes it afresh, to `place`, walking the last stretch in
  // against `out`, and lets it stand. False where something stands in the way.
  bool WalkUpTo(Vec3 place, Vec3 out) {
    const Entity player = ThePlayer();
    const auto moveTo = [&](Vec3 position) {
      PutPlayerAt(position);
      player.Get<Velocity>().prevPositionInit = false;  // a jump is no movement
    };
    moveTo(kAside);
    RunFrames(2);
    moveTo(place + Normalized(out) * kRunUp);
    TransformOf(player).SetRotation(FromEuler({0, std::atan2(-out.x, -out.z) * kDegreesPerRadian, 0}));
    Steer({-out.x, -out.z});
    const bool arrived = RunUntil([&] { return glm::dot(place - PositionOf(player), out) > -kArrived; }, 1);
    Steer({});
    RunFor(kSettling);
    return arrived;
  }

  // Points the follow camera at the player standing at `stood`, on a screen of `size`, until the view ends.
  class View {
   public:
    View(Vec3 stood, Vec2 size) : _eye(TransformOf(Rig())), _eyeWas(_eye.Position()), _screenWas(Screen::Current()) {
      Screen::Current().width = static_cast<int>(size.x);
      Screen::Current().height = static_cast<int>(size.y);
      _eye.SetPosition(stood + Rig().Get<CameraSettings>().offset);
    }
    ~View() {
      Screen::Current() = _screenWas;
      _eye.SetPosition(_eyeWas);
    }
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    static const Camera& Eye() { return *Rig().Get<CameraRef>().instance; }

   private:
    static Entity Rig() { return All<CameraRef, CameraSettings>().at(0); }
    SceneObject& _eye;
    Vec3 _eyeWas;
    Screen _screenWas;
  };

  // Of the beach that has started.
  static PreparedSave AllBought() {
    PreparedSave everything{.task = kTasksDone};
    for (const Entity zone : All<PayZone>()) everything.bought.push_back(zone.Get<PayZone>().knTag);
    std::erase(everything.bought, KNTags::Buildings__Boat);
    return everything;
  }

  // Walks the player up to each marked zone, from each side and each corner, and looks at it from the camera that
  // follows it, at each screen size.
  void WalkRound(std::set<std::string>& seen, Tally& tally, std::vector<std::string>& unmarked) {
    const Entity player = ThePlayer();
    SceneObject& figure = NotNull(TransformOf(player).Find("Graphic/Rig"));
    Steer({});

    for (const auto& [zone, marking] : MarkedZones(unmarked)) {
      if (!seen.insert(marking.name).second) continue;
      ++tally.zones;
      // From each corner, and from a quarter, half and three quarters along each side, straight out.
      std::vector<std::pair<Vec3, Vec3>> starts;  // a point of the edge, and the way out
      for (int corner = 0; corner < 4; ++corner) {
        const Vec3 here = marking.corners[corner], next = marking.corners[(corner + 1) % 4];
        starts.emplace_back(here, Normalized(here - marking.middle) * Vec3(1, 0, 1));
        const Vec3 out = Normalized(here + next - 2.0f * marking.middle) * Vec3(1, 0, 1);
        for (const float along : {0.25f, 0.5f, 0.75f}) starts.emplace_back(glm::mix(here, next, along), out);
      }
      for (const auto& [edge, out] : starts) {
        const std::string from = std::string(out.z < -0.3f  ? "front "
                                             : out.z > 0.3f ? "back "
                                                            : "") +
                                 (out.x < -0.3f  ? "left"
                                  : out.x > 0.3f ? "right"
                                                 : "");
        for (float beyond = -0.4f; beyond < 2.05f; beyond += 0.1f) {
          const Vec3 place = edge + Normalized(out) * beyond;
          const bool arrived = WalkUpTo(place, out);
          // It carries no money, so that it pays for nothing and the zones stay as they are.
          if (Cash() > 0) The<ItemService>().Remove(KNTags::Items__Cash, Cash());
          const Vec3 stood = PositionOf(player);
          ++tally.places;
          if (!arrived || glm::distance(Vec2(stood.x, stood.z), Vec2(place.x, place.z)) > 2 * kArrived) {
            ++tally.blocked;  // a solid is in the way
            continue;
          }
          const float stoodOut = glm::dot(stood - edge, Normalized(out));
          const bool taken = Takes(zone, player);
          const Figure shape = FigureOf(figure);
          for (const Vec2& size : kScreens) {
            const View view(stood, size);
            const Camera& camera = View::Eye();
            Polygon outline;
            for (const Vec3& point : marking.rim) outline.corners.push_back(Vec2(camera.WorldToScreenPoint(point)));
            const Drawn drawn = Draw(shape, camera);
            int soles = 0, over = 0, near = 0, shown = 0;
            drawn.soles.ForEach([&](Vec2 pixel) { soles += outline.Outside(pixel) < -kSlack; });
            drawn.body.ForEach([&](Vec2 pixel) {
              const float outside = outline.Outside(pixel);
              over += outside < -kSlack;
              near += outside < kSlack;
              ++shown;
            });
            const float bodyShown = static_cast<float>(shown), outlineShown = std::abs(outline.Area());
            const bool mustTake = soles > 0 || over > bodyShown / 2 || over > outlineShown / 2;
            const bool mustNotTake = near == 0;
            tally.mustTake += mustTake;
            tally.mustNotTake += mustNotTake;
            tally.undecided += !mustTake && !mustNotTake;
            if ((mustTake && !taken) || (mustNotTake && taken)) {
              const std::string kind =
                  fmt::format("{} from the {} {}", taken ? "taken" : "not taken", from,
                              std::string(marking.name.begin(),
                                          std::ranges::find_if(marking.name, [](char c) { return std::isdigit(c); })));
              auto [range, isNew] = tally.kinds.try_emplace(kind, stoodOut, stoodOut);
              range->second = {std::min(range->second.first, stoodOut), std::max(range->second.second, stoodOut)};
              tally.faults.push_back(
                  fmt::format("{} from the {} at {}x{}: {} {:.1f} m out ({} sole pixels and {} of {} body pixels over "
                              "an outline of {:.0f}, {} near it)",
                              marking.name, from, size.x, size.y, taken ? "taken" : "not taken", stoodOut, soles, over,
                              shown, outlineShown, near));
            }
          }
        }
      }
    }
  }
};

TEST_F(ZonesAsSeenTest, AZoneTakesWhoIsSeenOnItAndNobodyBesideIt) {
  std::set<std::string> seen;
  Tally tally;
  std::vector<std::string> unmarked;
  // Every pay zone is out while nothing has been bought, and every other zone once all has been.
  Start({.task = kTasksDone});
  WalkRound(seen, tally, unmarked);
  Start(AllBought());
  WalkRound(seen, tally, unmarked);

  std::sort(unmarked.begin(), unmarked.end());
  unmarked.erase(std::unique(unmarked.begin(), unmarked.end()), unmarked.end());
  std::cout << fmt::format(
      "{} zones, {} places, {} where a solid stands; at four sizes {} views that must be taken, {} that must not, {} "
      "either way; {} faults. Without a marking: {}\n",
      tally.zones, tally.places, tally.blocked, tally.mustTake, tally.mustNotTake, tally.undecided, tally.faults.size(),
      fmt::join(unmarked, ", "));
  EXPECT_GT(tally.zones, 30);
  EXPECT_GT(tally.mustTake, 1000);
  EXPECT_GT(tally.mustNotTake, 1000);
  for (const auto& [kind, range] : tally.kinds) {
    ADD_FAILURE() << fmt::format("{}, {:.1f} to {:.1f} m out", kind, range.first, range.second);
  }
  for (size_t i = 0; i < std::min<size_t>(tally.faults.size(), 20); ++i) ADD_FAILURE() << tally.faults[i];
}

// A pile of cash only gives, so it takes whoever is seen against it: the player who walks up to it from either side
// until the figure touches the pile on the screen, or from the front until its soles do, collects it there, however
// much lies on it. Seen from behind, as one who comes from the front is, the figure stands over the pile long before
// it reaches it.
TEST_F(ZonesAsSeenTest, ACashPileGivesToWhoeverIsSeenAgainstIt) {
  constexpr Vec2 kSizes[] = {{540, 960}, {720, 1680}};
  constexpr float kFarthest = 1.6f, kStride = 0.1f, kStep = 0.01f;
  constexpr int kMostSteps = 10;
  Start({.task = kTasksDone});
  Start(AllBought());
  const Entity player = ThePlayer();
  SceneObject& figure = NotNull(TransformOf(player).Find("Graphic/Rig"));
  std::map<std::string, Entity> piles;  // by name, as the walk must not vary
  for (const Entity zone : All<PickupZone>()) {
    if (zone.Get<PickupZone>().pickupAll) piles[ObjectOf(zone).PathFrom()] = zone;
  }
  const auto fill = [&](Entity pile, int count) { Give(pile, KNTags::Items__Cash, count - LoadOf(pile)); };
  const auto against = [&](const Figure& pile, Vec2 size, bool bySoles) {
    const View view(PositionOf(player), size);
    const Drawn seen = Draw(FigureOf(figure), View::Eye()), drawnPile = Draw(pile, View::Eye());
    bool touching = false;
    (bySoles ? seen.soles : seen.body).ForEach([&](Vec2 pixel) { touching |= drawnPile.body.Has(pixel); });
    return touching;
  };
  const Model* mat = Asset<Model>::Load("models/cash_mat").Get();

  int lines = 0, walks = 0, blocked = 0;
  std::vector<std::string> faults;
  for (const auto& [name, pile] : piles) {
    // The mat and the bundles on it, not the chest that the start cash lies by.
    std::vector<SceneObject*> parts;
    for (const auto& child : ObjectOf(pile).Children()) {
      const MeshRenderer* renderer = child->GetComponent<MeshRenderer>();
      if (child->Name().starts_with("Column") || (renderer && renderer->model.Get() == mat))
        parts.push_back(child.get());
    }
    const Stack& stack = pile.Get<Stack>();
    for (const int load : {static_cast<int>(stack.stackTargetTransforms.size()), stack.maxObjStackCount}) {
      WalkUpTo(kAside, {1, 0, 0});
      fill(pile, load);
      const Figure drawnPile = FigureOf(parts);
      Vec3 low(1e9f), high(-1e9f);
      for (const auto& corners : drawnPile.triangles) {
        for (const Vec3& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
      }
      // On its left, its right and its front as the camera sees it, a quarter, half and three quarters along.
      std::vector<std::tuple<std::string, Vec3, Vec3>> starts;
      for (const float along : {0.25f, 0.5f, 0.75f}) {
        const float z = glm::mix(low.z, high.z, along), x = glm::mix(low.x, high.x, along);
        starts.emplace_back("left", Vec3(low.x, 0, z), Vec3(-1, 0, 0));
        starts.emplace_back("right", Vec3(high.x, 0, z), Vec3(1, 0, 0));
        starts.emplace_back("front", Vec3(x, 0, low.z), Vec3(0, 0, -1));
      }
      for (const auto& [side, edge, out] : starts) {
        ++lines;
        const bool bySoles = side == "front";
        for (const Vec2& size : kSizes) {
          const std::string where = fmt::format("{} with {} from the {} at {}x{}", name, load, side, size.x, size.y);
          // Where the figure, standing and facing the pile, is first seen against it, coming in from afar.
          WalkUpTo(edge + out * kFarthest, out);
          float beyond = kFarthest;
          while (beyond > -kStride && !against(drawnPile, size, bySoles)) PutPlayerAt(edge + out * (beyond -= kStride));
          for (beyond += kStride; beyond > -kStride; beyond -= kStep) {
            PutPlayerAt(edge + out * beyond);
            if (against(drawnPile, size, bySoles)) break;
          }
          if (beyond <= -kStride) {
            faults.push_back(where + ": never seen against it");
            continue;
          }
          // Walked there, it stands within a few steps of that place, as its pose settles.
          bool arrived = false, seen = false;
          for (int step = 0; step < kMostSteps && !seen; ++step, beyond -= kStep) {
            fill(pile, load);
            ++walks;
            arrived = WalkUpTo(edge + out * beyond, out);
            seen = against(drawnPile, size, bySoles);
            if (!arrived) break;
          }
          const int left = stack.Count();
          if (Cash() > 0) The<ItemService>().Remove(KNTags::Items__Cash, Cash());
          if (!seen) {
            blocked += !arrived;  // a solid stands before it
            if (arrived) faults.push_back(where + ": not seen against it where it stopped");
            continue;
          }
          if (!Takes(pile, player) || left >= load) {
            faults.push_back(fmt::format("{}: seen against it {:.2f} m out, {} and {} of {} left", where,
                                         glm::dot(PositionOf(player) - edge, out),
                                         Takes(pile, player) ? "taken" : "not taken", left, load));
          }
        }
      }
    }
  }
  std::cout << fmt::format("{} piles, {} lines, {} walks, {} stopped short by a solid; {} faults\n", piles.size(),
                           lines, walks, blocked, faults.size());
  EXPECT_GT(piles.size(), 15u);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace sandbar
