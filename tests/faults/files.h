// What the game has left on disk, seen from outside its process.
#pragma once

#include <map>
#include <string>

#include "platform/preferences/stored_value.h"
#include "tests/support/temporary_directory.h"

namespace sandbar {

std::string BytesOf(const std::string& path);

// The bytes of each file in and below a directory, by its relative path.
using Files = std::map<std::string, std::string>;
Files FilesIn(const std::string& directory);

// Reads a copy, so that the game finds the store as it was left. Throws when the store is damaged.
platform::StoredValues StoredIn(const platform::TemporaryDirectory& saves);
// Makes a new store.
void StoreIn(const platform::TemporaryDirectory& saves, const platform::StoredValues& values);

// Each on one line.
std::string Describe(const platform::StoredValue& value);
std::string Describe(const platform::StoredValues& values);

}  // namespace sandbar
