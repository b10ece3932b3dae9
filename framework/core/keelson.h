#pragma once

namespace platform {}

// Keelson, the application framework. It stands on the platform and knows nothing of the game.
namespace keelson {
using namespace platform;
}
