#pragma once

#include "platform/graph/graph_task.h"
#include "platform/tween/tween.h"

namespace platform {

// Succeeds after some seconds of scaled time.
class WaitActionTask final : public ActionTask {
 public:
  FIELDS(seconds)

 private:
  void OnExecute() override {
    Tweens::Kill(*this);  // a wait that was interrupted must not end this one
    Tweens::NewSequence(*this).AppendInterval(seconds.Value()).AppendCallback([this] { EndAction(); });
  }

  GraphParameter<float> seconds;
};

}  // namespace platform
