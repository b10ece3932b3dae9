#pragma once

#include "framework/core/kn_debug.h"
#include "framework/core/kn_view.h"
#include "game/sandbar.h"
#include "platform/core/application.h"
#include "platform/scene/scenes.h"

namespace sandbar {

// Loads the UI scene, as soon as there is a container for its views.
class AppLoaderView final : public KNView {
 public:
  FIELDS(_uiSceneAssetReference)
  void AfterRead(const Reader& reader) const {
    reader.Require(_uiSceneAssetReference.RuntimeKeyIsValid(), "_uiSceneAssetReference", "it is missing");
  }

 private:
  void Init() override {
    KNDebug::Log("Context Root Init");
    if (!Application::Current().isEditor) Scenes::LoadAsync(_uiSceneAssetReference.path);
  }

  AssetReference _uiSceneAssetReference;
};

}  // namespace sandbar
