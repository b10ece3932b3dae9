/*
 * Checks the graph tasks that connect state machines to the event, screen and scene services. Run
 * loads a small machine with two states and gives it time, after which the state's name tells
 * whether its actions ended or its condition held. A test usually starts machines that wait on a
 * condition, then causes the event through another machine or by a direct call to the service, and
 * looks at the states again.
 */
#include "framework/pools/pool_hooks.h"
#include "platform/graph/fsm_owner.h"
#include "tests/framework/application_test.h"

namespace keelson {
namespace {

class GraphTasksTest : public ApplicationTest {
 protected:
  // The root comes first, since its services must exist before a graph uses them. The screen is
  // registered under the id that the tasks below give as "menu".
  GraphTasksTest() {
    StartWith(R"({"name": "Screen"})");
    Resolve<IKNUIService>().Register(menu, Object("Screen"));
  }

  // A machine that runs the actions in the state "Before", and goes to "After" on the condition or else at their end.
  FSMOwner& Run(const std::string& actions, const std::string& condition = "") {
    // Each call loads another scene with a "Graph" of its own. The search stays within that scene,
    // so several machines can wait side by side.
    const Scene& scene = LoadObjects(
        R"({"name": "Graph", "components": [{"type": "KNGraphRunnerView"}, {"type": "KNEntity"},
          {"type": "_FSMOwnerRef", "instance": "."}, {"type": "FSMOwner", "states": [{"name": "Before", "actions": [)" +
        actions + R"(], "transitions": [{"to": "After")" + (condition.empty() ? "" : R"(, "condition": )" + condition) +
        R"(}]}, {"name": "After"}]}]})");
    RunFrames(5);
    return *scene.Find("Graph")->GetComponent<FSMOwner>();
  }

  // Adds the ending "Task" to the type. Task("ShowScreenAction", "_screen", "menu") gives {"type":
  // "ShowScreenActionTask", "_screen": {"id": "menu", "name": "menu"}}. Without a parameter the
  // subject is left out.
  static std::string Task(const std::string& type, const std::string& parameter = "", const std::string& name = "") {
    return R"({"type": ")" + type + "Task\"" + (parameter.empty() ? "" : ", \"" + parameter + "\": " + Id(name)) + "}";
  }

  const KNScreen menu{"menu", "menu"};
};

TEST_F(GraphTasksTest, EachConditionHoldsForItsOwnSubjectOnly) {
  const std::array<std::string, 5> cases[] = {
      {"BroadcastEventAction", "Event", "EventReceivedCondition", "Event", "ping"},
      {"ButtonClickAction", "Button", "ButtonClickedScreenCondition", "Button", "play"},
      {"ToggleClickAction", "Toggle", "ToggleClickedScreenCondition", "Toggle", "music"},
      {"ShowScreenAction", "_screen", "ShowScreenCondition", "_screen", "menu"},
      {"CloseScreenAction", "_screen", "CloseScreenCondition", "_screen", "menu"},
      {"LoadSceneAction", "_scene", "LoadSceneCondition", "Scene", "level"},
      {"LoadSceneAction", "_scene", "LoadedSceneCondition", "Scene", "shop"}};
  for (const auto& [action, given, condition, wanted, subject] : cases) {
    // Both machines wait before the action runs, one for another subject. Checking "Before" first
    // rules out a condition that holds without any event.
    const FSMOwner &other = Run("", Task(condition, wanted, "other")), &own = Run("", Task(condition, wanted, subject));
    EXPECT_EQ(own.CurrentStateName(), "Before") << condition;
    // The frames inside this Run also let the two waiting machines notice what happened.
    EXPECT_EQ(Run(Task(action, given, subject)).CurrentStateName(), "After") << action;
    EXPECT_EQ(own.CurrentStateName(), "After") << condition;
    EXPECT_EQ(other.CurrentStateName(), "Before") << condition;
  }
}

TEST_F(GraphTasksTest, ShownAndClosedWaitForTheScreensReport) {
  auto& ui = Resolve<IKNUIService>();
  // The request alone must not satisfy the condition; that takes the callback below, which the
  // test makes in the screen's place.
  ui.ShowScreen(menu);
  const FSMOwner& shown = Run("", Task("ScreenShownCondition", "_screen", "menu"));
  const FSMOwner& closed = Run("", Task("ScreenClosedCondition", "_screen", "menu"));
  EXPECT_EQ(shown.CurrentStateName(), "Before");
  ui.ScreenShownCallback(menu);
  RunFrames();
  EXPECT_EQ(shown.CurrentStateName(), "After");
  EXPECT_EQ(closed.CurrentStateName(), "Before");
  ui.ScreenClosedCallback(menu);
  RunFrames();
  EXPECT_EQ(closed.CurrentStateName(), "After");
}

TEST_F(GraphTasksTest, SceneActionsEndOnlyWhenTheServiceCallsBack) {
  EXPECT_EQ(Run(Task("UnloadActiveSceneAction")).CurrentStateName(), "After");
  // The shop is listed but not loaded, and the next scene is not listed at all. In both cases the
  // action does not end, so the machine stays in "Before".
  EXPECT_EQ(Run(Task("UnloadSceneAction", "_scene", "shop")).CurrentStateName(), "Before");
  EXPECT_EQ(Run(Task("LoadSceneAction", "_scene", "unlisted")).CurrentStateName(), "Before");

  // With no subject given, these conditions accept any scene.
  const FSMOwner &anyLoad = Run("", Task("LoadSceneCondition")), &anyLoaded = Run("", Task("LoadedSceneCondition"));
  Run(Task("LoadSceneAction", "_scene", "shop") + R"(, {"type": "LoadSceneActionTask", "SetActive": true, "_scene": )" +
      Id("level") + "}");
  EXPECT_EQ(Scenes::Active()->Name(), "Level");
  EXPECT_EQ(anyLoad.CurrentStateName(), "After");
  EXPECT_EQ(anyLoaded.CurrentStateName(), "After");

  // The level is the active scene by now, so the first action unloads it and the second removes
  // the shop.
  const std::string unloadBoth = Task("UnloadActiveSceneAction") + "," + Task("UnloadSceneAction", "_scene", "shop");
  EXPECT_EQ(Run(unloadBoth).CurrentStateName(), "After");
  EXPECT_FALSE(Scenes::FindByPath("level") || Scenes::FindByPath("shop"));
}

TEST_F(GraphTasksTest, APoolResetRestartsTheGraphWithoutASecondListener) {
  // The machine broadcasts the very event that it waits for, so it reaches "After" without help.
  FSMOwner& graph = Run(Task("BroadcastEventAction", "Event", "ping"), Task("EventReceivedCondition", "Event", "ping"));
  EXPECT_EQ(graph.CurrentStateName(), "After");
  graph.Object().GetComponent<IKNPoolReset>()->Reset();
  // Read without running a frame, so the reset itself has to put the machine back. A count of 2 on
  // the next line would mean that the restart had kept the old listener.
  EXPECT_EQ(graph.CurrentStateName(), "Before");
  EXPECT_EQ(Resolve<IKNEventsService>().ListenerCount(), 1u);
}

TEST_F(GraphTasksTest, ALabelNamesTheTasksSubject) {
  // The task is read from its JSON alone, since its label needs no running graph.
  const auto task =
      ActionTypes::ReadNew(Document::Parse(Task("BroadcastEventAction", "Event", "Game/Ping"), "").Root());
  EXPECT_EQ(task->Label().info, "<color=green>Broadcast</color> <color=yellow>Game/Ping</color> Event");
}

}  // namespace
}  // namespace keelson
