#include "game/root/start_game.h"

#include "game/sandbar.h"
#include "game/types.h"
#include "platform/core/errors.h"
#include "platform/core/per_engine.h"
#include "platform/scene/scenes.h"

namespace sandbar {
namespace {

const std::string kLoader = "scenes/loader";
const std::string kContext = "scenes/context";

// Of game time, to which a frame adds little however slow it is. A sound start takes a second and a few frames.
constexpr int kPatienceMilliseconds = 10'000;

// Each file may be sound and the start still stall, on a flow that loads no level or a hook that has thrown.
struct StartWatch final : Tracked {
  Async Watch() {
    co_await WaitMilliseconds(kPatienceMilliseconds);
    if (!Scenes::FindByPath(kLoader)) co_return;
    if (!Scenes::FindByPath(kContext)) throw ContentError(kLoader + ".json: it does not load " + kContext);
    throw ContentError(kContext + ".json: the start never ends, as no level with its pools has become ready");
  }
};

}  // namespace

void StartGame() {
  RegisterGameTypes();
  Scenes::LoadAsync(kLoader);
  PerEngine<StartWatch>().Watch();
}

}  // namespace sandbar
