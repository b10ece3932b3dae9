#pragma once

#include <memory>

#include "platform/core/handle.h"

namespace platform {

class Collider;
class SceneObject;
struct Contact;

// A piece of behaviour or data on a scene object. The engine calls its hooks; an exception that leaves one is logged.
// A component on an inactive object gets its first hooks when that is first activated.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  bool IsActiveAndEnabled() const { return _running; }
  void SetEnabled(bool enabled);

  virtual void OnCreate() {}  // every field and reference is set by now
  virtual void OnEnable() {}
  virtual void OnBegin() {}  // once, before its first physics step or frame
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroyed() {}  // only if it was created

  virtual void OnOverlapBegin(Handle<Collider> /*other*/) {}
  virtual void OnOverlapStay(Handle<Collider> /*other*/) {}
  virtual void OnOverlapEnd(Handle<Collider> /*other*/) {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}

  // Notes which recurring hooks T overrides, so that the thousands of components without any cost a frame nothing.
  template <class T>
  static std::unique_ptr<T> Make() {
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>();
    Component& base = *component;
    base._hasPhysicsStep = !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
    base._hasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    base._hasAfterFrame = !requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; };
    return component;
  }

 private:
  friend class Hooks;
  friend class SceneObject;

  // Runs the hooks that the object's and its own switches now call for.
  void Refresh();
  void End();

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _begun = false;
  bool _hasPhysicsStep = false;
  bool _hasFrame = false;
  bool _hasAfterFrame = false;
};

}  // namespace platform
