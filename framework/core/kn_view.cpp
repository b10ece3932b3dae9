#include "framework/core/kn_view.h"

#include "framework/core/kn_context_root.h"

namespace keelson {

void KNView::OnBegin() {
  if (!_container) NotNull(KNContextRoot::Container()).Inject(this);
}

Async KNView::_inject() {
  Init();
  co_await Yield();
  PostInit();
}

}  // namespace keelson
