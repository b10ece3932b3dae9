#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

class NavMesh;

// A box in its object's space, whose footprint is cut out of the surface of its scene, whether it is active or not.
class NavMeshObstacle final : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  FIELDS(center, size)
};

// Where agents can walk: flat ground at y = 0, baked once when it is created. Agents use the one enabled last.
class NavMeshSurface final : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  // Where an agent's centre may be, in the world: a rectangle's y and height run along z. Within 150 of the origin.
  std::vector<Rect> walkable;
  float agentRadius = 0.3f;  // how far paths keep from obstacles; from 0 to 2
  FIELDS(walkable, agentRadius)
  void AfterRead(const Reader& reader) const;

  // Null when nothing is walkable.
  NavMesh* Mesh() const { return _mesh.get(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<NavMesh> _mesh;
};

}  // namespace platform
