/*
 * Checks the framework's services and helpers one at a time: identifiers and tags, events, scenes,
 * entities and worlds, logging, and number and curve functions. Most services are built on the
 * spot, without a container. The tests that turn loaded objects into entities start a root that
 * binds a worlds service, because the objects look for their world there. Order is checked by
 * letting callbacks add to a shared text or list.
 */
#include "framework/analytics/kn_analytics.h"
#include "framework/core/kn_debug.h"
#include "framework/core/kn_extensions.h"
#include "framework/core/kn_mathfx.h"
#include "framework/ecs/components.h"
#include "framework/ecs/kn_component.h"
#include "framework/ecs/kn_entity_mapping_service.h"
#include "framework/ecs/kn_worlds_service.h"
#include "framework/events/kn_events_service.h"
#include "framework/scenes/kn_scenes_service.h"
#include "framework/tags/kn_tag_converter.h"
#include "framework/tags/kn_tags_service.h"
#include "tests/framework/framework_test.h"

namespace keelson {
namespace {

using KNExtensions::HasTag;
using testing::ElementsAre;

const KNEvent kPing("ping", "Test/Ping");
const KNTag kCash("cash", "Items/Cash");
const KNTag kTrash("trash", "Items/Trash");

TEST_F(FrameworkTest, IdentifiersAreTheirIds) {
  // Equality looks at the id alone, across kinds and names. Equals also wants the same kind, so it
  // fails below although id and name agree.
  EXPECT_TRUE(kCash == KNEvent("cash", "Other"));
  EXPECT_FALSE(kCash.Equals(KNEvent("cash", "Items/Cash")));
  EXPECT_FALSE(KNTag::Fresh().IsNone());

  KNTag blanked = kCash;
  blanked.Reset();
  EXPECT_TRUE(blanked.IsNone());
  EXPECT_EQ(blanked.ToString(), "Items/Cash");
  // A reset tag is none and keeps its name, yet it still differs from a default tag.
  EXPECT_FALSE(blanked == KNTag());
}

TEST(Tags, OnlyTheFirstSideCanBeAWildcard) {
  const std::vector<KNTag> none, cash{kCash}, both{kTrash, kCash};
  // An empty list or a default tag matches anything when it stands first. In second place it
  // matches no real tag, as the next line shows. Otherwise one common tag is enough: cash against
  // trash and cash holds.
  EXPECT_TRUE(HasTag(none, none) && HasTag(none, kCash) && HasTag(KNTag(), none) && HasTag(cash, both));
  EXPECT_FALSE(HasTag(cash, none) || HasTag(kCash, none) || HasTag(kCash, KNTag()) || HasTag(cash, kTrash));
}

TEST_F(FrameworkTest, ATagsGroupIsTheOneThatHoldsItAndItsNameSurvivesConversion) {
  KNTagsDatabase database;
  // The group without tags comes first, so the search has to pass over it to find the one that
  // holds the tag.
  database.UpdateRemoteData(R"({"_groups": [{"_name": "Empty", "_id": "e"},
    {"_name": "Items", "_id": "i", "_tags": [{"_name": "Cash", "_id": "cash"}]}]})");
  KNTagsService tags;
  tags.Init(&database);
  EXPECT_EQ(tags.GetKNTagsGroup(kCash).ToString(), "Items");
  EXPECT_TRUE(tags.GetKNTagsGroup(kTrash).IsMissing());
  // A tag is found by its group and name together, not by its own name.
  EXPECT_TRUE(tags.GetKNTagByName("Items/Cash") == kCash && tags.GetKNTagByName("Cash").IsMissing());

  EXPECT_EQ(KNTagConverter::WriteJson({"id", "A/b_c"}), R"("id_A/b_c")");
  // The id ends at the first underscore. Splitting at the last one would give the name "c". A text
  // without an underscore is refused.
  EXPECT_EQ(KNTagConverter::ReadJson(R"("id_A/b_c")").ToString(), "A/b_c");
  EXPECT_THROW(KNTagConverter::ReadJson(R"("id")"), std::invalid_argument);
}

// The listeners add to one shared text, which thus records who was called and in which order.
struct Listener : Tracked {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void OnPing(KNEvent) {
    heard += name;
    if (also) also();
  }
  void OnTag(KNEvent, KNTag) { heard += name; }
  void OnIdentifier(KNEvent, KNType identifier, int count) { heard += identifier._Id() + std::to_string(count); }

  std::string& heard;
  char name;
  std::function<void()> also;
};

TEST(Events, ABroadcastCallsTheListenersThatItFoundInTheirOrder) {
  KNEventsService events;
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b'), late(heard, 'z');
  auto mortal = std::make_unique<Listener>(heard, 'm');
  // "a" is added twice, and the removal below takes the later entry, which leaves a, m, b.
  for (Listener* listener : {&a, mortal.get(), &b, &a}) events.AddListener(kPing, listener, &Listener::OnPing);
  events.RemoveListener(kPing, &a, &Listener::OnPing);
  // Runs in the middle of the first broadcast. The destroyed "m" is skipped, "b" is still called
  // although it has been removed, and "late" has to wait for the second broadcast. That gives "ab"
  // and then "z".
  a.also = [&] {
    mortal.reset();
    events.RemoveListener(kPing, &a, &Listener::OnPing);
    events.RemoveListener(kPing, &b, &Listener::OnPing);
    events.AddListener(kPing, &late, &Listener::OnPing);
  };
  events.Broadcast(kPing);
  events.Broadcast(kPing);
  EXPECT_EQ(heard, "abz");
}

TEST(Events, SignaturesMustAgreeButAListenerMayTakeABaseClass) {
  KNEventsService events;
  std::string heard;
  Listener listener(heard, 'a');
  // The first listener fixes the signature of the event; adding, removing or broadcasting with
  // another one throws.
  events.AddListener(kPing, &listener, &Listener::OnTag);
  EXPECT_THROW(events.AddListener(kPing, &listener, &Listener::OnPing), KNListenerException);
  EXPECT_THROW(events.RemoveListener(kPing, &listener, &Listener::OnPing), KNListenerException);
  EXPECT_THROW(events.Broadcast(kPing), KNBroadcastException);
  // A base class does not pass where the listener wants a KNTag. The other direction works, as the
  // last broadcast shows.
  EXPECT_THROW(events.Broadcast(kPing, KNType(kCash)), KNBroadcastException);

  // With its last listener gone, the event is free to take a new signature.
  events.RemoveListener(kPing, &listener, &Listener::OnTag);
  events.AddListener(kPing, &listener, &Listener::OnIdentifier);
  EXPECT_THROW(events.Broadcast(kPing, kCash, 1.0f), KNBroadcastException);
  events.Broadcast(kPing, kCash, 3);
  EXPECT_EQ(heard, "cash3");
}

TEST_F(FrameworkTest, AReloadRaisesItsEventsInOrderAndKeepsTheSceneActive) {
  content.Write("one.json", R"({"name": "One", "objects": []})");
  KNScenesDatabase database;
  database.UpdateRemoteData(
      R"({"_groups": [{"_id": "g", "_scenes": [{"_name": "One", "_id": "one", "_scene": {"_scenePath": "one"}}]}]})");
  LoadObjects("");
  KNScenesService scenes;
  scenes.Init(&database);
  const KNScene one("one", "Levels/One");
  scenes.LoadScene(one, true, {});
  // The scene counts as loading until a frame has run.
  EXPECT_TRUE(scenes.IsLoading(one));
  RunFrames();
  // The handle does not keep the scene alive. It turns empty when the reload replaces the scene
  // with a new object.
  const Handle<Scene> first = scenes.GetScene(one);

  std::vector<std::string> steps;
  // Makes a callback that takes any arguments and notes one word, so it fits events and callbacks
  // of different signatures.
  const auto note = [&](const char* step) { return [&steps, step](auto...) { steps.push_back(step); }; };
  scenes.OnSceneLoad.Add(&scenes, note("load"));
  scenes.OnSceneLoaded.Add(&scenes, note("loaded"));
  scenes.OnSceneUnload.Add(&scenes, note("unload"));
  scenes.OnSceneUnloaded.Add(&scenes, note("unloaded"));
  // A scene that the database does not list raises none of the events and leaves no loading
  // pending.
  scenes.LoadScene(KNScene("other", "Unlisted"), true, {});
  scenes.ReloadScene(one, Callback<>(&scenes, note("gone")), Callback<Handle<Scene>>(&scenes, note("back")));
  RunFrames(3);

  // The caller's own callbacks come before the general events: "gone" before "unloaded", and
  // "back" before "loaded".
  EXPECT_THAT(steps, ElementsAre("unload", "gone", "unloaded", "load", "back", "loaded"));
  EXPECT_FALSE(first || scenes.IsLoading());
  EXPECT_EQ(Scenes::Active(), scenes.GetScene(one));
}

struct Fuel {
  int full = 0;
  int left = 0;
  // Content sets the full amount alone. What is left is derived from it, by Init at the start and
  // by ResetInPool when the object is reused.
  FIELDS(full)

  void Init() { left = full; }
  void ResetInPool(const Fuel& authored) { left = authored.full; }
};

TEST_F(FrameworkTest, AnObjectIsAnEntityWithItsAuthoredComponentsUntilItIsDestroyed) {
  MakeAuthorable<Fuel>();
  StartRoot([](IKNContainer& container) { container.Bind<IKNWorldsService>(std::make_shared<KNWorldsService>()); });
  LoadObjects(
      R"({"name": "Tank", "components": [{"type": "KNEntity", "_mapChildren": true}, {"type": "_Fuel", "full": 5}],
                  "children": [{"name": "Cap"}, {"name": "Spare", "active": false}]})");
  World& world = Resolve<IKNWorldsService>().Default();
  // _mapChildren gives the child the entity of its parent, but the inactive child is left out.
  const Entity tank = KNEntityMappingService::GetEntity(Object("Cap"), world);
  EXPECT_EQ(tank.Get<SceneObjectRef>().instance.Get(), &Object("Tank"));
  EXPECT_FALSE(KNEntityMappingService::GetEntity(Object("Spare"), world));

  // Reads the 5 set by Init and leaves 0 behind, so that the reset has something to restore.
  EXPECT_EQ(std::exchange(tank.Get<Fuel>().left, 0), 5);
  ComponentOn<IKNPoolReset>("Tank").Reset();
  EXPECT_EQ(tank.Get<Fuel>().left, 5);

  Object("Tank").Destroy();
  RunFrames();
  EXPECT_EQ(world.EntityCount(), 0u);
}

TEST_F(FrameworkTest, TheMappingKeepsTheIdOfAnEntityThatHasGone) {
  StartRoot([](IKNContainer& container) { container.Bind<IKNWorldsService>(std::make_shared<KNWorldsService>()); });
  LoadObjects(R"({"name": "Pier", "components": [{"type": "KNEntity"}]},
                 {"name": "Buoy", "components": [{"type": "KNEntity"}]}, {"name": "Rope"})");
  World& world = Resolve<IKNWorldsService>().Default();
  const Entity buoy = KNEntityMappingService::GetEntity(Object("Buoy"), world);
  // The pier is there so that the buoy's id is not 0, which is what an unmapped object reports
  // below.
  ASSERT_NE(buoy.Id(), 0);
  // Neither a real id nor 0, so the checks show that the call wrote the value.
  int id = -1;
  EXPECT_TRUE(KNEntityMappingService::GetEntity(Object("Buoy"), world, id));
  EXPECT_EQ(id, buoy.Id());
  EXPECT_FALSE(KNEntityMappingService::GetEntity(Object("Rope"), world, id));
  EXPECT_EQ(id, 0);

  buoy.Delete();
  id = -1;
  // The lookup fails because the entity is dead, but it still hands out the id that it had.
  EXPECT_FALSE(KNEntityMappingService::GetEntity(Object("Buoy"), world, id));
  EXPECT_EQ(id, buoy.Id());
  EXPECT_EQ(KNEntityMappingService::GetEntityPacked(Object("Buoy")), buoy.Pack());

  // Mapped by its id, an object gets the entity that now has that id.
  const Entity next = world.NewEntity();
  // A deleted entity's id is given out again, so the id alone does not tell the two entities
  // apart.
  ASSERT_EQ(next.Id(), buoy.Id());
  KNEntityMappingService::AddMapping(Object("Rope"), world, next.Id());
  EXPECT_EQ(KNEntityMappingService::GetEntity(Object("Rope"), world), next);
}

TEST_F(FrameworkTest, AnObjectCannotBeTwoEntities) {
  EXPECT_THROW(LoadObjects(R"({"name": "Twins", "components": [{"type": "KNEntity"}, {"type": "KNEntity"}]})"),
               ContentError);
}

TEST_F(FrameworkTest, OtherWorldsComeAndGoButThereIsAlwaysADefault) {
  KNWorldsService worlds;
  std::string id;
  const Handle<World> first = worlds.Default(), other = worlds.CreateWorld(id, true);
  EXPECT_EQ(&worlds.GetWorld(id), other.Get());
  worlds.DestroyWorld(id);
  // The empty id stands for the default world, which cannot be destroyed this way: the handle to
  // it still matches below.
  worlds.DestroyWorld(KNConstants::EmptyGUID);
  EXPECT_FALSE(other);
  // The id of a destroyed world falls back to the default one.
  EXPECT_EQ(&worlds.GetWorld(id), first.Get());
  worlds.ResetDefaultWorld();
  // A reset replaces the default world with a new one, so old handles to it turn empty.
  EXPECT_FALSE(first);
  EXPECT_EQ(&worlds.GetWorld(KNConstants::EmptyGUID), &worlds.Default());
}

TEST_F(FrameworkTest, NothingIsLoggedWhileTheDebugFlagIsOff) {
  struct Sale : KNCustomAnalyticsEvent {
    std::string Name() const override { return "Sale"; }
    std::vector<KNAnalyticsParameter> AnalyticsParameters() const override {
      return {{KNAnalyticsEventParameterTypes::Long, "price", int64_t{4}}};
    }
  };
  KNAnalyticsService analytics;
  // A null provider must not disturb the sending below.
  analytics.RegisterProvider(nullptr);
  analytics.RegisterProvider(std::make_shared<KNAnalyticsProvider>());
  for (const bool isDebug : {true, false}) {
    KNDebug::SetDebug(isDebug);
    // With no arguments the text is left as it is, braces included. The warning gets its argument
    // filled in and the object's name added.
    KNDebug::Log("bare {0}");
    KNDebug::LogWarning(SceneObject::Create("Here"), "filled {0}", 7);
    analytics.SendCustomAnalyticsEvent(Sale());
  }
  // One set of lines for two rounds: the second round, with the flag off, adds nothing.
  EXPECT_THAT(logged, ElementsAre("bare {0}", "filled 7 (Here)",
                                  "[ANALYTICS] - EVENT <color=yellow>Sale</color> SENT\nprice - 4"));
}

TEST(Extensions, FormatNumbersTimesAndAddresses) {
  using namespace KNExtensions;
  const std::pair<std::string, std::string> cases[] = {
      {FormatNumber(-123456), "-123,456"},  {FormatNumber(9999), "9,999"},
      {FormatNumber(10000), "10k"},         {FormatNumber(12340), "12.34k"},
      {FormatNumber(123400), "123.4k"},     {FormatNumber(1230000), "1.23M"},
      {FormatNumber(123400000), "123.4M"},  {FormatTime(9, false), "9s"},
      {FormatTime(3700, false), "61m 40s"}, {FormatTime(3700, true), "01h 01m 40s"},
      {MyEscapeURL("a b+c"), "a%20b%2bc"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(FrameworkTest, AShuffleMovesEveryElementAndASteppedNumberStaysBelowItsBound) {
  for (int draw = 0; draw < 50; ++draw) {
    std::vector list{0, 1, 2, 3};
    KNExtensions::Shuffle(list);
    // The values equal their starting places, so a match would mean an element that has not moved.
    // The draws are repeated because the results are random.
    for (int place = 0; place < 4; ++place) EXPECT_NE(list[place], place);
    EXPECT_THAT(KNExtensions::GetRandomFloatWithStep(1, 2, 0.5f), testing::AnyOf(1, 1.5f));
  }
}

TEST(Mathfx, PointsAreMeasuredAndProjected) {
  using namespace KNMathfx;
  // The first two points give a line, and the third is projected onto it. The plain version runs
  // on past the ends to x = 5, while the strict one stops at the end, x = 2.
  EXPECT_THAT(NearestPoint(Vec3(0), {2, 0, 0}, {5, 1, 0}), IsNear(Vec3(5, 0, 0)));
  EXPECT_THAT(NearestPointStrict(Vec3(0), {2, 0, 0}, {5, 1, 0}), IsNear(Vec3(2, 0, 0)));
  // A line of no length gives its start instead of a division by zero.
  EXPECT_THAT(NearestPoint(Vec3(1), Vec3(1), Vec3(5)), IsNear(Vec3(1)));
  // The middle value is 1 / 4 = 0.25 of the way, and 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
  // Values outside the range are held at 0 and 1.
  EXPECT_THAT(SmoothStep(Vec3(-1, 1, 9), 0, 4), IsNear(Vec3(0, 0.15625f, 1)));
  EXPECT_TRUE(Approx(1.0f, 1.5f, 0.6f));
  // The distance is exactly 5, and the bound itself does not count as near.
  EXPECT_FALSE(Approx(Vec3(0), Vec3(3, 4, 0), 5));
}

TEST(Mathfx, CurvesRunFromStartToEnd) {
  using enum TweenAnimationCurve;
  for (const auto curve : {EaseInOut, EaseOut, EaseIn, Berp, Lerp, Clerp}) {
    EXPECT_THAT(KNMathfxHelper::CurvedValue(curve, Vec2(1, 2), Vec2(3, 6), 0), IsNear(Vec2(1, 2)));
    EXPECT_THAT(KNMathfxHelper::CurvedValue(curve, Vec2(1, 2), Vec2(3, 6), 1), IsNear(Vec2(3, 6)));
  }
  // From 350 to 10 degrees the short way is 20 degrees upwards, so half of it ends at 360, which
  // is not wrapped to 0.
  EXPECT_FLOAT_EQ(KNMathfx::CLerp(350, 10, 0.5f), 360);
}

}  // namespace
}  // namespace keelson
