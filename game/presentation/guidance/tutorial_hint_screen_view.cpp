/*
 * Shows and hides the tutorial hint in answer to two events, and lets its back button dismiss it.
 * The text, graphic and button are switched separately from the screen, and each new hint sets
 * them all again.
 */
#include "game/presentation/guidance/tutorial_hint_screen_view.h"

#include "game/data/generated/vocabulary.h"

namespace sandbar {

void TutorialHintScreenView::PostInit() {
  _eventsService->AddListener(KNEvents::Tutorial__ShowHint, this, &TutorialHintScreenView::ShowHint);
  _eventsService->AddListener(KNEvents::Tutorial__HideHint, this, &TutorialHintScreenView::HideHint);
  hintBackButton->OnClick.Add(this, &TutorialHintScreenView::OnBackClicked);
}

void TutorialHintScreenView::ShowHint(KNEvent, const std::string& text, bool showBack, bool showBackGraphic) {
  ShowScreen();
  hintText->Object().SetActive(true);
  hintText->SetText(text);
  // The graphic and the button have separate flags, so either can appear without the other.
  hintBackGraphic->Object().SetActive(showBackGraphic);
  hintBackButton->Object().SetActive(showBack);
}

void TutorialHintScreenView::HideHint(KNEvent) {
  CloseScreen();
  hintText->SetText("");
  hintText->Object().SetActive(false);
  hintBackGraphic->Object().SetActive(false);
  hintBackButton->Object().SetActive(false);
}

void TutorialHintScreenView::OnBackClicked() {
  // The hint is hidden before the broadcast, so listeners find it already cleared. A hide that
  // comes through the event does not send this notice.
  HideHint();
  _eventsService->Broadcast(KNEvents::Tutorial__HintBackHidden);
}

}  // namespace sandbar
