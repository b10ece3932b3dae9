#pragma once

#include "framework/core/kn_view.h"
#include "game/services/buildings_service.h"
#include "game/services/workers_service.h"
#include "platform/canvas/text.h"

namespace sandbar {

// Shows on a pay zone what is still owed for its building or worker.
class PayZoneElementView final : public KNView {
 public:
  KNTag purchasedItemTag;
  std::vector<Handle<Text>> costText;  // one for each line of the price
  FIELDS(purchasedItemTag, costText)

  void UpdateView(KNTag tag);

 private:
  void Init() override;
  UnlockablesService& Seller() const;

  KNInject<BuildingsService> _buildingsService{this};
  KNInject<WorkersService> _workersService{this};
};

}  // namespace sandbar
