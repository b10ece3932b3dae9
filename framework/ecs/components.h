#pragma once

#include <vector>

#include "framework/tags/kn_tag.h"
#include "platform/scene/scene_object.h"

namespace keelson {

// Every entity that is made from a scene object has these two.
struct SceneObjectRef {
  Handle<SceneObject> instance;
};

struct TransformRef {
  Handle<SceneObject> instance;
  Vec3 InitialPosition;  // in the world, when the entity was made or last spawned
  Quat InitialRotation;
  Vec3 InitialScale;  // local
};

// How systems tell kinds of items, zones and stacks apart.
struct TagRef {
  std::vector<KNTag> tags;
  FIELDS(tags)
};

}  // namespace keelson
