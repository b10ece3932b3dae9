/*
 * Holds two saved flags about first buyers and turns tutorial steps into hint events. LoadData
 * copies the flags from the save, and each setter changes the copy and the save together, so
 * readers never touch the save. Hints keep no state here: they are only broadcast.
 */
#include "game/services/tutorial_service.h"

#include "game/data/generated/vocabulary.h"
#include "game/presentation/guidance/tutorial_database.h"

namespace sandbar {

namespace {

constexpr std::string_view kMainBuyerKey = "FirstMainBuyerSpawned";
constexpr std::string_view kJetSkiBuyerKey = "FirstJerSkiBuyerSpawned";  // saves hold it with this spelling

}  // namespace

void TutorialService::LoadData() {
  _firstMainBuyerSpawned = _saveService->Load(kMainBuyerKey, false);
  _firstJetSkiBuyerSpawned = _saveService->Load(kJetSkiBuyerKey, false);
}

void TutorialService::SetFirstMainBuyerSpawned(bool spawned) {
  _saveService->Save(kMainBuyerKey, _firstMainBuyerSpawned = spawned);
}

void TutorialService::SetFirstJetSkiBuyerSpawned(bool spawned) {
  _saveService->Save(kJetSkiBuyerKey, _firstJetSkiBuyerSpawned = spawned);
}

void TutorialService::ShowHint(const TutorialStepData& step) {
  // Empty text gives npos as well, so it hides the hint just as " \n" does. Text with any visible
  // character is sent as it is, its outer spaces included.
  if (step.hintText.find_first_not_of(" \t\r\n") == std::string::npos) {
    _eventsService->Broadcast(KNEvents::Tutorial__HideHint);
  } else {
    _eventsService->Broadcast(KNEvents::Tutorial__ShowHint, step.hintText, step.showHintBack, step.showHintBackGraphic);
  }
}

}  // namespace sandbar
