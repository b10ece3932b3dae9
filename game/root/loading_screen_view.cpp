/*
 * Fills the loading bar while the context scene loads, then waits for the container, the pool
 * service and its pools in turn, as each can be reached only through the one before.
 */
#include "game/root/loading_screen_view.h"

#include "framework/core/kn_context_root.h"
#include "framework/pools/kn_pools_service.h"
#include "platform/core/time.h"

namespace sandbar {

namespace {

constexpr float kFillPerSecond = 0.2f;
constexpr float kMostWhileLoading = 0.8f;

}  // namespace

void LoadingScreenView::AfterRead(const Reader& reader) const {
  reader.Require(contextScene.RuntimeKeyIsValid(), "contextScene", "it is missing");
  reader.Require(static_cast<bool>(loadingSlider), "loadingSlider", "it is missing");
}

Async LoadingScreenView::Load() {
  // Taken before the load, as another scene may be the active one by the end.
  const Handle<Scene> loaderScene = Scenes::Active();
  const Async operation = Scenes::LoadAsync(contextScene.path);
  while (!operation.IsDone()) {
    const float filled = loadingSlider->Value() + Time::UnscaledDelta() * kFillPerSecond;
    // From empty, the bar reaches this limit after 0.8 / 0.2 = 4 seconds and waits there. Unscaled
    // time keeps it moving whatever the time scale is.
    loadingSlider->SetValue(std::min(filled, kMostWhileLoading));
    co_await NextFrame();
  }
  // One frame at a time: for the context's container, for its pool service, and for the level's pools.
  const IKNContainer* container;
  do {
    container = KNContextRoot::Container();
    co_await NextFrame();
  } while (!container);
  const IKNPoolsService* pools;
  do {
    pools = container->Resolve<IKNPoolsService>();
    co_await NextFrame();
  } while (!pools);
  co_await WaitUntil([pools] { return pools->IsInitialized(); });
  loadingSlider->SetValue(loadingSlider->Value() + 0.1f);
  co_await WaitMilliseconds(1000);
  loadingSlider->SetValue(1);
  // Gives the full bar a frame before its scene goes.
  co_await NextFrame();
  Scenes::UnloadAsync(loaderScene);
}

}  // namespace sandbar
