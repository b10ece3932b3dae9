#pragma once

#include <map>
#include <string>

#include "framework/core/kn_context_root.h"
#include "framework/core/kn_database.h"
#include "framework/events/kn_events_service.h"
#include "game/data/generated/vocabulary.h"
#include "platform/preferences/preferences.h"
#include "tests/support/engine_test.h"

namespace sandbar {

// The game's own start-up on a copy of the built content and on a real store.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // In `json`, <Items/Cash> stands for a tag and <KNScenes:Levels/Level 1> for another identifier.
  std::string WithIdentifiers(std::string json) const;
  void Write(const std::string& name, const std::string& json) { content.Write(name + ".json", WithIdentifiers(json)); }
  // Each level is its tasks, separated by commas.
  void WriteTasks(const std::vector<std::string>& levels);

  // Starts the game anew on the same store, and runs until it is being played.
  void StartFromLoader();
  static bool IsPlaying();
  // Leaves the store as it is on disk now for the next start, as if the process were killed here.
  void MarkKill();

  template <class T>
  static T& The() {
    return NotNull(NotNull(KNContextRoot::Container()).Resolve<T>());
  }
  static void Broadcast(KNEvent event, const auto&... payload) { The<IKNEventsService>().Broadcast(event, payload...); }
  static std::string Stored(const std::string& key) { return Preferences::Get<std::string>(key, "<missing>"); }

 private:
  std::map<std::string, KNGenerationData> _vocabulary;  // by the name of the class of constants
  std::optional<TemporaryDirectory> _killedSaves;
};

}  // namespace sandbar
