/*
 * Enters the platform's own classes in the type tables, components in ComponentTypes and graph
 * actions in ActionTypes, through a single function without input or result. The classes are
 * template arguments, so a new one must be both declared here and named in a list.
 */
#include "platform/types.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/sprite_renderer.h"
#include "platform/canvas/toggle.h"
#include "platform/graph/behaviour_tree_owner.h"
#include "platform/graph/fsm_owner.h"
#include "platform/graph/wait_action_task.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/object_loader.h"

namespace platform {

void RegisterPlatformTypes() {
  ComponentTypes::Add<AudioListener, AudioSource>();
  // RectTransform and Text have no include of their own here and come in through the other
  // headers, so an include that looks spare may be needed.
  ComponentTypes::Add<Button, Canvas, CanvasGroup, HorizontalLayoutGroup, Image, Mask, RectTransform, Slider,
                      SpriteRenderer, Text, Toggle>();
  ComponentTypes::Add<FSMOwner, BehaviourTreeOwner>();
  // The graph owners above are components, but a task is a node inside a graph and goes into the
  // other table.
  ActionTypes::Add<WaitActionTask>();
  ComponentTypes::Add<Animator, BlobShadow, Camera, Light, LineRenderer, MeshRenderer, ParticleSystem>();
  RegisterShapes();
  ComponentTypes::Add<BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, Rigidbody, CharacterController>();
  ComponentTypes::Add<NavMeshSurface, NavMeshObstacle, NavMeshAgent>();
}

}  // namespace platform
