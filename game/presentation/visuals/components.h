#pragma once

#include "game/features/component_basics.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace sandbar {

struct BeachWalkVFX {
  Handle<ParticleSystem> sandFX;
  Handle<ParticleSystem> footprintsFX;
  FIELDS(sandFX, footprintsFX)
};

// Keeps an object parallel to the view.
struct Bubble {
  ObjectRef rotationObject;
  FIELDS(rotationObject)
};

struct Rope {
  ObjectRef StartPosition;
  ObjectRef EndPosition;
  FIELDS(StartPosition, EndPosition)
};

struct LineRendererRef {
  Handle<LineRenderer> instance;
  FIELDS(instance)
};

// Looks, of which an object shows one for each of its lives.
struct GraphicVariants {
  ObjectRefs graphicVariants;
  FIELDS(graphicVariants)
};

struct GraphicVariantSelected : IKNPoolRemove {};

// Stamps footprint objects on the ground.
struct Footprints {
  KNPrototype leftFootprint;
  KNPrototype rightFootprint;
  float distance = 0;  // units between steps
  float height = 0;    // how far down it looks for the ground
  LayerMask layerMask;
  Vec3 prevPosition;
  int prevStep = 0;  // 0: the left is next; 1: the right
  FIELDS(leftFootprint, rightFootprint, distance, height, layerMask, prevPosition, prevStep)
};

struct ColliderRef {
  Handle<Collider> instance;
  FIELDS(instance)

  void ResetInEditor(SceneObject& object) { instance = object.GetComponent<Collider>(); }
};

}  // namespace sandbar
