/*
 * Supplies piles with products in two ways. A plain generator spawns a finished product and sends
 * it straight to a pile in its zone. A long generator spawns one at its own spot, links it through
 * HasItem, fills it as its timer runs, and sends it to the pile when full.
 */
#include "game/features/generator/systems.h"

#include "game/features/interaction_zone/occupancy.h"

namespace sandbar {
namespace {

Entity PileOf(Entity receiver) { return Linked(receiver, receiver.Get<DropZone>().stackObject); }

void SetTopIsBottom(Entity product, bool topIsBottom) {
  if (auto* graphic = product.Find<ConsumableItemValueGraphic>()) graphic->topIsBottom = topIsBottom;
}

// Scales the portions with growth: at 0.25, a product with a startValue of 8 holds 2.
void FillTo(Entity product, float fraction) {
  if (auto* portions = product.Find<ConsumableItemValue>()) {
    portions->currentValue = fraction * static_cast<float>(portions->startValue);
  }
}

}  // namespace

void GeneratorSystem::Tick(SystemGroup&) {
  if (!_spawner.IsReady()) return;
  for (auto [zone, generator] : _generators) {
    const Entity receiver = FindMember(
        zone, [this](Entity member) { return member.Has<DropZone>() && _capacities.PileHasRoom(PileOf(member)); });
    if (!receiver) continue;
    // The receiver's first tag picks the product, so its list must not be empty: at(0) throws on
    // an empty vector.
    const KNPrototype product = _products->GetPrototypeByTag(receiver.Get<DropZone>().dropItemTags.at(0));
    const Entity pile = PileOf(receiver);
    SendToStack(_spawner.SpawnAt(product, TransformOf(zone)), pile);
    pile.SafeAdd<StackUpdate>();
    zone.Add<DropCooldownTimer>(generator.dropCooldown);
  }
}

void LongGeneratorSpawnSystem::Tick(SystemGroup&) {
  if (!_spawner.IsReady()) return;
  for (auto [pile, generator] : _idle) {
    // The products of a building that is not there yet would fly out of thin air.
    if (!ObjectOf(pile).IsActiveInHierarchy() || !HasRoom(pile.Get<Stack>())) continue;
    SceneObject& place = *generator.spawnPoint;
    const Entity product = _spawner.SpawnAt(_products->GetPrototypeByTag(generator.productTag), place, &place);
    // So that nothing takes it for a loose item.
    product.Add<WasPickup>();
    product.Add<InStack>();
    // Through this link the growing step finds the product again.
    pile.Add<HasItem>(product);
    SetTopIsBottom(product, false);
  }
}

void LongGeneratorSystem::Tick(SystemGroup&) {
  for (auto [pile, generator, growing] : _growing) {
    const Entity product = Linked(pile, growing.item);
    const TimerIndicator& ring = pile.Get<TimerIndicator>();
    if (generator.generateTimer < generator.generateTime) {
      generator.generateTimer += Time::Delta();
      ring.Show(generator.generateTimer, generator.generateTime);
      FillTo(product, Progress(generator.generateTimer, generator.generateTime));
    } else {
      ring.Hide();
      FillTo(product, 1);
      SetTopIsBottom(product, true);
      // Reset before the link goes, so that the next product grows from zero.
      generator.generateTimer = 0;
      SendToStack(product, pile);
      pile.Remove<HasItem>();
    }
  }
}

}  // namespace sandbar
