/*
 * Finds the graphic under a point and carries finger events to the handler that owns it. Reported
 * events wait in a queue until Dispatch, which first cancels held touches that have lost their
 * handler and then delivers the queue in order. A finger stays bound to the handler it went down
 * on, so later moves and the lifting go there wherever the finger is by then.
 */
#include "platform/canvas/touches.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/core/roster.h"

namespace platform {
namespace {

bool PassesFilters(const SceneObject& object, Vec2 position, const Camera* camera) {
  bool passes = true;
  // Once one filter refuses, the remaining ones are no longer asked.
  object.ForEachComponent<ITouchFilter>([&](auto& filter) { passes = passes && filter.IsTouchedAt(position, camera); });
  return passes;
}

// What is drawn last lies on top.
Graphic* TopmostGraphic(const SceneObject& object, Vec2 position, const Camera* camera) {
  // An inactive object or a refusing filter rules out everything below it as well.
  if (!object.IsActive() || !PassesFilters(object, position, camera)) return nullptr;
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    if (Graphic* found = TopmostGraphic(**child, position, camera)) return found;
  }
  // Its own graphic comes after the children, because they lie over it. One that is disabled or
  // lets touches through does not stop the search below it.
  auto* graphic = object.GetComponent<Graphic>();
  const bool takesTouches = graphic && graphic->IsActiveAndEnabled() && graphic->blocksTouches;
  return takesTouches && graphic->Rectangle().ContainsScreenPoint(position, camera) ? graphic : nullptr;
}

Component* HandlerAt(Vec2 position) {
  const Graphic* graphic = Touches::GraphicAt(position);
  auto* handler = graphic ? dynamic_cast<Component*>(graphic->Object().GetComponentInParent<ITouchHandler>()) : nullptr;
  // When the nearest handler is disabled the touch goes nowhere; handlers further up are not
  // tried.
  return handler && handler->IsActiveAndEnabled() ? handler : nullptr;
}

void Tell(Handle<Component> handler, void (ITouchHandler::*hook)(Vec2), Vec2 position) {
  if (handler) Guarded([&] { (dynamic_cast<ITouchHandler&>(*handler).*hook)(position); });
}

}  // namespace

Graphic* Touches::GraphicAt(Vec2 position) {
  Graphic* topmost = nullptr;
  std::pair<bool, int> topmostRank;
  Roster<Canvas>::ForEach([&](const Canvas& canvas) {
    if (canvas.IsInWorld() && !canvas.worldCamera) return;
    // Pairs compare by their first member first, so a canvas outside the world with order 0 beats
    // one in the world with order 100. At equal rank the canvas visited later wins.
    const std::pair rank(!canvas.IsInWorld(), canvas.sortingOrder);
    if (topmost && rank < topmostRank) return;
    if (Graphic* found = TopmostGraphic(canvas.Object(), position, canvas.EventCamera())) {
      topmost = found;
      topmostRank = rank;
    }
  });
  return topmost;
}

void Touches::ReviewHeld() { PerEngine<Touches>()._reviewHeld = true; }

void Touches::Queue(Event event) { PerEngine<Touches>()._queued.push_back(event); }

void Touches::EndThose(void (ITouchHandler::*hook)(Vec2), auto&& ends) {
  std::erase_if(_held, [&](const Held& held) {
    if (!ends(held)) return false;
    Tell(held.handler, hook, held.position);
    return true;
  });
}

void Touches::Dispatch() {
  auto& touches = PerEngine<Touches>();
  const bool review = std::exchange(touches._reviewHeld, false);
  touches.EndThose(&ITouchHandler::OnTouchCancel, [review](const Held& held) {
    // This is checked at every dispatch, while the costlier search for the handler below runs only
    // when a review was asked for.
    if (!held.handler || !held.handler->IsActiveAndEnabled()) return true;
    // The starting point is used, so a finger that has merely slid off its handler keeps its
    // touch.
    return review && HandlerAt(held.start) != held.handler.Get();
  });

  // Handlers may report touches while they are being told of others. After the swap those go into
  // the other vector and wait for the next dispatch, and the loop runs over a list that does not
  // grow.
  std::swap(touches._queued, touches._delivering);
  for (const Event& event : touches._delivering) touches.Deliver(event);
  touches._delivering.clear();
}

void Touches::Deliver(const Event& event) {
  const auto isThisFinger = [&](const Held& held) { return held.finger == event.finger; };
  const auto held = std::find_if(_held.begin(), _held.end(), isThisFinger);
  switch (event.phase) {
    case Phase::Down:
      EndThose(&ITouchHandler::OnTouchCancel, isThisFinger);  // its lifting was never reported
      return Press(event);
    case Phase::Move:
      if (held != _held.end()) Tell(held->handler, &ITouchHandler::OnTouchDrag, held->position = event.position);
      return;
    case Phase::Up:
      // Stored first, because EndThose passes on the position kept in the entry.
      if (held != _held.end()) held->position = event.position;
      return EndThose(&ITouchHandler::OnTouchUp, isThisFinger);
    case Phase::CancelAll:
      return EndThose(&ITouchHandler::OnTouchCancel, [](const Held&) { return true; });
  }
}

void Touches::Press(const Event& event) {
  const Handle<Component> handler = HandlerAt(event.position);
  // A second finger on a handler that is already held gets no entry, so its moves and its lifting
  // are ignored.
  if (!handler || std::ranges::any_of(_held, [&](const Held& held) { return held.handler == handler; })) return;
  _held.push_back({event.finger, event.position, event.position, handler});
  Tell(handler, &ITouchHandler::OnTouchDown, event.position);
}

}  // namespace platform
