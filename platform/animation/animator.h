#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/name_hash.h"
#include "platform/scene/component.h"

namespace platform {

// A component that implements this hears the events of the animator on its own object.
class IAnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(std::string_view name) = 0;

 protected:
  ~IAnimationEventReceiver() = default;
};

// Poses the objects below its own as its controller says. Disabling it forgets its states and parameters, so that an
// object from a pool starts afresh.
class Animator : public Component {
 public:
  // A parameter, given by its name or by the NameHash of its name.
  struct ParameterId {
    constexpr ParameterId(int hash) : hash(hash) {}
    constexpr ParameterId(std::string_view name) : hash(NameHash(name)) {}
    constexpr ParameterId(const char* name) : hash(NameHash(name)) {}
    ParameterId(const std::string& name) : hash(NameHash(name)) {}
    int hash;
  };

  FIELDS(controller, startPhase)
  void AfterRead(const Reader& reader);

  // A parameter that the controller lacks reads as zero, and setting it does nothing.
  void SetFloat(ParameterId parameter, float value);
  void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value); }
  void SetTrigger(ParameterId parameter) { SetBool(parameter, true); }  // it stays set until a transition uses it
  float GetFloat(ParameterId parameter) const;
  bool GetBool(ParameterId parameter) const { return GetFloat(parameter) != 0; }

  const std::string& StateName(size_t layer = 0) const;

  static void UpdateAll();
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Layer = AnimatorController::Layer;
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  // Where one layer is.
  struct Playhead {
    size_t state = 0;
    float phase = 0;  // from 0 to 1 through the clip
    bool started = false;
    bool playedThrough = false;
    float fade = 0, fadeLeft = 0;  // seconds
    std::vector<Vec4> fadingFrom;  // the pose when the fade began
  };

  // The objects that one channel's path may lead to.
  struct Binding {
    std::vector<Handle<SceneObject>> candidates;
    Handle<SceneObject> target;
    Vec4 authored;
  };

  void Rewind();
  void Update(float delta);
  bool IsOpen(const Transition& transition, const Playhead& playhead) const;
  void TakeTransition(const Layer& layer, Playhead& playhead);
  void Advance(const State& state, Playhead& playhead, float delta);
  void Pose(const Layer& layer, const Playhead& playhead);
  void PoseClip(const AnimationClip& clip, const std::vector<size_t>& channels, float phase, float weight);
  void Blend(size_t channel, Vec4 value, float weight);
  void WritePose();
  void SendEvents();

  Asset<AnimatorController> controller;
  float startPhase = 0;  // from 0 to 1: how far into their clips the first states start, to keep neighbours out of step

  std::vector<float> _values;  // one to a parameter
  std::vector<Playhead> _playheads;
  std::vector<Binding> _bindings;
  std::vector<Vec4> _pose;  // one to a channel
  std::vector<const AnimationEvent*> _dueEvents;
};

}  // namespace platform
