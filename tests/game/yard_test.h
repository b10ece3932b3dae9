#pragma once

#include <string>
#include <vector>

#include "game/features/stack/stacking.h"
#include "tests/game/services_test.h"

namespace sandbar {

// An object with an entity. Lists of components and of children are separated by commas.
std::string Thing(const std::string& name, Vec3 position, const std::string& components,
                  const std::string& children = "", const std::string& layer = "Default");
// One whose trigger, 2 units wide, notices the player.
std::string Zone(const std::string& name, Vec3 position, const std::string& components,
                 const std::string& children = "");
// The component of a zone that admits the player.
std::string Admitting(float delay = 0, bool moving = true);
// The component of a stack whose columns all stand on its own object.
std::string StackOf(int capacity, int columns = 1, float flightSeconds = 0.2f);
// The component that gives an object one tag.
std::string Tagged(const std::string& path);

// The game's systems on a flat yard, with the databases of ServicesTest. The player stands at the origin, walks 4 units
// a second and carries 3 items. The camera looks north and down at the player. Every item is 0.2 high; cash is worth 5,
// and goes into the wallet.
class YardTest : public ServicesTest {
 protected:
  static constexpr float kItemHeight = 0.2f;

  YardTest();

  // Writes the pools of the yard's prototypes before Open; `limited` keeps no more than `maxPoolSize` of its own.
  void KeepInPools(KNPrototype limited = {}, int maxPoolSize = 0);
  // Starts the game with these objects in the yard.
  void Open(const std::string& objects);

  // A free item.
  static Entity Spawn(KNPrototype prototype, Vec3 position = Vec3(0));
  // Returns once they have landed.
  void Give(Entity owner, KNPrototype prototype, int count);
  static int CountIn(Entity owner) { return owner.Get<Stack>().Count(); }
  // Bottom first.
  static std::vector<Entity> ItemsOf(Entity owner, size_t column = 0);
  // The items in play that no stack has taken.
  static std::vector<Entity> Strays() { return All<Pickup, Spawned, Without<WasPickup, NotPickable>>(); }
  // Puts the player there for so long.
  void StandAt(const std::string& name, float seconds);

 private:
  std::vector<KNPrototype> _pooled;
};

}  // namespace sandbar
