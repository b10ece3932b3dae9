#pragma once

#include "platform/content/asset.h"
#include "platform/core/roster.h"
#include "platform/graphics/material.h"
#include "platform/graphics/model.h"
#include "platform/scene/component.h"

namespace platform {

// Shows a model at its object's pose.
class MeshRenderer : public Component {
 public:
  Asset<Model> model;
  Asset<Material> material;  // shared by all who name it; none is lit and opaque
  Color tint;
  bool castsShadow = false;  // its outline darkens the ground at y = 0, which costs its triangles again
  // Where something nearer hides it, it shows through in its colours times this one, which costs its triangles
  // again. Not while it is clear; for opaque materials only.
  Color seenThrough{0, 0, 0, 0};
  FIELDS(model, material, tint, castsShadow, seenThrough)

  // The box round the model's own, in the world. Without a model it has no size.
  Bounds WorldBounds() const;

  void OnEnable() override { Roster<MeshRenderer>::Join(this); }
  void OnDisable() override { Roster<MeshRenderer>::Leave(this); }
};

}  // namespace platform
