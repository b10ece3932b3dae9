/*
 * Builds the yard: a flat level written as JSON, with a player, a camera and a few simple
 * prototypes. Free functions put together the text of objects and components, and the fixture
 * writes that text as content files. The constructor writes the prototypes, pools, items and
 * products; Open then writes the scene and starts the game, so anything that changes the content
 * must come before it. After Open, the other methods act on the running game and let time pass
 * until their effect is in.
 */
#include "tests/game/yard_test.h"

#include <fmt/format.h>

namespace sandbar {
namespace {

// `pickup` holds fields inside the _Pickup component, while `more` holds whole components and must
// begin with a comma, as it directly follows the tag. The bounds are 0.2 high, the same as
// kItemHeight.
std::string Item(const std::string& tag, const std::string& pickup, const std::string& more = "") {
  return Thing("Item", {},
               Tagged(tag) + more + R"(, {"type": "_BoundsRef", "bounds": {"size": [1, 0.2, 1]}},
    {"type": "_Pickup", )" +
                   pickup + "}");
}

// Gives two objects joined by a comma, ready for the scene's list. The player goes on the "Player"
// layer, apart from the "Default" one that Thing otherwise uses.
std::string ThePlayerAndTheCamera() {
  return Thing("Player", {}, Tagged("Player/Player") + "," + StackOf(0) + R"(,
    {"type": "CharacterController", "center": [0, 1, 0]}, {"type": "_CharacterControllerRef", "instance": "."},
    {"type": "Animator", "controller": {"layers": [{"states": [{"name": "Idle"}]}],
      "parameters": [{"name": "Speed"}, {"name": "InHand_b", "type": "Bool"}]}},
    {"type": "_AnimatorRef", "instance": "."}, {"type": "_AnimatorSettings", "maxMovementSpeed": 4, "smoothness": 10},
    {"type": "_Player"}, {"type": "_Controllable"}, {"type": "_Movable", "initialAngularSpeed": 0.05},
    {"type": "_Velocity"}, {"type": "_StackAnimateHand"}, {"type": "_CameraTarget", "priority": 1})",
               "", "Player") +
         R"(, {"name": "Camera", "rotation": [50, 0, 0], "components": [{"type": "KNEntity"}, {"type": "Camera"},
    {"type": "_CameraRef", "instance": "."},
    {"type": "_CameraSettings", "offset": [0, 24, -20], "focusOnTargetSpeed": 0.25}]})";
}

}  // namespace

// Doubled braces are literal ones for fmt. The comma after KNEntity is fixed, so `components` is
// expected to hold at least one component; `children` may be empty.
std::string Thing(const std::string& name, Vec3 position, const std::string& components, const std::string& children,
                  const std::string& layer) {
  return fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}],
                          "components": [{{"type": "KNEntity"}}, {}], "children": [{}]}})",
                     name, layer, position.x, position.y, position.z, components, children);
}

// The trigger is centred on the object, so it reaches 1 unit to each side of `position`. Its text
// ends with a comma because the caller's components follow it.
std::string Zone(const std::string& name, Vec3 position, const std::string& components, const std::string& children) {
  const std::string trigger =
      R"({"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "KNTriggerEventsProvider"}, )";
  return Thing(name, position, trigger + components, children, "Zones");
}

// fmt writes a bool as true or false, which is what JSON needs.
std::string Admitting(float delay, bool moving) {
  return fmt::format(R"({{"type": "_InteractionZone", "canInteractTags": [<Player/Player>],
                          "delayToCanInteract": {}, "movingInteraction": {}}})",
                     delay, moving);
}

// Each column is one "." in the list, so two columns give [".", "."], both on the stack's own
// object.
std::string StackOf(int capacity, int columns, float flightSeconds) {
  return fmt::format(R"({{"type": "_Stack", "maxObjStackCount": {}, "stackTargetTransforms": [{}], "pickupTime": {}}})",
                     capacity, fmt::join(std::vector<std::string>(columns, R"(".")"), ","), flightSeconds);
}

// The angle brackets mark a tag by its path, as in the other JSON here: "Items/Cash" gives
// [<Items/Cash>].
std::string Tagged(const std::string& path) { return R"({"type": "_TagRef", "tags": [<)" + path + ">]}"; }

YardTest::YardTest() {
  const std::pair<KNPrototype, std::string> prototypes[] = {
      {KNPrototypes::Items__Cash, Item("Items/Cash", R"("count": 5, "addToItem": true, "destroyOnComplete": true)")},
      {KNPrototypes::Items__Surfboard, Item("Items/Surfboard", R"("count": 1)")},
      {KNPrototypes::Trash__Trash_1, Item("Items/Trash", R"("count": 1)")},
      {KNPrototypes::Items__Bar_Barrel,
       Item("Items/Bar Barrel", R"("count": 1)", R"(, {"type": "_ConsumableItemValue", "startValue": 10})")},
      {KNPrototypes::Others__Max_Indicator,
       Thing("Marker", {}, R"({"type": "_MaxIndicator", "graphic": "Sign"})", R"({"name": "Sign"})")}};
  // The file name comes from the prototype's id, and KeepInPools builds the same path again. The
  // two must stay alike, or a pool would refer to a file that is not there.
  for (const auto& [prototype, json] : prototypes) {
    Write("yard/" + prototype._Id(), json);
    _pooled.push_back(prototype);
  }
  KeepInPools();
  // The sea item shares the prototype of cash, so the yard needs no model of its own for it.
  Write("databases/items", R"({"type": "ItemsDatabase", "items": [
    {"type": "ValueItem", "itemTag": <Items/Cash>, "prototype": <KNPrototypes:Items/Cash>},
    {"type": "ValueItem", "itemTag": <Items/Sea Item>, "prototype": <KNPrototypes:Items/Cash>}]})");
  Write("databases/products", R"({"type": "ProductsDatabase", "products": [
    {"tag": <Items/Surfboard>, "prototype": <KNPrototypes:Items/Surfboard>},
    {"tag": <Items/Bar Barrel>, "prototype": <KNPrototypes:Items/Bar Barrel>}]})");
}

// Writes the whole pools file anew, so a second call replaces the first and drops its limit. The
// call in the constructor names no prototype, which leaves every pool without a limit; a test that
// wants one calls this again before Open.
void YardTest::KeepInPools(KNPrototype limited, int maxPoolSize) {
  std::vector<std::string> pools;
  for (const KNPrototype& prototype : _pooled) {
    const std::string limit = prototype == limited ? fmt::format(R"(, "_maxPoolSize": {})", maxPoolSize) : "";
    pools.push_back(fmt::format(R"({{"_id": "{0}", "_prototypeData":
      {{"type": "KNPrototypeData", "_prototypeAssetReference": "yard/{0}"{1}}}}})",
                                prototype._Id(), limit));
  }
  Write("databases/pools", fmt::format(R"({{"type": "KNPoolsDatabase",
    "_prototypesGroupContainers": [{{"_prototypeContainers": [{}]}}]}})",
                                       fmt::join(pools, ",")));
}

// The ground box is 2 high and centred at -1, so its top is at height 0. The comma before
// `objects` is left out when there are none, to keep the list well formed. The half second at the
// end lets the scene settle, and a test that measures time starts after it.
void YardTest::Open(const std::string& objects) {
  Write("scenes/level_1", R"({"name": "Yard", "objects": [
    {"name": "Ground", "components": [{"type": "BoxCollider", "center": [0, -1, 0], "size": [400, 2, 400]}]}, )" +
                              ThePlayerAndTheCamera() + (objects.empty() ? "" : ",") + objects + "]}");
  Start();
  RunFor(0.5f);
}

// Spawned is added by hand here, since Strays finds only items that have it.
Entity YardTest::Spawn(KNPrototype prototype, Vec3 position) {
  const Entity item = EntityOf(NotNull(The<IKNPoolsService>().Spawn(prototype, {position, Quat()})));
  item.Add<Spawned>();
  return item;
}

// All the items set off at once. The wait of 0.3 seconds covers the default flight of 0.2; a stack
// made with a longer flight than the wait needs more time before its items have landed.
void YardTest::Give(Entity owner, KNPrototype prototype, int count) {
  for (int i = 0; i < count; ++i) SendToStack(Spawn(prototype), owner);
  RunFor(0.3f);
}

// Follows the packed link of each entry to its item, in the stored order. A column that the stack
// does not have makes at() throw.
std::vector<Entity> YardTest::ItemsOf(Entity owner, size_t column) {
  std::vector<Entity> items;
  for (const StackContent& entry : owner.Get<Stack>().StacksContent.at(column)) {
    items.push_back(FindLinked(owner, entry.StackObject));
  }
  return items;
}

// Moves the player straight to the object without walking, so `seconds` is spent wholly at the
// spot.
void YardTest::StandAt(const std::string& name, float seconds) {
  PutPlayerAt(Object(name).Position());
  RunFor(seconds);
}

}  // namespace sandbar
