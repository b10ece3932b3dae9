#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/tags/kn_tag.h"
#include "game/utils/subscription.h"
#include "platform/canvas/sprite.h"

namespace sandbar {

struct TaskRewardData {
  KNTag resourceType;  // a wallet item
  int resourceCount = 0;
  FIELDS(resourceType, resourceCount)

  KNTag ResourceType() const { return resourceType; }
  int ResourceCount() const { return resourceCount; }
};

using TaskRewards = std::span<const TaskRewardData>;

// One goal of the task list. Its kinds are listed in TypeTable<ITask>.
class ITask : public Tracked {
 public:
  virtual const Asset<Sprite>& GetIcon() const = 0;
  virtual const std::string& GetTitle() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual float GetCurrentValue() const = 0;
  virtual float GetTargetValue() const = 0;
  // What the camera and the arrows point at.
  virtual KNTag GetTargetTag() const = 0;
  virtual TaskRewards GetRewardData() const = 0;
  // An empty list of rewards counts too.
  virtual bool HasReward() const = 0;
  virtual bool IsComplete() const = 0;
  virtual bool CanComplete() const = 0;
  virtual bool NeedAutofocusCamera() const = 0;
  virtual bool NeedArrowTargeting() const = 0;

  // `value` is the saved count. Throws ContentError when the task names something that no database holds.
  virtual void Init(IKNContainer& container, float value) = 0;
  // Begins to count. A task that is done already completes at once.
  virtual void Start() = 0;
  virtual void DoAction() = 0;
  virtual void GrantReward() = 0;
  virtual void Complete() = 0;
};

// A count that runs up to a target. A kind says what it listens to, and calls Count for what concerns it.
class Task : public ITask {
 public:
  static constexpr int kGreatestCount = 1'000'000'000;  // the most that a saved record can hold

  const Asset<Sprite>& GetIcon() const override { return icon; }
  const std::string& GetTitle() const override { return title; }
  const std::string& GetDescription() const override { return description; }
  float GetCurrentValue() const override { return static_cast<float>(currentValue); }
  float GetTargetValue() const override { return static_cast<float>(targetValue); }
  TaskRewards GetRewardData() const override { return rewardData ? TaskRewards(*rewardData) : TaskRewards(); }
  bool HasReward() const override { return rewardData.has_value(); }
  bool IsComplete() const override { return currentValue >= targetValue; }
  bool CanComplete() const override { return false; }
  bool NeedAutofocusCamera() const override { return needAutofocusCamera; }
  bool NeedArrowTargeting() const override { return needArrowTargeting; }

  void Init(IKNContainer& container, float value) override;
  void Start() override;
  void DoAction() override;
  void GrantReward() override;
  void Complete() override;

  FIELDS(icon, title, description, rewardData, needAutofocusCamera, needArrowTargeting, targetValue, currentValue)
  void AfterRead(const Reader& reader) const;

 protected:
  // Calls Listen.
  virtual void Subscribe() = 0;
  // Whether the goal was reached before the task began, whatever its count says.
  virtual bool IsAlreadyMet() const { return false; }
  // Calls RequireKnown for each tag that must be in a database.
  virtual void CheckContent() const {}

  void Count(int amount = 1);
  // Fails unless the tag, which the task names in `field`, has an entry in `holder`; the error names both places.
  void RequireKnown(bool isKnown, KNTag tag, std::string_view field, const KNDatabase& holder) const;

  template <class Service>
  Service& Resolve() const {
    return NotNull(_container->Resolve<Service>());
  }

  // Both listen until the task completes.
  template <class Kind, class... Payload>
  void Listen(KNEvent event, void (Kind::*method)(KNEvent, Payload...)) {
    _subscription.Begin(Resolve<IKNEventsService>(), event, static_cast<Kind*>(this), method);
  }
  template <class Kind, class... Payload>
  void Listen(Signal<Payload...>& signal, void (Kind::*method)(Payload...)) {
    _subscription.Begin(signal, static_cast<Kind*>(this), method);
  }

 private:
  Asset<Sprite> icon;
  std::string title;
  std::string description;
  std::optional<std::vector<TaskRewardData>> rewardData;
  bool needAutofocusCamera = false;
  bool needArrowTargeting = false;
  int targetValue = 0;
  int currentValue = 0;

  Handle<IKNContainer> _container;
  Subscription _subscription;
  int _pendingAmount = 1;  // what the next DoAction adds
};

}  // namespace sandbar
