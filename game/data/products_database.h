/*
 * Holds the list of products that counters sell and checks it once it has been read. An entry
 * without a tag, or with the tag of an earlier entry, is rejected, so a tag identifies one
 * product. Callers see the list only by const reference.
 */
#pragma once

#include <vector>

#include "framework/core/kn_database.h"
#include "framework/pools/kn_pools_service.h"
#include "game/data/cost.h"
#include "game/data/tagged_records.h"
#include "platform/canvas/sprite.h"

namespace sandbar {

// Something that a counter sells.
struct Product {
  KNTag tag;
  KNPrototype prototype;
  Asset<Sprite> icon;
  // The type is qualified because the member function Cost() takes over that name inside the
  // struct.
  sandbar::Cost cost;
  FIELDS(tag, prototype, icon, cost)

  KNTag Tag() const { return tag; }
  KNPrototype Prototype() const { return prototype; }
  const Asset<Sprite>& Icon() const { return icon; }
  const sandbar::Cost& Cost() const { return cost; }
};

class ProductsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "ZonesDatabase"; }
  const std::vector<Product>& Products() const { return products; }

  FIELDS(products)
  void AfterRead(const Reader& reader) const { RequireDistinctTags(reader, "products", products, &Product::tag); }

 private:
  std::vector<Product> products;
};

}  // namespace sandbar
