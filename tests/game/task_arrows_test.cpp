/*
 * Checks where the guiding arrows lead for each kind of task, and which of the two arrows is
 * shown. A test writes a list of one task, opens a yard of bare objects around the player and runs
 * frames, so that the arrow systems pick a target. The result is read back from the entity packed
 * in ArrowsController and from whether the arrow objects are active.
 */
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/jet_ski/components.h"
#include "game/presentation/guidance/systems.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

// Doubled braces come out of fmt as single ones, and the comma is added only when there are extra
// fields. TaskOf("RentTask") gives {"type": "RentTask", "needArrowTargeting": true, "targetValue":
// 1}, so a single matching event completes it.
std::string TaskOf(const std::string& kind, const std::string& fields = "") {
  return fmt::format(R"({{"type": "{}", "needArrowTargeting": true, "targetValue": 1{}{}}})", kind,
                     fields.empty() ? "" : ",", fields);
}

// The component type gets a leading underscore: "PayZone" with the key "Workers/Porter" becomes a
// "_PayZone" whose knTag is <Workers/Porter>.
std::string Keyed(const std::string& name, float x, const std::string& type, const std::string& key) {
  return Thing(name, {x, 0, 0}, fmt::format(R"({{"type": "_{}", "knTag": <{}>}})", type, key));
}

// The tag is given without its "Stack/" prefix. Several piles may share one, as the three Stock
// piles do, and then distance has to decide between them.
std::string Pile(const std::string& name, float x, const std::string& tag) {
  return Thing(name, {x, 0, 0}, StackOf(9) + "," + Tagged("Stack/" + tag));
}

// Everything lies out of sight, to the east.
const std::string kYard = fmt::format(
    "{}",
    fmt::join(
        std::vector{
            Thing("Arrows", {}, R"({"type": "_ArrowsController", "directionArrow": "Direction", "pointArrow": "Point",
      "directionArrowOffset": 2})",
                  R"({"name": "Direction"}, {"name": "Point"})"),
            Keyed("Bar", 30, "Building", "Buildings/Bar"), Keyed("Gym", 31, "Building", "Buildings/Upgrade Player"),
            Keyed("Staff Hut", 32, "Building", "Buildings/Upgrade Workers"),
            Keyed("Rack", 33, "Building", "Buildings/Surfboard Generator"),
            Keyed("Bar Zone", 34, "PayZone", "Buildings/Bar"), Keyed("Porter Zone", 35, "PayZone", "Workers/Porter"),
            Pile("Takings", 36, "Main Issue Zone Cash"), Pile("Far Stock", 50, "Bar Issue Zone"),
            Pile("Stock", 37, "Bar Issue Zone"), Pile("Farther Stock", 51, "Bar Issue Zone"),
            Thing("Clean Room", {38, 0, 0}, Tagged("Items/Trash")),
            Thing("Dirty Room", {39, 0, 0}, Tagged("Items/Trash")),
            Thing("Clean Jet Ski", {40, 0, 0}, Tagged("Items/Trash")),
            Thing("Dirty Jet Ski", {41, 0, 0}, Tagged("Items/Trash"))},
        ","));

// These tasks are shared by the test of targets and the test of prices, so a changed tag or level
// affects both.
const std::string kBuyBar = TaskOf("UnlockBuildingTask", R"("targetAreaTag": <Buildings/Bar>)");
const std::string kHirePorter = TaskOf("UnlockWorkerTask", R"("targetWorkerTag": <Workers/Porter>)");
const std::string kEmploy = TaskOf("UnlockEmployeeTask", R"("targetParameterValue": 1)");
const std::string kUpgrade =
    TaskOf("UpgradePlayerParameterTask",
           R"("targetParameterTag": <Upgrade Parameters/Move Speed>, "targetParameterLevel": 1)");
const std::string kFetch = TaskOf("TakeObjectsFromGeneratorTask", R"("targetItemTag": <Items/Surfboard>,
    "targetGeneratorTag": <Buildings/Surfboard Generator>, "targetStackTag": <Stack/Bar Issue Zone>)");

class TaskArrowsTest : public YardTest {
 protected:
  // The task list is written before the yard opens, so that the game finds it when it starts.
  void OpenOn(const std::string& task) {
    WriteTasks({task});
    Open(kYard);
  }

  // With no target, or one that no longer exists, Unpack gives an entity that tests false. The
  // word "nothing" then makes a failed comparison readable.
  static std::string Target() {
    const Entity target = TheWorld().Unpack(EntityOf("Arrows").Get<ArrowsController>().currentTargetPackedEntity);
    return target ? ObjectOf(target).Name() : "nothing";
  }
  static bool IsShown(const std::string& arrow) { return Object(arrow).IsActive(); }
};

TEST_F(TaskArrowsTest, EachKindOfTaskLeadsToTheNearestThingThatItIsAbout) {
  const std::pair<std::string, std::string> cases[] = {
      {TaskOf("CollectItemTask", R"("targetItemTag": <Items/Cash>)"), "Resting Cash"},
      {TaskOf("DropResourcesToStackTask", R"("targetStackTag": <Stack/Bar Issue Zone>)"), "Stock"},
      {TaskOf("CollectItemsFromStackTask", R"("targetStackTag": <Stack/Main Issue Zone Cash>)"), "Takings"},
      {TaskOf("IssueItemTask", R"("targetIssueZoneTag": <Buildings/Bar>)"), "Bar"},
      {TaskOf("RentTask", R"("targetIssueZoneTag": <Buildings/Bar>)"), "Bar"},
      {TaskOf("CleanChangingRoomTask"), "Dirty Room"},
      {TaskOf("CleanJetSkiTask"), "Dirty Jet Ski"},
      {kBuyBar, "Bar Zone"},
      {kHirePorter, "Porter Zone"},
      {kUpgrade, "Gym"},
      {kEmploy, "Staff Hut"},
      {kFetch, "Rack"}};
  for (const auto& [task, target] : cases) {
    OpenOn(task);
    // A surfboard lies loose while the fetch task is expected to lead to the Rack, so the
    // generator must win over the item itself.
    Spawn(KNPrototypes::Items__Surfboard);
    // This cash goes into the pile at x 36, nearer than the loose cash at 60. The collecting task
    // must still choose the loose one.
    SendToStack(Spawn(KNPrototypes::Items__Cash), EntityOf("Takings"));
    ObjectOf(Spawn(KNPrototypes::Items__Cash, {60, 0, 0})).SetName("Resting Cash");
    RunFrames();
    // These facilities are too bare for their own systems, so only the search runs from here on.
    for (const std::string state : {"Clean", "Dirty"}) {
      EntityOf(state + " Room").Add<ChangingRoom>();
      EntityOf(state + " Jet Ski").Add<JetSki>();
    }
    // The clean room and jet ski stand one unit nearer than the dirty ones, 38 against 39 and 40
    // against 41, so a search by distance alone would fail.
    for (const char* name : {"Dirty Room", "Dirty Jet Ski"}) EntityOf(name).Add<Dirty>();
    GroupOf<FindArrowsTargetSystem>()->Run();
    EXPECT_EQ(Target(), target) << task;
  }
}

TEST_F(TaskArrowsTest, WithSomethingInHandAFetchLeadsToItsStackAndOfEqualOnesToTheLater) {
  OpenOn(kFetch);
  Give(ThePlayer(), KNPrototypes::Items__Surfboard, 1);
  EXPECT_EQ(Target(), "Stock");
  // Stock at 37 wins at first over the piles at 50 and 51. Now two piles lie at the same distance,
  // and the one listed later in the yard must be taken.
  Object("Farther Stock").SetPosition(Object("Stock").Position());
  RunFrames();
  EXPECT_EQ(Target(), "Farther Stock");
}

TEST_F(TaskArrowsTest, TheDirectionArrowWaitsUntilTheTargetCanBeAfforded) {
  // The second number is what is still owed when the cash is counted. For the bar that is 60 after
  // the 40 paid below, out of a price of 100.
  const std::pair<std::string, int> cases[] = {{kBuyBar, 60}, {kHirePorter, 30}, {kUpgrade, 50}, {kEmploy, 10}};
  for (const auto& [task, owed] : cases) {
    // Cash and payments are saved, so what one case leaves behind would alter the sum that the
    // next one owes.
    Preferences::DeleteAll();
    Preferences::Flush();
    OpenOn(task);
    The<BuildingsService>().Pay(KNTags::Buildings__Bar, KNTags::Items__Cash, 40);
    // One coin short comes first: with 59 of 60 the arrow stays hidden, and the last coin brings
    // it out.
    The<ItemService>().Add(KNTags::Items__Cash, owed - 1);
    RunFrames();
    EXPECT_FALSE(IsShown("Direction")) << task;
    The<ItemService>().Add(KNTags::Items__Cash, 1);
    RunFrames();
    EXPECT_TRUE(IsShown("Direction")) << task;
  }
}

TEST_F(TaskArrowsTest, OneArrowPointsTheWayUntilTheOtherCanHoverOverTheTarget) {
  OpenOn(TaskOf("RentTask", R"("targetIssueZoneTag": <Buildings/Bar>)"));
  EXPECT_TRUE(IsShown("Direction") && !IsShown("Point"));
  // The bar lies due east at x 30, and the yard sets directionArrowOffset to 2, so the arrow
  // stands two units from the origin on that side.
  EXPECT_THAT(Object("Direction").Position(), IsNear(Vec3(2, 0, 0), 0.05f));
  EXPECT_THAT(Object("Direction").Forward(), IsNear(kRight, 0.01f));

  // Ten units behind the camera. A perspective projection can place such a point within the
  // screen's bounds, so being on screen needs a check of depth as well.
  Object("Bar").SetPosition(Object("Camera").Position() - Object("Camera").Forward() * 10.0f);
  RunFrames();
  EXPECT_TRUE(IsShown("Direction") && !IsShown("Point")) << "behind the camera is out of sight";

  Object("Bar").SetPosition({2, 0, 3});
  RunFrames();
  EXPECT_TRUE(IsShown("Point") && !IsShown("Direction"));
  EXPECT_EQ(Object("Point").Position(), Object("Bar").Position());

  Broadcast(KNEvents::Game__Rent_Completed, KNTags::Buildings__Bar);
  RunFrames();
  EXPECT_FALSE(IsShown("Point") || IsShown("Direction")) << "the list is finished";
}

TEST_F(TaskArrowsTest, ATaskThatWantsNoArrowsGetsNone) {
  // Written out by hand because TaskOf always asks for arrows. The bar is at x 30 again, where the
  // direction arrow would otherwise show.
  OpenOn(R"({"type": "RentTask", "targetValue": 1, "targetIssueZoneTag": <Buildings/Bar>})");
  EXPECT_FALSE(IsShown("Point") || IsShown("Direction"));
}

}  // namespace
}  // namespace sandbar
