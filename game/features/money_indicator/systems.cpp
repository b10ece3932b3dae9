/*
 * Pops up the cash credited in a frame as a rising, shrinking number, turns it to the camera, and
 * resets it when its time is up. MoneyIndicationEnabled marks the numbers now showing.
 */
#include "game/features/money_indicator/systems.h"

namespace sandbar {

void Extensions::ResetMoneyIndication(MoneyIndication& indication) {
  SceneObject& object = *indication.indicationObject;
  object.SetActive(false);
  indication.indicationText->SetText("");
  object.SetLocalPosition(Vec3(0));
  object.SetLocalScale(Vec3(1));
  object.SetRotation(Quat());
  // Left running, the tweens would go on moving and scaling the object after its reset.
  indication.moveTweener.Kill();
  indication.scaleTweener.Kill();
}

void EnableMoneyIndicationSystem::Tick(SystemGroup&) {
  constexpr float kRise = 3, kRiseSeconds = 0.5f, kShrinkDelay = 0.2f, kShrinkSeconds = 0.3f;
  double cash = 0;
  for (auto [request, credit] : _credits) {
    if (HasTag(credit.itemTag, KNTags::Items__Cash)) cash += credit.count;
  }
  if (cash <= 0) return;

  for (auto [entity, indication] : _indications) {
    // Cash that arrives while a number is showing starts it afresh from its resting place, with
    // the new sum alone.
    if (entity.Has<MoneyIndicationEnabled>()) Extensions::ResetMoneyIndication(indication);
    SceneObject& object = *indication.indicationObject;
    indication.indicationText->SetNumber(TruncateToInt(cash));
    object.SetActive(true);
    indication.moveTweener = Tweens::LocalMoveY(object, kRise, kRiseSeconds);
    // The delay of 0.2 and the 0.3 of shrinking add up to 0.5, so the number vanishes just as the
    // rise ends.
    indication.scaleTweener = Tweens::Scale(object, Vec3(0), kShrinkSeconds).SetDelay(kShrinkDelay);
    indication.timer = indication.indicationVisibilityTime;
    entity.SafeAdd<MoneyIndicationEnabled>();
  }
}

void MoneyIndicationRotationSystem::Tick(SystemGroup&) {
  const Entity camera = _cameras.Last();
  if (!camera) return;
  for (auto [entity, indication] : _showing) indication.indicationObject->SetRotation(ParallelToView(camera));
}

void DisableMoneyIndicationSystem::Tick(SystemGroup&) {
  for (auto [entity, indication] : _showing) {
    if (indication.timer > 0) {
      indication.timer -= Time::Delta();
    } else {
      Extensions::ResetMoneyIndication(indication);
      entity.Remove<MoneyIndicationEnabled>();
    }
  }
}

}  // namespace sandbar
