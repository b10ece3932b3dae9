#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reader.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/type_name.h"
#include "platform/scene/component.h"

namespace platform {

class Scene;

// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

// A node of a scene: a name, a transform, components and children. It is deleted only between hooks (at the end of a
// frame, or with its scene), so a reference to one is good for the length of a hook; keep a Handle beyond that.
class SceneObject final : public Tracked {
 public:
  using List = std::vector<std::unique_ptr<SceneObject>>;

  // Without a parent, the object is a root of the scene that lasts as long as the engine.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // Takes effect, for the children too, at the end of the frame.
  void Destroy();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from `top` (or else from the root) down to this object, joined by "/".
  std::string PathFrom(const SceneObject* top = nullptr) const;
  int Layer() const { return _layer; }

  bool IsActive() const { return _active; }  // its own switch
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    RefreshActivation();
  }

  Scene& GetScene() const;
  SceneObject* Parent() const { return _parent; }
  const List& Children() const { return _children; }
  // An object moves to its new parent's scene; without a parent it becomes a root of the scene that it is in.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  // Follows a path of names, "." and "..", joined by "/". Null when it leads nowhere.
  SceneObject* Find(std::string_view path);

  // Visits this object and then those below it, depth first. An inactive object hides what is below it.
  void ForEachInHierarchy(bool includeInactive, auto&& visit) {
    if (!includeInactive && !_active) return;
    visit(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInHierarchy(includeInactive, visit);
  }

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(Attach(Component::Make<T>()));
  }

  // T may also be an interface that is no Component.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Looks at this object first, and then upward.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }

  template <class T = Component>
  void ForEachComponent(auto&& visit) const {
    for (size_t i = 0; i < _components.size(); ++i) {
      if (T* component = dynamic_cast<T*>(_components[i].get())) visit(*component);
    }
  }

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position) { Change(_localPosition, position); }
  void SetLocalRotation(Quat rotation) { Change(_localRotation, rotation); }
  void SetLocalScale(Vec3 scale) { Change(_localScale, scale); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 WorldScale() const { return World().scale; }  // exact unless a parent is both turned and unevenly scaled
  const Mat4& LocalToWorld() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  // Along an axis that is scaled to nothing, the result is 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Rotation undone; the length is kept.
  Vec3 InverseTransformDirection(Vec3 world) const;
  // Rotation and scale undone, without translation. Along an axis that is scaled to nothing, the result is 0.
  Vec3 InverseTransformVector(Vec3 world) const;

  // Changes whenever the world pose may have, so that whoever mirrors the pose can tell when to look again.
  uint32_t PoseVersion() const { return World().version; }

 private:
  friend class ObjectLoader;
  friend class Prototype;
  friend class Scene;
  friend class Scenes;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    uint32_t version = 0;
  };

  SceneObject() = default;
  // The new object is dormant: it runs no hook before Wake.
  static SceneObject& CreateDormant(Scene& scene, SceneObject* parent);
  void Wake();
  void DestroyNow();

  Component& Attach(std::unique_ptr<Component> component);
  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivation();

  void Change(auto& field, const auto& value) {
    if (field == value) return;
    field = value;
    MarkMoved();
  }
  void MarkMoved();
  void UpdateWorld() const;
  const WorldPose& World() const {
    if (_moved) UpdateWorld();
    return _world;
  }

  Vec3 _localPosition{0};
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable WorldPose _world;
  mutable bool _moved = true;  // if set, it is set on everything below too
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _awake = false;
  int _layer = 0;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // of a root
  List _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

// Content refers to an object, or to a component on it, by a path from the object that holds the reference: "." is
// that object, "Door/Handle" lies below it, "../Bin" beside it. A leading "/" starts at the top of the scene, or at
// the root object of a prototype.
SceneObject& ReadReference(const Reader& reader);
[[noreturn]] void FailMissingComponent(const Reader& reader, const std::type_info& type);

// Fails the component that is being read unless its object also has a T.
template <class T>
void RequireBeside(const Reader& reader) {
  if (!NotNull(reader.Object()).GetComponent<T>()) reader.Fail("its object needs a " + TypeName<T>());
}

template <class T>
void Read(const Reader& reader, Handle<T>& handle) {
  if (reader.IsNull()) {
    handle = nullptr;
  } else if constexpr (std::same_as<T, SceneObject>) {
    handle = ReadReference(reader);
  } else {
    handle = ReadReference(reader).GetComponent<T>();
    if (!handle) FailMissingComponent(reader, typeid(T));
  }
}

}  // namespace platform
