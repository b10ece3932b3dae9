#pragma once

#include <string>

#include "game/features/save/components.h"
#include "game/features/system_basics.h"
#include "game/services/save_service.h"

namespace sandbar {

// A 32-bit hash of the UTF-16 form of the text. Saved keys depend on it, so it must never change.
int LegacyStringHash(std::string_view text);

// The saved flag that someone has taken from this pile.
inline SaveKey StackKey(HasID pile) { return {"Stack", pile.id}; }

class GenerateIDSystem final : public KNECSSystem {
 public:
  static int GenerateID(const SceneObject& transform);
  // "/A/B" for an object below B below A; empty for a root.
  static std::string GetParentName(const SceneObject& transform);

 private:
  void Tick(SystemGroup&) override;

  Filter<sandbar::GenerateID, TransformRef> _unnamed;
};

}  // namespace sandbar
