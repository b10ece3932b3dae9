#pragma once

#include "framework/core/kn_container.h"
#include "platform/content/fields.h"
#include "platform/scene/component.h"

namespace keelson {

// The composition root: it makes the container, has the game fill it, and injects what was bound.
class KNContextRoot : public Component {
 public:
  // Null until a root has been created; from then on it lasts as long as the engine.
  static IKNContainer* Container();

  void OnCreate() override;
  void OnBegin() override;

  FIELDS(_debug)

 protected:
  virtual void PreInit() = 0;
  virtual void Setup(IKNContainer& container) = 0;
  virtual void Init(IKNContainer& container) = 0;

 private:
  bool _debug = false;  // counts only inside an editor
};

}  // namespace keelson
