/*
 * Dresses a buyer in one outfit picked at random; GraphicsAreSet then keeps it out of the filter.
 */
#include "game/features/graphics_change/systems.h"

#include "platform/core/random.h"

namespace sandbar {

void SetupGraphicSystem::Tick(SystemGroup&) {
  for (auto [buyer, changer] : _undressed) {
    // Hides the whole set first, so that only the chosen outfit shows.
    for (const BuyerGraphicData& outfit : changer.buyerGraphics) {
      outfit.main->SetActive(false);
      outfit.swimSuit->SetActive(false);
    }
    const size_t chosen = Random::Index(changer.buyerGraphics.size());
    changer.buyerGraphics.at(chosen).main->SetActive(true);
    buyer.Add<GraphicsAreSet>(static_cast<int>(chosen));
  }
}

}  // namespace sandbar
