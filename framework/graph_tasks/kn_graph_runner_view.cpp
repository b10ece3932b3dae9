/*
 * Starts the object's graphs once the view is injected and stops them when it is destroyed, with
 * state machines before behaviour trees both times.
 */
#include "framework/graph_tasks/kn_graph_runner_view.h"

#include "platform/graph/behaviour_tree_owner.h"
#include "platform/graph/fsm_owner.h"

namespace keelson {
namespace {

void ForEachGraph(const SceneObject& object, void (*visit)(GraphOwner&)) {
  object.ForEachComponent<FSMOwner>(visit);
  object.ForEachComponent<BehaviourTreeOwner>(visit);
}

}  // namespace

void KNGraphRunnerView::AfterRead(const Reader& reader) const {
  // Of two such views on one object, GetComponent can match only one, so the other fails the read.
  if (Object().GetComponent<KNGraphRunnerView>() != this) reader.Fail("an object takes only one");
}

void KNGraphRunnerView::Init() {
  ForEachGraph(Object(), [](GraphOwner& graph) { graph.StartBehaviour(); });
}

void KNGraphRunnerView::OnDestroyed() {
  ForEachGraph(Object(), [](GraphOwner& graph) { graph.StopBehaviour(true); });
}

}  // namespace keelson
