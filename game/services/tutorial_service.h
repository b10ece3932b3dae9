#pragma once

#include "framework/events/kn_events_service.h"
#include "game/services/save_service.h"

namespace sandbar {

struct TutorialStepData;

// Remembers which first buyers the camera has shown, and raises hints.
class TutorialService final : public IKNService {
 public:
  void Init() { LoadData(); }
  void LoadData();

  bool FirstMainBuyerSpawned() const { return _firstMainBuyerSpawned; }
  bool FirstJetSkiBuyerSpawned() const { return _firstJetSkiBuyerSpawned; }
  void SetFirstMainBuyerSpawned(bool spawned);
  void SetFirstJetSkiBuyerSpawned(bool spawned);

  // Hides the hint instead when the step's text is blank.
  void ShowHint(const TutorialStepData& step);

 private:
  KNInject<SaveService> _saveService{this};
  KNInject<IKNEventsService> _eventsService{this};
  KNInjectMethod _markInit{this, &TutorialService::Init};
  bool _firstMainBuyerSpawned = false;
  bool _firstJetSkiBuyerSpawned = false;
};

}  // namespace sandbar
