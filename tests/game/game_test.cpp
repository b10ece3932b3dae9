#include "tests/game/game_test.h"

#include <fmt/format.h>

#include "game/types.h"
#include "platform/content/asset.h"
#include "platform/graph/fsm_owner.h"

namespace sandbar {

GameTest::GameTest() {
  RegisterGameTypes();
  content.CopyFrom(BuiltContent());
  for (const std::string name : {"events", "scenes", "tags", "ui"}) {
    for (const auto& constants : Asset<KNDatabaseFile>::Load("databases/" + name)->database->Generate()) {
      _vocabulary[constants.FileName] = constants;
    }
  }
}

std::string GameTest::WithIdentifiers(std::string json) const {
  for (size_t start; (start = json.find('<')) != std::string::npos;) {
    const std::string written = json.substr(start + 1, json.find('>', start) - start - 1);
    const size_t colon = written.find(':');
    const std::string path = written.substr(colon + 1);
    const auto& ids = _vocabulary.at(colon == std::string::npos ? "KNTags" : written.substr(0, colon)).Properties;
    const auto entry = std::ranges::find_if(ids, [&](const auto& idAndPath) { return idAndPath.second == path; });
    if (entry == ids.end()) throw std::invalid_argument("The vocabulary has no " + written);
    json.replace(start, written.size() + 2, fmt::format(R"({{"id": "{}", "name": "{}"}})", entry->first, path));
  }
  return json;
}

void GameTest::WriteTasks(const std::vector<std::string>& levels) {
  Write("databases/tasks", fmt::format(R"({{"type": "TaskDatabase", "taskData": [{{"tasks": [{}]}}]}})",
                                       fmt::join(levels, R"(]}, {"tasks": [)")));
}

void GameTest::StartFromLoader() {
  engine.reset();
  if (_killedSaves) application.saveDirectory = _killedSaves->Path();
  RestartEngine();
  Scenes::LoadAsync("scenes/loader");
  if (!RunUntil(IsPlaying, 1)) throw std::runtime_error("The game did not start");
}

void GameTest::MarkKill() { _killedSaves.emplace().CopyFrom(saves.Path()); }

bool GameTest::IsPlaying() {
  const Handle<Scene> context = Scenes::FindByPath("scenes/context");
  return context && NotNull(context->Find("Flow")).GetComponent<FSMOwner>()->CurrentStateName() == "Play";
}

}  // namespace sandbar
