#include "platform/types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/graph/behaviour_tree_owner.h"
#include "platform/graph/fsm_owner.h"
#include "platform/scene/object_loader.h"

namespace platform {

void RegisterPlatformTypes() {
  ComponentTypes::Add<AudioListener, AudioSource>();
  ComponentTypes::Add<FSMOwner, BehaviourTreeOwner>();
}

}  // namespace platform
