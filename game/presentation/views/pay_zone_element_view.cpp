/*
 * Writes the unpaid part of each price line to its label, once at Init and again when the seller
 * reports a payment for this item.
 */
#include "game/presentation/views/pay_zone_element_view.h"

namespace sandbar {

void PayZoneElementView::Init() {
  Seller().OnPay.Add(this, &PayZoneElementView::UpdateView);
  UpdateView(purchasedItemTag);
}

void PayZoneElementView::UpdateView(KNTag tag) {
  // The seller reports payments for its other items through the same event.
  if (tag != purchasedItemTag) return;
  const std::vector<Cost>& cost = Seller().GetCost(tag);
  const std::vector<Cost>& paid = Seller().GetPaid(tag);
  for (size_t line = 0; line < cost.size(); ++line) {
    // A cost of 100 with 30 paid shows 70. The at() calls throw if there are fewer labels or paid
    // lines than cost lines.
    costText.at(line)->SetNumber(TruncateToInt(static_cast<double>(cost[line].count) - paid.at(line).count));
  }
}

UnlockablesService& PayZoneElementView::Seller() const {
  // A tag that the buildings service does not have is taken to be a worker's.
  if (_buildingsService->HasElement(purchasedItemTag)) return *_buildingsService;
  return *_workersService;
}

}  // namespace sandbar
