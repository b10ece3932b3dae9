/*
 * Replaces the names in a controller by indices when it is read, so that Animator needs no text
 * lookups while it plays. Parameters get their hashes first; then each layer links its states,
 * which also gathers the channels its clips drive, and its transitions. The controller's channel
 * list spans all layers, and each layer keeps indices into it.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/core/name_hash.h"

namespace platform {
namespace {

using Layer = AnimatorController::Layer;

constexpr float kGreatestSpeed = 100;

size_t IndexOfNamed(const auto& records, const std::string& name, const std::string& kind, const Reader& reader) {
  // Where names repeat, the first record wins.
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.name == name; });
  if (found == records.end()) reader.Fail("there is no " + kind + " called \"" + name + "\"");
  return found - records.begin();
}

template <class T>
size_t IndexOrAdd(std::vector<T>& values, const T& value) {
  // A linear search that keeps values unique and in order of first use, so indices handed out
  // earlier stay valid.
  const size_t index = std::ranges::find(values, value) - values.begin();
  if (index == values.size()) values.push_back(value);
  return index;
}

std::vector<size_t> ChannelsOf(const Asset<AnimationClip>& clip, AnimatorController& controller, Layer& layer) {
  std::vector<size_t> channels;
  if (!clip) return channels;
  for (const AnimationTrack& track : clip->tracks) {
    // Exactly one entry per track, in track order: PoseClip pairs `channels[i]` with `tracks[i]`.
    // Tracks with the same path and property share a channel, even across clips and layers.
    channels.push_back(IndexOrAdd(controller.channels, {track.path, track.property}));
    // Called for its side effect: the layer lists a channel once, however many of its clips use
    // it, so a fade blends it once.
    IndexOrAdd(layer.channels, channels.back());
  }
  return channels;
}

void LinkStates(AnimatorController& controller, Layer& layer, const Reader& reader) {
  for (size_t i = 0; i < layer.states.size(); ++i) {
    auto& state = layer.states[i];
    const Reader record = reader.Field("states").At(i);
    record.Require(state.speed >= 0 && state.speed <= kGreatestSpeed, "speed", "it must be from 0 to 100");
    record.Require(state.clip || !state.blendClip, "clip", "a blend needs both of its clips");
    // Without a second clip the blend parameter's name is neither looked up nor checked.
    if (state.blendClip)
      state.blendIndex = IndexOfNamed(controller.parameters, state.blendParameter, "parameter", record);
    state.channels = ChannelsOf(state.clip, controller, layer);
    state.blendChannels = ChannelsOf(state.blendClip, controller, layer);
  }
}

void LinkTransitions(const AnimatorController& controller, Layer& layer, const Reader& reader) {
  for (size_t i = 0; i < layer.transitions.size(); ++i) {
    auto& transition = layer.transitions[i];
    const Reader record = reader.Field("transitions").At(i);
    const auto state = [&](const auto& name) { return IndexOfNamed(layer.states, name, "state", record); };
    const auto parameter = [&](auto& name) { return IndexOfNamed(controller.parameters, name, "parameter", record); };
    // An empty `from` leaves `fromIndex` unset, which IsOpen takes as any state other than the
    // target.
    if (!transition.from.empty()) transition.fromIndex = state(transition.from);
    transition.toIndex = state(transition.to);
    // The indices keep the order of the names, and one unknown name is enough to fail the read.
    std::ranges::transform(transition.when, std::back_inserter(transition.whenIndices), parameter);
    std::ranges::transform(transition.unless, std::back_inserter(transition.unlessIndices), parameter);
  }
}

}  // namespace

void AnimatorController::AfterRead(const Reader& reader) {
  for (Parameter& parameter : parameters) parameter.hash = NameHash(parameter.name);
  for (size_t i = 0; i < layers.size(); ++i) {
    const Reader record = reader.Field("layers").At(i);
    // Playheads start in state 0, so a layer without states would leave Animator indexing an empty
    // list.
    record.Require(!layers[i].states.empty(), "states", "there must be at least one");
    LinkStates(*this, layers[i], record);
    LinkTransitions(*this, layers[i], record);
  }
}

}  // namespace platform
