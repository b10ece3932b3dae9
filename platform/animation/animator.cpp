/*
 * Plays a controller's layers and writes the result to scene objects. AfterRead resolves each
 * channel's path to a binding, and channel, binding and pose entry share one index from then on.
 * Each frame, Update moves every layer's playhead, builds the pose from the authored values, layer
 * by layer, then writes it and sends the events that came due. Parameters are plain floats, and
 * the setters only store them, so a change takes effect at the next Update.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/roster.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

void FindAll(SceneObject& from, std::string_view path, std::vector<Handle<SceneObject>>& found) {
  if (path.empty()) return found.push_back(from);
  const std::string_view step = path.substr(0, path.find('/'));
  // The last step has no slash after it, so the length is capped at what is left.
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  if (step == ".") return FindAll(from, path, found);
  for (const auto& child : from.Children()) {
    if (step == "*" || step == child->Name()) FindAll(*child, path, found);
  }
}

Vec4 ReadProperty(const SceneObject& object, AnimatedProperty property) {
  if (property == AnimatedProperty::Position) return {object.LocalPosition(), 0};
  if (property == AnimatedProperty::Scale) return {object.LocalScale(), 0};
  if (property == AnimatedProperty::Active) return Vec4(object.IsActive());
  const Quat rotation = object.LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void WriteProperty(SceneObject& object, AnimatedProperty property, Vec4 value) {
  switch (property) {
    case AnimatedProperty::Position:
      return object.SetLocalPosition(value);
    case AnimatedProperty::Rotation:
      // Blending component by component shortens a quaternion, so its length is restored here.
      // Quat takes w first, while the pose keeps it last.
      value = glm::normalize(value);
      return object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
    case AnimatedProperty::Scale:
      return object.SetLocalScale(value);
    case AnimatedProperty::Active:
      return object.SetActive(value.x > 0.5f);
  }
}

bool IsShown(Handle<SceneObject> object) { return object && object->IsActiveInHierarchy(); }

}  // namespace

void Animator::AfterRead(const Reader& reader) {
  reader.Require(startPhase >= 0 && startPhase <= 1, "startPhase", "it must be from 0 to 1");
  if (!controller) return;
  for (const auto& [path, property] : controller->channels) {
    Binding& binding = _bindings.emplace_back();
    FindAll(Object(), path, binding.candidates);
    reader.Require(!binding.candidates.empty(), "controller", "there is no object at \"" + path + "\"");
    binding.target = binding.candidates.front();
    binding.authored = _pose.emplace_back(ReadProperty(*binding.target, property));
  }
  _values.resize(controller->parameters.size());
  // Each playhead starts with a full-sized pose, because Pose indexes it by channel.
  _playheads.resize(controller->layers.size(), {.fadingFrom = _pose});
  Rewind();
}

void Animator::SetFloat(ParameterId parameter, float value) {
  // `_values` is empty without a controller, so the loop then never touches the null asset.
  for (size_t i = 0; i < _values.size(); ++i) {
    if (controller->parameters[i].hash == parameter.hash) _values[i] = value;
  }
}

float Animator::GetFloat(ParameterId parameter) const {
  for (size_t i = 0; i < _values.size(); ++i) {
    if (controller->parameters[i].hash == parameter.hash) return _values[i];
  }
  return 0;
}

const std::string& Animator::StateName(size_t layer) const {
  return controller->layers.at(layer).states[_playheads[layer].state].name;
}

void Animator::OnEnable() { Roster<Animator>::Join(this); }

void Animator::OnDisable() {
  Roster<Animator>::Leave(this);
  Rewind();
}

void Animator::Rewind() {
  std::ranges::fill(_values, 0);
  // Everything but the start phase returns to its default. The old fade pose is kept for its
  // storage and isn't read, since `fadeLeft` is 0.
  for (Playhead& playhead : _playheads) playhead = {.phase = startPhase, .fadingFrom = std::move(playhead.fadingFrom)};
}

void Animator::UpdateAll() {
  Roster<Animator>::ForEach([delta = Time::Delta()](Animator& animator) {
    if (animator.controller) animator.Update(delta);
  });
}

void Animator::Update(float delta) {
  const std::vector<Layer>& layers = controller->layers;
  for (size_t i = 0; i < layers.size(); ++i) {
    // Must come before the pose is reset below: a transition copies `_pose`, which still holds the
    // last frame's result, as the start of its fade.
    TakeTransition(layers[i], _playheads[i]);
    Advance(layers[i].states[_playheads[i].state], _playheads[i], delta);
  }
  // A channel that no current clip drives thus returns to its authored value. Where layers share a
  // channel, the later one is laid over the earlier.
  for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = _bindings[i].authored;
  for (size_t i = 0; i < layers.size(); ++i) Pose(layers[i], _playheads[i]);
  WritePose();
  SendEvents();
}

bool Animator::IsOpen(const Transition& transition, const Playhead& playhead) const {
  const auto isOn = [this](size_t parameter) { return _values[parameter] > 0.5f; };
  // Without a `from`, a transition leaves any state except its own target, or it would restart
  // that state on every update while its conditions hold.
  return (transition.fromIndex ? *transition.fromIndex == playhead.state : transition.toIndex != playhead.state) &&
         (!transition.atEnd || playhead.playedThrough) && std::ranges::all_of(transition.whenIndices, isOn) &&
         std::ranges::none_of(transition.unlessIndices, isOn);
}

void Animator::TakeTransition(const Layer& layer, Playhead& playhead) {
  const auto open =
      std::ranges::find_if(layer.transitions, [&](auto& candidate) { return IsOpen(candidate, playhead); });
  if (open == layer.transitions.end()) return;
  for (const size_t parameter : open->whenIndices) {
    // Only triggers are used up. The reset is seen at once by the layers after this one, so one
    // trigger moves the first layer that takes it.
    if (controller->parameters[parameter].type == AnimatorParameterType::Trigger) _values[parameter] = 0;
  }
  playhead.fadingFrom = _pose;
  playhead = {
      .state = open->toIndex, .fade = open->fade, .fadeLeft = open->fade, .fadingFrom = std::move(playhead.fadingFrom)};
}

void Animator::Advance(const State& state, Playhead& playhead, float delta) {
  playhead.fadeLeft = std::max(playhead.fadeLeft - delta, 0.0f);
  if (!state.clip) {
    // A state without a clip has nothing to wait for, so a transition with `atEnd` can leave it at
    // the next update.
    playhead.playedThrough = true;
    return;
  }
  const AnimationClip& clip = *state.clip;
  float pace = 1 / clip.length;
  // Both clips share one phase, so their paces are blended: clips of 1 and 2 seconds at a value of
  // 0.5 advance 0.75 of a round per second.
  if (state.blendClip) pace = Lerp(pace, 1 / state.blendClip->length, _values[state.blendIndex]);

  const float reached = playhead.phase + delta * state.speed * pace;
  const bool wraps = clip.loop && reached >= 1;
  for (const AnimationEvent& event : clip.events) {
    const float at = event.time / clip.length;
    // The first step includes an event right at the starting phase. Later steps leave it out,
    // because the step before has already sent it.
    const bool ahead = playhead.started ? at > playhead.phase : at >= playhead.phase;
    // Going from 0.9 to 1.2 in a loop sends what lies after 0.9 and what lies up to 0.2. An event
    // is queued once per update, however many rounds that covers.
    if ((ahead && at <= reached) || (wraps && at <= reached - 1)) _dueEvents.push_back(&event);
  }
  playhead.started = true;
  // Once set, this stays set for the state, even in a loop that starts over.
  playhead.playedThrough |= reached >= 1;
  playhead.phase = wraps ? reached - std::floor(reached) : std::min(reached, 1.0f);
}

void Animator::Pose(const Layer& layer, const Playhead& playhead) {
  const State& state = layer.states[playhead.state];
  if (state.clip) PoseClip(*state.clip, state.channels, playhead.phase, 1);
  if (state.blendClip)
    PoseClip(*state.blendClip, state.blendChannels, playhead.phase, Clamp01(_values[state.blendIndex]));
  if (playhead.fadeLeft <= 0) return;
  // The weight of the old pose falls from 1 to 0, and is 0.5 halfway. `fade` can't be 0 here, as
  // `fadeLeft` starts from it and is still above 0.
  const float weight = glm::smoothstep(0.0f, playhead.fade, playhead.fadeLeft);
  for (const size_t channel : layer.channels) Blend(channel, playhead.fadingFrom[channel], weight);
}

void Animator::PoseClip(const AnimationClip& clip, const std::vector<size_t>& channels, float phase, float weight) {
  if (channels.empty() || weight == 0) return;
  const int spans = static_cast<int>(clip.tracks.front().samples.size()) - 1;
  // With 30 spans, phase 0.55 lands in span 16, halfway along. Phase 1 would give span 30, which
  // has no right-hand sample, so it becomes the end of span 29.
  const int span = std::min(static_cast<int>(phase * spans), spans - 1);
  const float within = phase * spans - span;
  for (size_t i = 0; i < channels.size(); ++i) {
    const Vec4* samples = &clip.tracks[i].samples[span];
    const Vec4 value = samples[0] + (samples[1] - samples[0]) * within;
    weight == 1 ? void(_pose[channels[i]] = value) : Blend(channels[i], value, weight);
  }
}

void Animator::Blend(size_t channel, Vec4 value, float weight) {
  Vec4& posed = _pose[channel];
  // Flips the sign where needed, so that the rotation turns the short way.
  if (controller->channels[channel].property == AnimatedProperty::Rotation && glm::dot(posed, value) < 0)
    value = -value;
  posed += (value - posed) * weight;
}

void Animator::WritePose() {
  const auto& channels = controller->channels;
  for (size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = _bindings[i];
    // A path with "*" may lead to several objects. The target changes only when it is no longer
    // shown and another candidate is; otherwise the old one goes on being posed.
    if (binding.candidates.size() > 1 && !IsShown(binding.target)) {
      const auto shown = std::ranges::find_if(binding.candidates, IsShown);
      if (shown != binding.candidates.end()) binding.target = *shown;
    }
    if (SceneObject* target = binding.target.Get()) WriteProperty(*target, channels[i].property, _pose[i]);
  }
}

void Animator::SendEvents() {
  // Sent after the pose is written, so receivers find the objects where this frame puts them.
  for (const AnimationEvent* event : _dueEvents) {
    Object().ForEachComponent<IAnimationEventReceiver>(
        [event](IAnimationEventReceiver& receiver) { Guarded([&] { receiver.OnAnimationEvent(event->name); }); });
  }
  _dueEvents.clear();
}

}  // namespace platform
