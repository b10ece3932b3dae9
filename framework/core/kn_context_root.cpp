/*
 * Holds one container per engine and drives the start-up: OnCreate makes it, has the derived class
 * fill it and injects, and OnBegin leaves the initialising to that class.
 */
#include "framework/core/kn_context_root.h"

#include "framework/core/kn_debug.h"
#include "platform/core/application.h"

namespace keelson {
namespace {

struct RootState {
  std::unique_ptr<KNContainer> container;
};

}  // namespace

IKNContainer* KNContextRoot::Container() { return PerEngine<RootState>().container.get(); }

void KNContextRoot::OnCreate() {
  const Application& application = Application::Current();
  KNDebug::SetDebug(application.isEditor ? _debug : application.isDebugBuild);

  // Whatever was injected points into the first container.
  if (Container()) throw std::logic_error("There is a composition root already");
  PerEngine<RootState>().container = std::make_unique<KNContainer>();
  PreInit();
  // Has to come before Inject, which reaches only what is bound by then.
  Setup(*Container());
  Container()->Inject();
}

void KNContextRoot::OnBegin() { Init(NotNull(Container())); }

}  // namespace keelson
