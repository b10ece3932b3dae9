#pragma once

#include <string>

#include "platform/preferences/stored_value.h"

namespace sandbar {

// One run of the game in a child process with limited processor time and memory: start-up, half a minute of visits to
// the resort's zones, and a voyage to the next beach.
struct Trial {
  enum class End {
    Ran,
    Refused,  // with a ContentError
    Failed,   // it crashed, hung, stayed on the loading screen or threw anything else
  };

  struct Result {
    End end;
    int errors;          // logged on the way
    std::string report;  // the refusal, or else the child's last words
  };

  Result Run() const;

  std::string content;
  platform::StoredValues stored{};
  uint64_t seed = 0;
  bool withDevices = false;  // whether it is drawn and sounded
};

// What the game stores once everything but the boat is bought.
platform::StoredValues BusyResort();

}  // namespace sandbar
