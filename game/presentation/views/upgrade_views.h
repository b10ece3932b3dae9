// The two upgrade pop-ups, each with a row and a buy button for each parameter. The player's and the workers' differ
// only in the service that they ask.
#pragma once

#include "framework/ui/button_view.h"
#include "framework/ui/screen_animation_view.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/task_service.h"
#include "game/services/vibrations_service.h"
#include "game/services/worker_parameters_service.h"
#include "platform/canvas/text.h"

namespace sandbar {

// Sells one parameter's next level. Setup must name the parameter before the button can be drawn
// or clicked to any purpose, since the tag starts out empty.
class UpgradeButtonView : public ButtonView {
 public:
  Handle<SceneObject> priceContainer;
  Handle<SceneObject> freeLabelObject;
  Handle<Text> priceLabel;
  FIELDS_AFTER(ButtonView, priceContainer, freeLabelObject, priceLabel)

  void Setup(KNTag parameter);
  // Deals with the price alone. Whether the button is visible at all is up to its row, which hides
  // it at the last level.
  void UpdateView();

 protected:
  void ButtonClick() override;

  // Both the price shown and the price taken come from this service, as does the event that
  // announces the purchase, so they cannot refer to different sets of parameters.
  virtual ParametersService& Parameters() const = 0;
  // The event that closes the pop-up when `task` asks for such an upgrade; otherwise a missing one.
  virtual KNEvent CloseEventFor(const ITask* task) const = 0;

 private:
  KNInject<IKNEventsService> _eventsService{this};
  KNInject<ItemService> _itemService{this};
  KNInject<VibrationsService> _vibrationsService{this};
  // Asked for the current task at each purchase, to find out whether the pop-up should close.
  KNInject<TaskService> _taskService{this};
  // Holds the transaction open across the payment and the upgrade event, so that both belong to
  // one save.
  KNInject<SaveService> _saveService{this};
  const KNTag _cashTag = KNTags::Items__Cash;
  // Not among the fields above, because the row hands it over through Setup.
  KNTag parameterTag;
};

class UpgradePlayerButtonView final : public UpgradeButtonView {
  ParametersService& Parameters() const override { return *_parametersService; }
  KNEvent CloseEventFor(const ITask* task) const override;

  KNInject<PlayerParametersService> _parametersService{this};
};

class UpgradeWorkerButtonView final : public UpgradeButtonView {
  ParametersService& Parameters() const override { return *_parametersService; }
  KNEvent CloseEventFor(const ITask* task) const override;

  KNInject<WorkerParametersService> _parametersService{this};
};

// A row that redraws in two cases: when its own parameter is upgraded, and when the pop-up that
// lists it opens. It takes its values from the service that the subclass names.
class ParameterView : public KNView {
 public:
  // Also passed on to the button, so that the row and its button always speak of the same
  // parameter.
  KNTag parameterTag;
  Handle<Image> parameterIcon;
  Handle<Text> parameterNameLabel;
  Handle<Text> currentParameterValue;
  Handle<Text> nextParameterValue;
  Handle<SceneObject> parameterValuesObject;
  // This accepts either kind of button, so the pairing has to be right where it is set. A worker's
  // button in a player's row would show a worker's price and announce an event that the row does
  // not listen for.
  Handle<UpgradeButtonView> upgradeButtonView;
  Handle<SceneObject> completedObject;  // takes the place of the values and the button at the last level
  FIELDS(parameterTag, parameterIcon, parameterNameLabel, currentParameterValue, nextParameterValue,
         parameterValuesObject, upgradeButtonView, completedObject)

  void UpdateView();

 protected:
  // PostInit already calls this to find the event to listen for, so the subclass's service must be
  // available by then.
  virtual ParametersService& Parameters() const = 0;

 private:
  void PostInit() override;
  void OnUpgrade(KNEvent, KNTag tag);

  KNInject<IKNEventsService> _eventsService{this};
};

class PlayerParameterView final : public ParameterView {
  ParametersService& Parameters() const override { return *_parametersService; }

  KNInject<PlayerParametersService> _parametersService{this};
};

class WorkerParameterView final : public ParameterView {
  ParametersService& Parameters() const override { return *_parametersService; }

  KNInject<WorkerParametersService> _parametersService{this};
};

class UpgradePopUpView : public ScreenAnimationView {
 protected:
  // A template because the two pop-ups keep vectors of different row types, and a vector of
  // handles to a subclass does not convert to one of handles to its base.
  template <class Row>
  void ShowWith(const std::vector<Handle<Row>>& rows) {
    // The qualified name matters: a plain OnShowScreen() would go to the subclass's override,
    // which calls ShowWith again without end.
    ScreenAnimationView::OnShowScreen();
    // Brings the rows up to date with whatever changed while the pop-up was closed. Each handle
    // must be set, as it is dereferenced unchecked.
    for (const Handle<Row> row : rows) row->UpdateView();
  }
};

class UpgradePlayersPopUpView final : public UpgradePopUpView {
 public:
  // A row left out of this list still redraws after its own upgrade, but not when the pop-up
  // opens.
  std::vector<Handle<PlayerParameterView>> playerParametersViews;
  FIELDS_AFTER(UpgradePopUpView, playerParametersViews)

 private:
  void OnShowScreen() override { ShowWith(playerParametersViews); }
};

class UpgradeWorkersPopUpView final : public UpgradePopUpView {
 public:
  std::vector<Handle<WorkerParameterView>> workerViews;
  FIELDS_AFTER(UpgradePopUpView, workerViews)

 private:
  void OnShowScreen() override { ShowWith(workerViews); }
};

}  // namespace sandbar
