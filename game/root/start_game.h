#pragma once

namespace sandbar {

// Has a new engine load the game. Content on which the loading screen would stay for ever makes a later frame end in a
// ContentError.
void StartGame();

}  // namespace sandbar
