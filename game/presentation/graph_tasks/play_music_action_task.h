#pragma once

#include "framework/graph_tasks/kn_tasks.h"
#include "game/services/audio_service.h"

namespace sandbar {

// Succeeds also when music is switched off.
class PlayMusicActionTask final : public KNServiceTask<ActionTask, AudioService> {
 public:
  TaskLabel Label() const override { return {.category = "Keelson/Audio", .info = "<color=green>Play Music</color>"}; }

 private:
  void OnExecute() override {
    Service().PlayMusic();
    EndAction();
  }
};

}  // namespace sandbar
