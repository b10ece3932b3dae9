/*
 * Shows wallet counts as text, and flies reward icons into a counter. Showing a screen subscribes
 * its counters to the wallet's updates and refreshes them at once, and closing it unsubscribes
 * them. Every refresh goes through UpdateView, which reads the count from ItemService itself, so a
 * caller needs to pass only the tag. A landing icon ends in the same method.
 */
#include "game/presentation/views/wallet_views.h"

#include "platform/canvas/canvas_tweens.h"
#include "platform/core/random.h"

namespace sandbar {
namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kIconStartScale = 0.3f;
constexpr float kIconGrowSeconds = 0.15f;

// Takes the vector as a range, x the least and y the most, and not as a point. Fly draws twice
// from spawnBounds, so {20, 60} might give an offset of (35, 50).
float RandomWithin(Vec2 bounds) { return Random::Range(bounds.x, bounds.y); }

}  // namespace

// No screen reports that it has finished showing or closing, so the counter goes by the requests.
void ItemElementView::Init() {
  _uiService->OnShowScreen.Add(this, &ItemElementView::OnShowScreen);
  _uiService->OnCloseScreen.Add(this, &ItemElementView::OnCloseScreen);
}

void ItemElementView::OnShowScreen(KNScreen shown) {
  if (shown != screen) return;
  // Removing first keeps a single subscription, so one wallet update does not start the roll
  // twice.
  OnCloseScreen(screen);  // it may be shown again without having been closed
  _itemService->OnItemUpdate.Add(this, &ItemElementView::UpdateView);
  UpdateView(itemTag);
}

void ItemElementView::OnCloseScreen(KNScreen closed) {
  if (closed == screen) _itemService->OnItemUpdate.Remove(this, &ItemElementView::UpdateView);
}

void ItemElementView::UpdateView(KNTag tag, int) {
  if (tag != itemTag) return;
  // Without this, a roll still under way would go on writing its own number over the new one.
  Tweens::Kill(*itemText);
  CanvasTweens::ScrambleNumber(*itemText, _itemService->Get(itemTag), kRollSeconds).OnUpdate([view = Handle(this)] {
    if (view) view->StretchContainer();
  });
}

void ItemElementView::StretchContainer() {
  if (!canStretchContainer) return;
  const RectTransform& text = itemText->Rectangle();
  // The offsets are the text's margins inside the container, the right one negative. A preferred
  // width of 120 with offsets 40 and -10 gives 120 + 40 + 10 = 170.
  const float width = itemText->PreferredWidth() + text.OffsetMin().x - text.OffsetMax().x;
  cashContainer->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void FlowEffectItemElementView::ShowFlowEffect(TaskRewards rewards) {
  for (const TaskRewardData& reward : rewards) {
    if (reward.resourceType != itemTag) continue;
    // There are at most as many flights as icons, however large the reward: 50 coins with 8 icons
    // make 8 flights. A count of zero makes none.
    const int count = std::min(static_cast<int>(effectElements.size()), reward.resourceCount);
    for (int i = 0; i < count; ++i) Fly(*effectElements[i]);
  }
}

void FlowEffectItemElementView::Fly(Image& element) {
  SceneObject& icon = element.Object();
  Tweens::Kill(icon);  // the flight of an earlier reward would hide it halfway
  // The last flight left the icon at the counter, so it goes back to its anchor before the random
  // offset is taken from there.
  element.Rectangle().SetAnchoredPosition(Vec2(0));
  const Vec2 offset{RandomWithin(spawnBounds), RandomWithin(spawnBounds)};
  icon.SetPosition(Vec3(Vec2(icon.Position()) - offset, 0));
  icon.SetLocalScale(Vec3(kIconStartScale));
  icon.SetActive(true);

  Tweens::Scale(icon, Vec3(1), kIconGrowSeconds);
  Tweens::Move(icon, itemImage->Object().Position(), RandomWithin(animationTimeBounds))
      .SetEase(ease)
      .SetDelay(moveDelay)
      .OnComplete([&icon, view = Handle(this)] {
        icon.SetActive(false);
        if (view) view->UpdateView(view->itemTag);
      });
}

}  // namespace sandbar
