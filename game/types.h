#pragma once

namespace sandbar {

// Lets content name the game's and the framework's components, databases and tasks.
void RegisterGameTypes();

}  // namespace sandbar
