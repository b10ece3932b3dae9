#include "platform/types.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/graph/behaviour_tree_owner.h"
#include "platform/graph/fsm_owner.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/object_loader.h"

namespace platform {

void RegisterPlatformTypes() {
  ComponentTypes::Add<AudioListener, AudioSource>();
  ComponentTypes::Add<FSMOwner, BehaviourTreeOwner>();
  ComponentTypes::Add<Animator, BlobShadow, Camera, Light, LineRenderer, MeshRenderer, ParticleSystem>();
  RegisterShapes();
}

}  // namespace platform
