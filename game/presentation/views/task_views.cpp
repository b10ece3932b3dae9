/*
 * Keeps the parts of the task card in step with the task service, and closes or hides them when
 * there is no task. Showing the pop-up redraws it at once, while a change of task goes through
 * Flip, which redraws it when its face cannot be seen. The self-updating elements use one handler
 * for both occasions. Rewards are granted only after HasRewardToClaim agrees, whether a click or
 * the service's event asks for them.
 */
#include "game/presentation/views/task_views.h"

#include <fmt/format.h>

#include "game/data/generated/vocabulary.h"
#include "platform/tween/tween.h"

namespace sandbar {
namespace {

constexpr float kFocusSeconds = 1.5f;
constexpr float kFlipStepSeconds = 0.2f;
constexpr int kProgressDelayFrames = 5;
// A quarter turn about the x axis leaves the card with no visible face, so its contents can change
// unseen.
const Vec3 kEdgeOn{90, 0, 0};

bool HasRewardToClaim(const TaskService& tasks) { return tasks.HasTask() && tasks.HasReward() && tasks.IsComplete(); }

void FocusCamera(const TaskService& tasks, IKNEventsService& events, KNEvent focusEvent) {
  if (tasks.HasTask()) events.Broadcast(focusEvent, tasks.GetTargetTag(), kFocusSeconds);
}

// Turns the card edge-on and back. The list may have ended by the time that either callback runs.
void Flip(KNView& view, SceneObject& card, TaskService& tasks, IKNEventsService& events, Tween::Function whileEdgeOn) {
  // The whole flip takes 0.6 seconds: 0.2 to turn away, 0.2 of pause after the swap and 0.2 to
  // turn back. Both services are captured by reference and must outlive the sequence.
  Tweens::NewSequence(view)
      .AppendCallback([&tasks, &events] {
        if (tasks.HasTask() && tasks.NeedAutofocusCamera())
          FocusCamera(tasks, events, KNEvents::Game__Focus_Camera_Target);
      })
      .Append(Tweens::Rotate(card, kEdgeOn, kFlipStepSeconds))
      .AppendCallback(std::move(whileEdgeOn))
      .AppendInterval(kFlipStepSeconds)
      .Append(Tweens::Rotate(card, Vec3(0), kFlipStepSeconds));
}

}  // namespace

void TaskValueElementView::UpdateView() {
  const float current = _taskService->GetCurrentValue(), target = _taskService->GetTargetValue();
  valueText->SetText(fmt::format("{}/{}", current, target));
  valueSlider->SetValue(Progress(current, target));
}

void TaskPopupView::PostInit() {
  // The lambda picks the ShowScreen that takes a screen. The base's method of that name is visible
  // here too, so a bare member pointer would be ambiguous.
  _uiService->OnShowScreen.Add(this, [this](KNScreen screen) { ShowScreen(screen); });
  _taskService->OnTaskChange.Add(this, &TaskPopupView::OnTaskChange);
  _taskService->OnTaskUpdate.Add(this, &TaskPopupView::OnTaskUpdate);
}

void TaskPopupView::ShowScreen(KNScreen screen) {
  // The event reports other screens as well. If this one is opened with no task to show, it closes
  // itself again.
  if (screen == targetScreen) _taskService->HasTask() ? UpdateViews() : _uiService->CloseScreen(targetScreen);
}

void TaskPopupView::OnTaskChange() { _taskService->HasTask() ? TaskChange() : _uiService->CloseScreen(targetScreen); }

void TaskPopupView::OnTaskUpdate() {
  // An update within the same task touches just the value, so the icon and title stay and the card
  // does not flip.
  if (_taskService->HasTask()) taskValueElementView->UpdateView();
}

void TaskPopupView::TaskChange() {
  Flip(*this, taskBackground->Object(), *_taskService, *_eventsService, [this] { UpdateViews(); });
}

void TaskPopupView::UpdateViews() {
  // Checked again because a flip calls this 0.2 seconds after it starts, when the task may be
  // gone.
  if (!_taskService->HasTask()) return;
  taskIconElemetView->UpdateView();
  taskTitleElementView->UpdateView();
  taskValueElementView->UpdateView();
}

// Subclasses call this from their own set-up hook; without it neither event would reach the
// element.
void SelfUpdatingTaskElementView::Subscribe() {
  _uiService->OnShowScreen.Add(this, &SelfUpdatingTaskElementView::ShowScreen);
  _taskService->OnTaskChange.Add(this, &SelfUpdatingTaskElementView::TaskChange);
}

void SelfUpdatingTaskElementView::ShowScreen(KNScreen screen) {
  if (screen == targetScreen) TaskChange();
}

void SelfUpdatingTaskElementView::TaskChange() { _taskService->HasTask() ? UpdateView() : ShowNoTask(); }

Async TaskProgressElementView::UpdateSoon() {
  // The values are read after the wait, not before it, and the task is checked again because it
  // may have ended meanwhile. Two tasks done out of five give "2/5" and a slider at 2 of 5.
  co_await WaitFrames(kProgressDelayFrames);
  if (!_taskService->HasTask()) co_return;
  const int done = _taskService->GetCurrentTaskIndex().index, count = _taskService->GetTaskCount();
  // The maximum goes in first, so that the new value is not set against an old count.
  taskSlider->SetMaxValue(count);
  taskSlider->SetValue(done);
  taskText->SetText(fmt::format("{}/{}", done, count));
}

void TaskRewardElementView::PostInit() {
  Subscribe();
  _taskService->OnTaskComplete.Add(this, &TaskRewardElementView::TaskComplete);
}

// Reached from the completion event and also, through UpdateView, when the screen is shown or the
// task changes. The check makes the calls that find nothing to claim harmless.
void TaskRewardElementView::TaskComplete() {
  if (!HasRewardToClaim(*_taskService)) return;
  _taskService->GrantReward();
  // The callback is empty because this element has nothing of its own to redraw; the flip still
  // turns the card and may move the camera.
  Flip(*this, taskBackground->Object(), *_taskService, *_eventsService, [] {});
}

void TaskRewardButtonView::ButtonClick() {
  if (HasRewardToClaim(*_taskService)) _taskService->GrantReward();
}

// Unlike a flip, a click does not ask NeedAutofocusCamera, and it sends the event set on this
// button.
void TaskCameraFocusButtonView::ButtonClick() { FocusCamera(*_taskService, *_eventsService, cameraFocusEvent); }

}  // namespace sandbar
