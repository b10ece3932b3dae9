#pragma once

#include "game/sandbar.h"
#include "platform/canvas/slider.h"
#include "platform/scene/scenes.h"

namespace sandbar {

// Starts the game from the loader scene, and unloads that scene once the level is ready.
class LoadingScreenView final : public Component {
 public:
  void OnCreate() override { Load(); }

  FIELDS(contextScene, loadingSlider)
  void AfterRead(const Reader& reader) const;

 private:
  Async Load();

  AssetReference contextScene;
  Handle<Slider> loadingSlider;
};

}  // namespace sandbar
