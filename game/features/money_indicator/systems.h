#pragma once

#include "game/features/money_indicator/components.h"
#include "game/features/stack/components.h"
#include "game/presentation/camera/rig.h"

namespace sandbar {

namespace Extensions {
// Hides the number and puts it back where it starts.
void ResetMoneyIndication(MoneyIndication& indication);
}  // namespace Extensions

// Shows the cash that this frame credits. It must run before StackAddItemSystem uses the requests up.
class EnableMoneyIndicationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<MoneyIndication> _indications;
  Filter<StackAddItem> _credits;
};

class MoneyIndicationRotationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<MoneyIndication, MoneyIndicationEnabled> _showing;
  Cameras _cameras;
};

class DisableMoneyIndicationSystem final : public KNECSSystem {
  void Tick(SystemGroup&) override;

  Filter<MoneyIndication, MoneyIndicationEnabled> _showing;
};

}  // namespace sandbar
