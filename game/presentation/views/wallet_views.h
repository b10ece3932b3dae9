#pragma once

#include "framework/core/kn_view.h"
#include "framework/ui/kn_ui_service.h"
#include "game/services/item_service.h"
#include "game/services/task_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/tween/ease.h"

namespace sandbar {

// The count of one wallet item. It rolls to each new number, for as long as its screen is shown.
class ItemElementView : public KNView {
 public:
  KNScreen screen;
  KNTag itemTag;
  Handle<Text> itemText;
  Handle<Image> itemImage;
  bool canStretchContainer = false;
  Handle<RectTransform> cashContainer;  // the text is stretched in it, and it grows with the text
  FIELDS(screen, itemTag, itemText, itemImage, canStretchContainer, cashContainer)

  // The count comes from the wallet, and not from `value`.
  void UpdateView(KNTag tag, int value = 0);

 protected:
  void Init() override;

 private:
  void OnShowScreen(KNScreen shown);
  void OnCloseScreen(KNScreen closed);
  void StretchContainer();

  KNInject<IKNUIService> _uiService{this};
  KNInject<ItemService> _itemService{this};
};

// A counter into which a task's reward flies. The wallet has been credited by then.
class FlowEffectItemElementView final : public ItemElementView {
 public:
  std::vector<Handle<Image>> effectElements;
  Vec2 spawnBounds{0};          // the least and the most pixels that an icon starts down and to the left
  Vec2 animationTimeBounds{0};  // the shortest and the longest flight, in seconds
  Ease ease = Ease::OutQuad;
  float moveDelay = 0;  // seconds
  FIELDS_AFTER(ItemElementView, effectElements, spawnBounds, animationTimeBounds, ease, moveDelay)

  void ShowFlowEffect(TaskRewards rewards);

 private:
  void PostInit() override { _taskService->OnTaskReward.Add(this, &FlowEffectItemElementView::ShowFlowEffect); }
  void Fly(Image& element);

  KNInject<TaskService> _taskService{this};
};

}  // namespace sandbar
