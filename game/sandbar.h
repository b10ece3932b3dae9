#pragma once

#include "framework/core/keelson.h"

// The game.
namespace sandbar {
using namespace keelson;
}
