#pragma once

#include <memory>
#include <vector>

#include "framework/core/kn_context_root.h"
#include "framework/core/kn_database.h"
#include "game/sandbar.h"
#include "platform/content/asset.h"
#include "platform/ecs/system_group.h"

namespace sandbar {

class AudioService;
class TechService;

// The game's composition root and main loop: it binds the databases and the services, and runs the systems.
class ContextRoot final : public KNContextRoot {
 public:
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnPauseChanged(bool paused) override;
  void OnDestroyed() override;

  FIELDS_AFTER(KNContextRoot, databases)
  void AfterRead(const Reader& reader) const;

 private:
  void PreInit() override;
  void Setup(IKNContainer& container) override;
  void Init(IKNContainer& container) override;

  std::vector<Asset<KNDatabaseFile>> databases;  // one of each kind
  std::unique_ptr<SystemGroup> _fixedStepSystems;
  std::unique_ptr<SystemGroup> _frameSystems;
  std::unique_ptr<SystemGroup> _afterFrameSystems;
  Handle<TechService> _techService;
  Handle<AudioService> _audioService;
};

}  // namespace sandbar
