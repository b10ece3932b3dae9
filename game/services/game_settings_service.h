/*
 * Gives out the buyer settings, draws random spawn times from them and holds the scene object that
 * buyers are parented to.
 */
#pragma once

#include "framework/core/kn_inject.h"
#include "game/data/game_settings_database.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace sandbar {

class GameSettingsService final : public IKNService {
 public:
  // ObjectsContainer dereferences this handle, so it may be called only after Init.
  void Init() { _objectsContainer = SceneObject::Create("~OBJECTS-CONTAINER~"); }

  // The parent of the buyers.
  SceneObject& ObjectsContainer() const { return *_objectsContainer; }
  // The type is qualified because the method of the same name hides it.
  const sandbar::BuyerSettings& BuyerSettings() const { return _settingsDatabase->BuyerSettings(); }
  float GetRandomSpawnTime() const { return Random::Range(BuyerSettings().minSpawnTime, BuyerSettings().maxSpawnTime); }

 private:
  KNInject<GameSettingsDatabase> _settingsDatabase{this};
  KNInjectMethod _markInit{this, &GameSettingsService::Init};
  Handle<SceneObject> _objectsContainer;
};

}  // namespace sandbar
