// The task card. It shows the current task, flips over to the next, and closes when there is none.
#pragma once

#include "framework/ui/button_view.h"
#include "framework/ui/kn_screen_view.h"
#include "game/services/task_service.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"

namespace sandbar {

class TaskElementView : public KNView {
 protected:
  KNInject<TaskService> _taskService{this};
};

// The pop-up refreshes these three, and only while there is a task.
class TaskIconElemetView final : public TaskElementView {
 public:
  Handle<Image> iconImage;
  FIELDS(iconImage)

  void UpdateView() { iconImage->sprite = _taskService->GetIcon(); }
};

class TaskTitleElementView final : public TaskElementView {
 public:
  Handle<Text> text;
  FIELDS(text)

  void UpdateView() { text->SetText(_taskService->GetTitle()); }
};

class TaskValueElementView final : public TaskElementView {
 public:
  Handle<Text> valueText;
  Handle<Slider> valueSlider;
  FIELDS(valueText, valueSlider)

  void UpdateView();
};

class TaskPopupView final : public PopUpView {
 public:
  KNScreen targetScreen;
  Handle<RectTransform> taskBackground;  // the part that flips
  Handle<TaskIconElemetView> taskIconElemetView;
  Handle<TaskTitleElementView> taskTitleElementView;
  Handle<TaskValueElementView> taskValueElementView;
  FIELDS_AFTER(PopUpView, targetScreen, taskBackground, taskIconElemetView, taskTitleElementView, taskValueElementView)

  using PopUpView::ShowScreen;

 private:
  void PostInit() override;
  void ShowScreen(KNScreen screen);
  void OnTaskChange();
  void OnTaskUpdate();
  void TaskChange();
  void UpdateViews();

  KNInject<TaskService> _taskService{this};
  KNInject<IKNUIService> _uiService{this};
  KNInject<IKNEventsService> _eventsService{this};
};

// An element that refreshes itself, when its screen is shown and when the task changes.
class SelfUpdatingTaskElementView : public TaskElementView {
 public:
  KNScreen targetScreen;
  FIELDS(targetScreen)

 protected:
  void Subscribe();
  virtual void UpdateView() = 0;
  virtual void ShowNoTask() { _uiService->CloseScreen(targetScreen); }

 private:
  void ShowScreen(KNScreen screen);
  void TaskChange();

  KNInject<IKNUIService> _uiService{this};
};

class TaskDescriptionElementView final : public SelfUpdatingTaskElementView {
 public:
  Handle<Text> text;
  FIELDS_AFTER(SelfUpdatingTaskElementView, text)

 private:
  void PostInit() override { Subscribe(); }
  void UpdateView() override { text->SetText(_taskService->GetDescription()); }
};

// How many tasks of the level are done.
class TaskProgressElementView final : public SelfUpdatingTaskElementView {
 public:
  Handle<Slider> taskSlider;
  Handle<Text> taskText;
  FIELDS_AFTER(SelfUpdatingTaskElementView, taskSlider, taskText)

 private:
  void Init() override { Subscribe(); }
  void UpdateView() override { UpdateSoon(); }
  void ShowNoTask() override { taskSlider->Object().SetActive(false); }
  Async UpdateSoon();
};

// Claims the reward of a task that is complete and yet still current. Ordinarily the task list has done so first.
class TaskRewardElementView final : public SelfUpdatingTaskElementView {
 public:
  Handle<RectTransform> taskBackground;
  FIELDS_AFTER(SelfUpdatingTaskElementView, taskBackground)

 private:
  void PostInit() override;
  void UpdateView() override { TaskComplete(); }
  void TaskComplete();

  KNInject<IKNEventsService> _eventsService{this};
};

class TaskRewardButtonView final : public ButtonView {
  void ButtonClick() override;

  KNInject<TaskService> _taskService{this};
};

class TaskCameraFocusButtonView final : public ButtonView {
 public:
  KNEvent cameraFocusEvent;
  FIELDS_AFTER(ButtonView, cameraFocusEvent)

 private:
  void ButtonClick() override;

  KNInject<IKNEventsService> _eventsService{this};
  KNInject<TaskService> _taskService{this};
};

}  // namespace sandbar
