/*
 * Connects graphs to the UI service. The actions pass a click or a screen request to the service
 * and end within the same OnExecute, while the click conditions subscribe to the service's signals
 * in Init. The conditions on a screen's state have only their labels here, because
 * ScreenStateConditionTask does their check. Every task depends on KNServiceTask::Init having run
 * before it calls Service().
 */
#include "framework/graph_tasks/ui_tasks.h"

#include "framework/graph_tasks/task_label.h"

namespace keelson {
namespace {

constexpr char kCategory[] = "Keelson/UI";

}  // namespace

TaskLabel ButtonClickActionTask::Label() const {
  // When no button is set, LabelAbout puts KNConstants::NONE in place of "{0}", so the label can
  // be drawn for an unfinished graph.
  return LabelAbout(Button.Value(), "Button Click", kCategory,
                    "<color=green>Click</color> <color=yellow>{0}</color> Button");
}

void ButtonClickActionTask::OnExecute() {
  Service().ButtonClickCallback(Button.Value());
  EndAction();
}

TaskLabel ButtonClickedScreenConditionTask::Label() const {
  return LabelAbout(Button.Value(), "Button Clicked", kCategory,
                    "<color=green>Clicked </color><color=yellow>{0}</color> Button");
}

void ButtonClickedScreenConditionTask::Init(IKNContainer& container) {
  // An override replaces the base Init, so without this call the service pointer would stay null
  // and Service() would throw on the next line.
  KNServiceTask::Init(container);
  Service().OnButtonClick.Add(this, [this](KNButton clicked) {
    // Compared at each click, not at subscription, so the condition follows the parameter if its
    // value changes later.
    if (clicked == Button.Value()) YieldReturn(true);
  });
}

TaskLabel ToggleClickActionTask::Label() const {
  return LabelAbout(Toggle.Value(), "Toggle Click", kCategory,
                    "<color=green>Click</color> <color=yellow>{0}</color> Toggle");
}

void ToggleClickActionTask::OnExecute() {
  // Sends the value from the parameter and does not flip the present one: running the task twice
  // with true sends true both times.
  Service().ToggleClickCallback(Toggle.Value(), Value.Value());
  EndAction();
}

TaskLabel ToggleClickedScreenConditionTask::Label() const {
  return LabelAbout(Toggle.Value(), "Toggle Clicked", kCategory,
                    "<color=green>Clicked </color><color=yellow>{0}</color> Toggle");
}

void ToggleClickedScreenConditionTask::Init(IKNContainer& container) {
  KNServiceTask::Init(container);
  Service().OnToggleClick.Add(this, [this](KNToggle clicked, bool) {
    if (clicked == Toggle.Value()) YieldReturn(true);
  });
}

TaskLabel ShowScreenActionTask::Label() const {
  return LabelAbout(_screen.Value(), "Show Screen", kCategory,
                    "<color=green>Show</color> <color=yellow>{0}</color> Screen");
}

void ShowScreenActionTask::OnExecute() {
  Service().ShowScreen(_screen.Value());
  // Ends without looking at the screen's state. A graph that must wait until the screen is fully
  // there needs ScreenShownConditionTask after this.
  EndAction();
}

TaskLabel CloseScreenActionTask::Label() const {
  return LabelAbout(_screen.Value(), "Close Screen", kCategory,
                    "<color=red>Close</color> <color=yellow>{0}</color> Screen");
}

void CloseScreenActionTask::OnExecute() {
  Service().CloseScreen(_screen.Value());
  // Here too nothing waits for the Closed state; ScreenClosedConditionTask tests for it.
  EndAction();
}

// Has the same name as the label of ShowScreenActionTask, but stands for a question about the
// state and requests nothing.
TaskLabel ShowScreenConditionTask::Label() const {
  return LabelAbout(_screen.Value(), "Show Screen", kCategory,
                    "<color=green>Show </color><color=yellow>{0}</color> Screen");
}

TaskLabel CloseScreenConditionTask::Label() const {
  return LabelAbout(_screen.Value(), "Close Screen", kCategory,
                    "<color=green>Close </color><color=yellow>{0}</color> Screen");
}

TaskLabel ScreenShownConditionTask::Label() const {
  return LabelAbout(_screen.Value(), "Screen Shown", kCategory,
                    "<color=green>Screen </color><color=yellow>{0}</color> Shown");
}

TaskLabel ScreenClosedConditionTask::Label() const {
  return LabelAbout(_screen.Value(), "Screen Closed", kCategory,
                    "<color=green>Screen </color><color=yellow>{0}</color> Closed");
}

}  // namespace keelson
