/*
 * Keeps the tree of scene objects, their activation and their poses. Each object is owned by the
 * list that Siblings returns, its parent's children or the scene's roots, and creation,
 * reparenting and destruction work through that list. Activation is pushed down at once by
 * RefreshActivation, which runs the components' hooks. World poses are worked out late: a change
 * only marks the object and all below it, and World computes the pose when it is next read.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/core/type_name.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

Vec3 DivideOrZero(Vec3 vector, Vec3 scale) {
  // For example, (6, 4, 2) over (2, 0, 4) gives (3, 0, 0.5).
  for (int axis = 0; axis < 3; ++axis) vector[axis] = std::abs(scale[axis]) > 1e-12f ? vector[axis] / scale[axis] : 0;
  return vector;
}

SceneObject* FindNamed(const SceneObject::List& objects, std::string_view name) {
  const auto found = std::find_if(objects.begin(), objects.end(), [&](auto& object) { return object->Name() == name; });
  return found == objects.end() ? nullptr : found->get();
}

// A null `object` stands for the top of the scene, whose children are the roots.
SceneObject* Follow(const Scene& scene, SceneObject* object, std::string_view path) {
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Drops the step and its slash: "../Bin" leaves "Bin". The last step has no slash, so the
    // minimum keeps the cut within the path.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      if (!object) return nullptr;
      // From a root this gives null, the top of the scene, so "../Bin" on a root finds another
      // root. One more ".." leads nowhere.
      object = object->Parent();
    } else if (step != ".") {
      object = FindNamed(object ? object->Children() : scene.Roots(), step);
      if (!object) return nullptr;
    }
  }
  return object;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  // With a parent, the scene given here has no effect, because GetScene asks the root.
  SceneObject& object = CreateDormant(Scenes::Lasting(), parent);
  object._name = std::move(name);
  object.Wake();
  return object;
}

SceneObject& SceneObject::CreateDormant(Scene& scene, SceneObject* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject);
  object->_parent = parent;
  object->_scene = &scene;
  // Siblings reads `_parent` and `_scene`, so both must be set by now.
  List& siblings = object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

void SceneObject::Wake() {
  // The whole tree is marked before any hook runs, since activation does not pass through an
  // object that is not awake.
  ForEachInHierarchy(true, [](SceneObject& object) { object._awake = true; });
  RefreshActivation();
}

void SceneObject::Destroy() { Scenes::DestroyAtEndOfFrame(*this); }

void SceneObject::DestroyNow() {
  // Makes the whole tree inactive, so every OnDisable in it comes before the first OnDestroyed.
  _awake = false;
  RefreshActivation();
  ForEachInHierarchy(true, [](SceneObject& object) { object.ForEachComponent([](Component& part) { part.End(); }); });
  // The returned owner is discarded, which deletes this object and all below it. Nothing may touch
  // a member after this.
  Detach();
}

std::string SceneObject::PathFrom(const SceneObject* top) const {
  return _parent && this != top ? _parent->PathFrom(top) + "/" + _name : _name;
}

Scene& SceneObject::GetScene() const { return _parent ? _parent->GetScene() : *_scene; }

SceneObject::List& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*place);
  // A reverse iterator's base lies one element further on, so the next one's base is the place
  // itself. Erasing it keeps the order of the others.
  siblings.erase(std::next(place).base());
  return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent) return;
  for (const SceneObject* above = parent; above; above = above->_parent) {
    // Such a loop would cut the tree off from its scene and make walks up the parents endless.
    if (above == this) throw std::invalid_argument("\"" + _name + "\" cannot be put below itself");
  }
  // The pose and the scene both depend on the old parent, so they are taken before Detach.
  const WorldPose before = World();
  Scene& scene = GetScene();
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent;
  _scene = &scene;
  Siblings().push_back(std::move(self));
  MarkMoved();

  if (keep == Keep::WorldPose) {
    SetPose(Vec3(before.matrix[3]), before.rotation);
    // Under a parent that is scaled to nothing no scale keeps the size. The old one is right once the parent has grown.
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    const Vec3 scale = DivideOrZero(before.scale, parentScale);
    // Takes the old local scale wherever the quotient is 0. With a world scale of (2, 2, 2) under
    // a parent of (4, 0, 1), x becomes 0.5, z becomes 2 and y stays as it was.
    SetLocalScale(glm::mix(scale, _localScale, glm::equal(scale, Vec3(0))));
  }
  // Comes last, so that hooks find the new parent and pose in place.
  RefreshActivation();
}

SceneObject* SceneObject::Find(std::string_view path) { return Follow(GetScene(), this, path); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  // On an active object this runs OnCreate and OnEnable before Attach returns. They may add
  // components and so move the list's storage, but `attached` refers to the component itself and
  // stays good.
  attached.Refresh();
  return attached;
}

void SceneObject::RefreshActivation() {
  const bool active = _awake && _active && (!_parent || _parent->_activeInHierarchy);
  // What lies below depends on this object only through this flag, so without a change there is
  // nothing to pass on.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  // By index, since a hook may add to either list.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActivation();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate of a unit rotation is its inverse. Under a parent turned by 90 degrees, a world
  // turn of 120 about the same axis becomes a local 30. Normalizing keeps rounding errors from
  // building up.
  SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // Works from the root down, undoing position, rotation and scale at each level. With position
  // (1, 0, 0), scale 2 and no rotation or parent, (5, 0, 0) becomes (2, 0, 0).
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Vec3 SceneObject::InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

Vec3 SceneObject::InverseTransformVector(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformVector(world) : world;
  return DivideOrZero(glm::conjugate(_localRotation) * inParent, _localScale);
}

void SceneObject::MarkMoved() {
  // If the flag is already set, everything below has it too, so repeated moves between two reads
  // cost little.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
  const glm::mat3 axes = glm::mat3_cast(_localRotation);
  _world.matrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                       Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
  _world.rotation = _localRotation;
  _world.scale = _localScale;
  if (_parent) {
    // Brings every object above up to date first, so an object whose flag is cleared never lies
    // below one still marked.
    const WorldPose& above = _parent->World();
    _world.matrix = above.matrix * _world.matrix;
    _world.rotation = above.rotation * _world.rotation;
    _world.scale *= above.scale;
  }
  // Counts recomputations, not moves: several changes between two reads raise it once.
  ++_world.version;
  _moved = false;
}

SceneObject& ReadReference(const Reader& reader) {
  if (!reader.Object()) reader.Fail("only a component can refer to a scene object");
  const std::string_view path = reader.Text();
  const Scene& scene = reader.Object()->GetScene();
  // In a prototype, "/Door" is a child of its root object. Elsewhere PrototypeRoot is null, and
  // the search begins among the scene's roots.
  SceneObject* found = path.starts_with('/') ? Follow(scene, reader.PrototypeRoot(), path.substr(1))
                                             : Follow(scene, reader.Object(), path);
  if (!found) reader.Fail("there is no object at \"" + reader.Text() + "\"");
  return *found;
}

void FailMissingComponent(const Reader& reader, const std::type_info& type) {
  reader.Fail("the object at \"" + reader.Text() + "\" has no " + TypeName(type));
}

}  // namespace platform
