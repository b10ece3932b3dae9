#pragma once

#include "framework/core/kn_view.h"

namespace keelson {

// Runs the graphs on its object, state machines first, from its injection to its destruction.
class KNGraphRunnerView final : public KNView {
 public:
  void OnDestroyed() override;
  void AfterRead(const Reader& reader) const;

 private:
  void Init() override;
};

}  // namespace keelson
