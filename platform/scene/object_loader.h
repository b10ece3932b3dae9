#pragma once

#include <vector>

#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace platform {

using ComponentTypes = TypeTable<Component>;

// Builds objects from content, where one is written as
//   {"name", "active", "layer", "position", "rotation", "scale", "components": [...], "children": [...]}
// and a component as {"type", "enabled", <its fields>}. Only the name and the type are required.
class ObjectLoader {
 public:
  // The objects are complete but dormant. After an error, those made so far are still in the scene.
  static void LoadRoots(const Reader& list, Scene& scene);
  static SceneObject& LoadPrototype(const Reader& record, Scene& scene);

 private:
  struct UnreadComponent {
    Reader record;
    Component* component;
    const ComponentTypes::Kind* kind;
  };

  ObjectLoader(Scene& scene, bool isPrototype) : _scene(scene), _isPrototype(isPrototype) {}
  SceneObject& Build(const Reader& record, SceneObject* parent);
  void BuildComponent(const Reader& record, SceneObject& object);
  // Last, so that a reference may lead to any object.
  void ReadComponents();

  Scene& _scene;
  bool _isPrototype;
  SceneObject* _prototypeRoot = nullptr;
  std::vector<UnreadComponent> _unread;
};

}  // namespace platform
