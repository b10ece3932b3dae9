#pragma once

#include "framework/core/kn_context_root.h"
#include "framework/types.h"
#include "tests/support/engine_test.h"

namespace keelson {

// An engine that knows the framework's types, and a composition root that binds what the test says.
class FrameworkTest : public EngineTest {
 protected:
  using Binder = std::function<void(IKNContainer&)>;

  FrameworkTest() { RegisterFrameworkTypes(); }

  static IKNContainer& StartRoot(Binder bind) {
    SceneObject& object = SceneObject::Create("Root");
    object.SetActive(false);
    object.AddComponent<Root>().bind = std::move(bind);
    object.SetActive(true);
    return *KNContextRoot::Container();
  }

  template <class T>
  static T& Resolve() {
    return NotNull(KNContextRoot::Container()->Resolve<T>());
  }

 private:
  struct Root : KNContextRoot {
    void PreInit() override {}
    void Setup(IKNContainer& container) override { bind(container); }
    void Init(IKNContainer&) override {}

    Binder bind;
  };
};

}  // namespace keelson
