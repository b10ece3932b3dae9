/*
 * Draws the upgrade rows and sells the next level of a parameter. The button does not raise the
 * level itself: it takes the cash and broadcasts the upgrade event, to which the parameters
 * service responds. The rows listen to the same event and redraw themselves with the new values
 * and price. Subclasses supply the service and the event that closes their pop-up.
 */
#include "game/presentation/views/upgrade_views.h"

#include <fmt/format.h>

#include "game/services/tasks/task_kinds.h"

namespace sandbar {

void UpgradeButtonView::Setup(KNTag parameter) {
  parameterTag = parameter;
  UpdateView();
}

void UpgradeButtonView::UpdateView() {
  const int price = Parameters().GetNextUpgradePrice(parameterTag);
  // The price and the free label are never shown together: a price of 0 shows the label and leaves
  // the number unset.
  priceContainer->SetActive(price != 0);
  freeLabelObject->SetActive(price == 0);
  if (price != 0) priceLabel->SetNumber(price);
}

void UpgradeButtonView::ButtonClick() {
  if (!Parameters().HasNextUpgradeLevel(parameterTag)) return;
  const int price = Parameters().GetNextUpgradePrice(parameterTag);
  // Exactly enough is enough: 50 in cash buys a level at 50. A free level passes even with no
  // cash.
  if (_itemService->Get(_cashTag) < price) return;

  const SaveService::Transaction together(*_saveService);  // so that no kill can take the price without the level
  _itemService->Remove(_cashTag, price);
  _vibrationsService->PlayVibro(HapticPreset::Selection);
  // Sent before the upgrade event, because the upgrade may complete the current task and put
  // another in its place.
  _eventsService->Broadcast(CloseEventFor(_taskService->GetCurrentTask()));
  _eventsService->Broadcast(Parameters().UpgradeEvent(), parameterTag);
}

KNEvent UpgradePlayerButtonView::CloseEventFor(const ITask* task) const {
  // With no current task the cast of null gives null, so the result is the missing event.
  return dynamic_cast<const UpgradePlayerParameterTask*>(task) ? KNEvents::UI__Close_Upgrade_Player_Pop_Up : KNEvent();
}

KNEvent UpgradeWorkerButtonView::CloseEventFor(const ITask* task) const {
  return dynamic_cast<const UnlockEmployeeTask*>(task) ? KNEvents::UI__Close_Upgrade_Workers_Pop_Up : KNEvent();
}

void ParameterView::PostInit() {
  upgradeButtonView->Setup(parameterTag);
  _eventsService->AddListener(Parameters().UpgradeEvent(), this, &ParameterView::OnUpgrade);
}

// The service listens too, and has raised the level by now.
void ParameterView::OnUpgrade(KNEvent, KNTag tag) {
  // Each row hears the upgrades of every parameter from its service, and redraws just for its own.
  if (KNExtensions::HasTag(tag, parameterTag)) UpdateView();
}

void ParameterView::UpdateView() {
  const ParametersService& parameters = Parameters();
  parameterIcon->sprite = parameters.GetParameterIcon(parameterTag);
  parameterNameLabel->SetText(parameters.GetParameterName(parameterTag));

  const bool canRise = parameters.HasNextUpgradeLevel(parameterTag);
  parameterValuesObject->SetActive(canRise);
  upgradeButtonView->Object().SetActive(canRise);
  completedObject->SetActive(!canRise);
  // At the last level there is no next value or price to ask for, so the labels under the hidden
  // objects keep their old text.
  if (!canRise) return;
  currentParameterValue->SetText(fmt::to_string(parameters.GetCurrentUpgradeValue(parameterTag)));
  nextParameterValue->SetText(fmt::to_string(parameters.GetNextUpgradeValue(parameterTag)));
  // Setting the button up again makes it show the price of the level after the one just bought.
  upgradeButtonView->Setup(parameterTag);
}

}  // namespace sandbar
