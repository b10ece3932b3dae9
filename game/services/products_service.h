#pragma once

#include "framework/core/kn_inject.h"
#include "game/data/products_database.h"

namespace sandbar {

// What the counters sell. A tag that is no product is an error.
class ProductsService final : public IKNService {
 public:
  const Product& GetProduct(KNTag tag) const {
    return NotNull(FindByTag(_productsDatabase->Products(), tag, &Product::tag));
  }

  const Cost& GetCost(KNTag tag) const { return GetProduct(tag).cost; }
  KNPrototype GetPrototypeByTag(KNTag tag) const { return GetProduct(tag).prototype; }
  const Asset<Sprite>& GetIcon(KNTag tag) const { return GetProduct(tag).icon; }

 private:
  KNInject<ProductsDatabase> _productsDatabase{this};
};

}  // namespace sandbar
