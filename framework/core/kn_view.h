#pragma once

#include "framework/core/kn_inject.h"
#include "platform/async/async.h"
#include "platform/scene/scene_object.h"

namespace keelson {

// A component that injects itself at its first frame, unless something has injected it before.
class KNView : public Component, public IKNInjectable {
 public:
  void OnCreate() override { PreInit(); }
  void OnBegin() override;

 protected:
  virtual void PreInit() {}   // at creation
  virtual void Init() {}      // at the end of its injection
  virtual void PostInit() {}  // one turn of the continuations later, unless Init threw

 private:
  Async _inject();

  KNInject<IKNContainer> _container{this};
  KNInjectMethod _markInject{this, &KNView::_inject};
};

}  // namespace keelson
