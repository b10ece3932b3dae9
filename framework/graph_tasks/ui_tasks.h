/*
 * Declares the graph tasks for buttons, toggles and screens, all of which reach the UI service
 * through KNServiceTask. The conditions come in two kinds: those on clicks return false from
 * OnCheck and yield from a signal, while those on screens are polled and add no listener. The
 * screen conditions differ only in their labels and in the KNScreenState that they give to the
 * template.
 */
#pragma once

#include "framework/graph_tasks/kn_tasks.h"
#include "framework/ui/kn_ui_service.h"

namespace keelson {

using UIActionTask = KNServiceTask<ActionTask, IKNUIService>;
using UIConditionTask = KNServiceTask<ConditionTask, IKNUIService>;

// Holds while its screen is in the given state.
template <KNScreenState State>
class ScreenStateConditionTask : public UIConditionTask {
 public:
  FIELDS(_screen)

 protected:
  // Asks the service anew at each check, so nothing is remembered: a state that comes and goes
  // between two checks is missed.
  bool OnCheck() override { return Service().GetScreenState(_screen.Value()) == State; }

  // Protected because the derived tasks read it for their labels.
  GraphParameter<KNScreen> _screen;
};

// As if the button were clicked, even when nothing shows it.
class ButtonClickActionTask final : public UIActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(Button)

 private:
  void OnExecute() override;

  GraphParameter<KNButton> Button;
};

// Yields when the service signals a click on its button.
class ButtonClickedScreenConditionTask final : public UIConditionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(Button)

 private:
  void Init(IKNContainer& container) override;
  // A click is a moment and not a state, so there is nothing to poll; the listener added in Init
  // does the yielding.
  bool OnCheck() override { return false; }

  GraphParameter<KNButton> Button;
};

class ToggleClickActionTask final : public UIActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(Toggle, Value)

 private:
  void OnExecute() override;

  GraphParameter<KNToggle> Toggle;
  // The state that the click reports for the toggle.
  GraphParameter<bool> Value;
};

// Yields when the toggle changes, either way.
class ToggleClickedScreenConditionTask final : public UIConditionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(Toggle)

 private:
  void Init(IKNContainer& container) override;
  bool OnCheck() override { return false; }

  GraphParameter<KNToggle> Toggle;
};

class ShowScreenActionTask final : public UIActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(_screen)

 private:
  void OnExecute() override;

  GraphParameter<KNScreen> _screen;
};

class CloseScreenActionTask final : public UIActionTask {
 public:
  TaskLabel Label() const override;
  FIELDS(_screen)

 private:
  void OnExecute() override;

  GraphParameter<KNScreen> _screen;
};

// Holds only during Showing, and so no longer once the screen is Shown.
class ShowScreenConditionTask final : public ScreenStateConditionTask<KNScreenState::Showing> {
 public:
  TaskLabel Label() const override;
};

// Holds only during Closing; a screen that has finished closing is matched by
// ScreenClosedConditionTask instead.
class CloseScreenConditionTask final : public ScreenStateConditionTask<KNScreenState::Closing> {
 public:
  TaskLabel Label() const override;
};

class ScreenShownConditionTask final : public ScreenStateConditionTask<KNScreenState::Shown> {
 public:
  TaskLabel Label() const override;
};

class ScreenClosedConditionTask final : public ScreenStateConditionTask<KNScreenState::Closed> {
 public:
  TaskLabel Label() const override;
};

}  // namespace keelson
