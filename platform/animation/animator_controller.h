#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/content/asset.h"

namespace platform {

NAMED_ENUM(AnimatorParameterType, Float, Bool, Trigger)

// The states that animators go through: an asset. In each record, what follows FIELDS is worked out at load.
struct AnimatorController {
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    FIELDS(name, type)

    int hash = 0;
  };

  struct State {
    std::string name;
    Asset<AnimationClip> clip;  // none leaves the pose to the layers before, or as it was authored
    // While the parameter goes from 0 to 1, the pose and the pace go from the clip's to the blend clip's.
    Asset<AnimationClip> blendClip;
    std::string blendParameter;
    float speed = 1;  // up to 100
    FIELDS(name, clip, blendClip, blendParameter, speed)

    size_t blendIndex = 0;
    std::vector<size_t> channels, blendChannels;  // one to a track
  };

  // A bool or a trigger is on when it is set, a float when it is above a half.
  struct Transition {
    std::string from;  // empty: any other state
    std::string to;
    std::vector<std::string> when;    // all of these are on; the triggers among them are used up
    std::vector<std::string> unless;  // none of these is
    bool atEnd = false;               // the clip has been played through
    float fade = 0;                   // seconds
    FIELDS(from, to, when, unless, atEnd, fade)

    std::optional<size_t> fromIndex;
    size_t toIndex = 0;
    std::vector<size_t> whenIndices, unlessIndices;
  };

  // It starts in its first state and takes the first transition that is open. It poses over the layers before it.
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions;
    FIELDS(states, transitions)

    std::vector<size_t> channels;  // all that its states move
  };

  // A property of an object that some clip moves.
  struct Channel {
    std::string path;
    AnimatedProperty property;

    bool operator==(const Channel&) const = default;
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  FIELDS(parameters, layers)
  void AfterRead(const Reader& reader);

  std::vector<Channel> channels;
};

}  // namespace platform
