/*
 * Runs state machines and behaviour trees described in JSON and checks them by the lines they log.
 * The tests steer a graph through the Calls signal: Say tasks wait for a word to end, and Heard
 * conditions pass when theirs arrives. Start loads and starts a graph, and SaidAfter sends one
 * word, runs frames and hands over what was logged since the last time.
 */
#include "platform/core/log.h"
#include "platform/core/signal.h"
#include "platform/graph/behaviour_tree_owner.h"
#include "platform/graph/fsm_owner.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Signal<std::string>& Calls() { return PerEngine<Signal<std::string>>(); }

// Logs its text. It ends at once, or else when `until` is called.
struct Say : ActionTask {
  GraphParameter<std::string> text;
  std::string until;
  FIELDS(text, until)

  void OnInit() override {
    // Subscribes once at setup, so calls arrive even while the action is not running.
    Calls().Add(this, [this](std::string call) {
      if (call == until) EndAction();
    });
  }
  void OnExecute() override {
    // Logged before the special words act, so that a throw or a restart still leaves its trace.
    Log::Info(text.Value());
    if (text.Value() == "throw") throw std::runtime_error("in an action");
    // EndAction below still runs after the restart. The graph must not take this late end as leave
    // to go on with the old list.
    if (text.Value() == "restart") Object().GetComponent<GraphOwner>()->RestartBehaviour();
    if (until.empty()) EndAction();
  }
};

// Polling never succeeds, as OnCheck returns false. The condition passes solely through
// YieldReturn at the moment of the call, so a call that comes while nobody watches is lost.
struct Heard : ConditionTask {
  std::string call;
  FIELDS(call)

  void OnInit() override {
    Calls().Add(this, [this](std::string heard) {
      if (heard == call) YieldReturn(true);
    });
  }
  bool OnCheck() override { return false; }
};

class GraphTest : public EngineTest {
 protected:
  GraphTest() {
    ActionTypes::Add<Say>();
    ConditionTypes::Add<Heard>();
  }

  GraphOwner& Start(const std::string& owner) {
    LoadObjects(R"({"name": "Graph", "components": [)" + owner + "]}");
    // Asks for the base class, so the same helper serves both kinds of owner.
    auto& graph = ComponentOn<GraphOwner>("Graph");
    graph.StartBehaviour();
    return graph;
  }

  std::vector<std::string> SaidAfter(const std::string& call) {
    Calls()(call);
    // Several frames give the graph time to end an action, follow a transition and start what
    // comes next.
    RunFrames(3);
    // Empties the log as it returns it, so each expectation covers one step.
    return std::exchange(logged, {});
  }
};

TEST_F(GraphTest, AMachineFollowsItsTransitionsAndIgnoresYieldsThatItWasNotWatchingFor) {
  GraphOwner& graph = Start(R"({"type": "FSMOwner", "variables": {"word": "two"}, "states": [
    {"name": "A", "actions": [{"type": "Say", "text": "one", "until": "go"}, {"type": "Say", "text": {"variable": "word"}}],
     "transitions": [{"to": "B"}]},
    {"name": "B", "transitions": [{"to": "C", "condition": {"type": "Heard", "call": "next"}}]},
    {"name": "C", "actions": [{"type": "Say", "text": "three"}]}],
    "anyState": [{"to": "A", "condition": {"type": "Heard", "call": "again"}}]})");
  // B is not the current state yet, so its "next" is dropped and must not carry the machine on
  // later. "one" is from the start of A.
  EXPECT_THAT(SaidAfter("next"), ElementsAre("one"));
  EXPECT_THAT(SaidAfter("go"), ElementsAre("two"));
  EXPECT_THAT(SaidAfter("next"), ElementsAre("three"));
  EXPECT_THAT(SaidAfter("again"), ElementsAre("one"));
  // A transition from any state may lead to the state the machine is already in, which then starts
  // anew.
  EXPECT_THAT(SaidAfter("again"), ElementsAre("one"));
  // The text is looked up when the action runs, so a change made after loading is heard.
  graph.Variables().Set<std::string>("word", "deux");
  EXPECT_THAT(SaidAfter("go"), ElementsAre("deux"));

  graph.StopBehaviour();
  EXPECT_THAT(SaidAfter("again"), ElementsAre());
  graph.StartBehaviour();
  // No frame has run since the start, so this "go" does not end the first action, and A is left
  // waiting after "one".
  EXPECT_THAT(SaidAfter("go"), ElementsAre("one"));
}

TEST_F(GraphTest, AnActionThatThrowsOrRestartsTheGraphCutsItsListShort) {
  Start(R"({"type": "FSMOwner", "states": [
    {"name": "A", "actions": [{"type": "Say", "text": "throw"}, {"type": "Say", "text": "no"}], "transitions": [{"to": "B"}]},
    {"name": "B", "actions": [{"type": "Say", "text": "restart"}, {"type": "Say", "text": "no"}]}]})");
  RunFrames(2);
  // A throw ends the list of A but not the machine, which moves on to B, and B restarts it at A.
  // Each round gives one error, and the "no" that follows is never reached.
  EXPECT_THAT(logged, ElementsAre("throw", "restart", "throw", "restart"));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(GraphTest, ATreeResumesItsRunningBranchAndDropsYieldsMeanwhile) {
  Start(R"({"type": "BehaviourTreeOwner", "root": {"selector": [
    {"sequence": [{"condition": {"type": "Heard", "call": "a"}}, {"action": {"type": "Say", "text": "a", "until": "go"}},
                  {"action": {"type": "Say", "text": "a done"}}]},
    {"sequence": [{"condition": {"type": "Heard", "call": "b"}}, {"action": {"type": "Say", "text": "b"}}]}]}})");
  EXPECT_THAT(SaidAfter("a"), ElementsAre("a"));
  // The first branch is still running and the condition of the second is not being watched. Were
  // the call remembered, "b" would turn up after "a done".
  EXPECT_THAT(SaidAfter("b"), ElementsAre());
  EXPECT_THAT(SaidAfter("go"), ElementsAre("a done"));
  EXPECT_THAT(SaidAfter("b"), ElementsAre("b"));
}

TEST_F(GraphTest, ATreeThatDoesNotRepeatStopsWithItsResult) {
  GraphOwner& graph =
      Start(R"({"type": "BehaviourTreeOwner", "repeat": false, "root": {"condition": {"type": "Heard"}}})");
  RunFrames();
  // Heard fails when polled, and without repetition the tree keeps that result instead of starting
  // over.
  EXPECT_EQ(graph.Status(), TaskStatus::Failure);
}

TEST_F(GraphTest, BrokenGraphsFailToLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("FSMOwner")", "a state to start in"},
      {R"("FSMOwner", "states": [{"name": "A", "transitions": [{"to": "B"}]}])", "no state called \"B\""},
      {R"("FSMOwner", "states": [{"name": "A"}], "anyState": [{"to": "A"}])", "needs a condition"},
      {R"("FSMOwner", "states": [{"actions": [{"type": "Say", "text": {"variable": "x"}}]}])", "no variable"},
      {R"("BehaviourTreeOwner", "root": {"sequence": [{}]})", "a node is one"}};
  for (const auto& [owner, problem] : cases) {
    EXPECT_THAT([&] { Start(R"({"type": )" + owner + "}"); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    // Each case begins with a fresh engine, so that nothing from the failed load reaches the next
    // one.
    RestartEngine();
  }
}

}  // namespace
}  // namespace platform
