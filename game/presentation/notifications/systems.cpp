/*
 * Gives a requesting character a bubble entity and ties the two together with
 * RequestedNotification. Spawning adds that link, and its filter passes over requesters that
 * already have one. The other systems follow the link to refill, move or remove the bubble. Once
 * the link is gone, a request that remains can spawn a new bubble of its own kind.
 */
#include "game/presentation/notifications/systems.h"

namespace sandbar {

void FillBubble(Entity bubble, const RequestTextNotification& request) {
  // The parts are missing when the request has changed kind while the old bubble is still up. It
  // is then left as it is.
  if (const auto* parts = bubble.Find<TextNotification>()) parts->notificationText->SetText(request.notificationText);
}

void FillBubble(Entity bubble, const RequestCounterNotification& request) {
  const auto* parts = bubble.Find<CounterNotification>();
  if (!parts) return;
  parts->counterIcon->sprite = request.counterIcon;
  parts->counterText->SetNumber(request.counter);
}

void FillBubble(Entity bubble, const RequestEmojiNotification& request) {
  const auto* parts = bubble.Find<EmojiNotification>();
  if (!parts) return;
  parts->cryEmoji->Object().SetActive(request.cryEmoji);
  parts->angryEmoji->Object().SetActive(!request.cryEmoji);
}

template <class Request>
void SpawnNotificationSystem::SpawnBubbles(World& world, KNPrototype prototype, float spatialBlend) const {
  for (auto [requester, request] : Filter<Request, Without<RequestedNotification>>(world)) {
    const Entity bubble = _spawner.TrySpawn(prototype, {PositionOf(requester), Quat()});
    // No link is added when the spawn fails, so the requester still passes the filter and is tried
    // again on the next tick.
    if (!bubble) continue;
    requester.template Add<RequestedNotification>(bubble);
    FillBubble(bubble, request);
    _audio->PlaySound(KNTags::SFX__Bubble_Money, false, &TransformOf(requester), spatialBlend);
  }
}

void SpawnNotificationSystem::Tick(SystemGroup& systems) {
  // The order matters for a character with several requests: the first bubble to spawn adds the
  // link, which keeps the later calls from adding another.
  SpawnBubbles<RequestTextNotification>(systems.GetWorld(), KNPrototypes::Others__Text_Notification, 0);
  SpawnBubbles<RequestCounterNotification>(systems.GetWorld(), KNPrototypes::Others__Counter_Notification, 0);
  SpawnBubbles<RequestEmojiNotification>(systems.GetWorld(), KNPrototypes::Others__Emoji_Notification, 1);
}

void UpdateNotificationTransformSystem::Tick(SystemGroup&) {
  constexpr float kOverHead = 3;
  for (auto [requester, shown] : _requesters) {
    const Entity bubble = FindLinked(requester, shown.spawnedNotificationPackedEntity);
    if (!bubble) continue;
    TransformOf(bubble).SetPosition(PositionOf(requester) + kUp * kOverHead);
    // With no camera rig the bubble still moves but keeps its last rotation.
    if (const Entity rig = _rigs.First()) TransformOf(bubble).SetRotation(ParallelToView(rig));
  }
}

void DespawnNotificationSystem::Tick(SystemGroup&) {
  for (auto [requester, shown] : _requesters) {
    const Entity bubble = FindLinked(requester, shown.spawnedNotificationPackedEntity);
    if (!bubble) continue;
    const bool counter = requester.Has<RequestCounterNotification>(), emoji = requester.Has<RequestEmojiNotification>();
    // The filter has already left out characters with a text request, so having neither of these
    // two means that nothing is asked for. A counter request whose bubble is an emoji one is
    // caught by the second test.
    const bool unwanted = (!counter && !emoji) || (counter && !bubble.Has<CounterNotification>()) ||
                          (emoji && !bubble.Has<EmojiNotification>());
    // The link goes only if the despawn succeeds; otherwise it stays, so that the next tick can
    // find the bubble and try again.
    if (unwanted && _spawner.Despawn(bubble)) requester.Remove<RequestedNotification>();
  }
}

}  // namespace sandbar
