/*
 * Holds the authored groups of scenes, each scene an identifier with the name and path of its
 * content file. Reading a scene also requires that file to exist, so a wrong path shows up while
 * content is read and not when the scene is loaded. The scenes service takes its identifiers and
 * paths from here, and Generate() describes the constants for both scenes and groups.
 */
#pragma once

#include "framework/core/kn_database.h"
#include "platform/content/content_file.h"

namespace keelson {

struct KNScene : KNTypeOf<KNScene> {
  using KNTypeOf::KNTypeOf;
};

struct KNScenesGroup : KNTypeOf<KNScenesGroup> {
  using KNTypeOf::KNTypeOf;
};

struct KNSceneAsset {
  std::string _sceneName;
  std::string _scenePath;  // as Scenes::LoadAsync takes it
  FIELDS(_sceneName, _scenePath)

  const std::string& SceneName() const { return _sceneName; }
  const std::string& ScenePath() const { return _scenePath; }
  operator const std::string&() const { return _scenePath; }
};

struct KNSceneContainer : KNTypeContainer {
  KNSceneAsset _scene;
  FIELDS_AFTER(KNTypeContainer, _scene)

  const KNSceneAsset& Scene() const { return _scene; }
  // The stored path has no extension, because the loader takes it as it stands: "Levels/Intro" is
  // checked as "Levels/Intro.json".
  void AfterRead(const Reader& reader) const {
    const std::string file = _scene.ScenePath() + ".json";
    RequireContentFile(reader, "_scene._scenePath", file, "there is no file " + file);
  }
};

struct KNScenesGroupContainer : KNTypeContainer {
  std::vector<KNSceneContainer> _scenes;
  FIELDS_AFTER(KNTypeContainer, _scenes)

  const std::vector<KNSceneContainer>& Scenes() const { return _scenes; }
};

class KNScenesDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Scenes"; }
  std::vector<KNGenerationData> Generate() const override {
    KNGenerationData scenes{"KNScenes", {"using Keelson.Scenes.Runtime;"}, &typeid(KNScene)};
    KNGenerationData groups{"KNScenesGroups", scenes.Usings, &typeid(KNScenesGroup)};
    // One pass fills both sets: scenes are entered under their group's name, and the group itself
    // goes to the second set.
    for (const auto& group : _groups) {
      scenes.AddEntries(group._name, group.Scenes());
      groups.AddGroup(group);
    }
    return {scenes, groups};
  }

  const std::vector<KNScenesGroupContainer>& Groups() const { return _groups; }
  FIELDS(_groups)

 private:
  std::vector<KNScenesGroupContainer> _groups;
};

}  // namespace keelson
