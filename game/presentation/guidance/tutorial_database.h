/*
 * Holds the tutorial's steps as data, each with a hint, an analytics name and the conditions for
 * starting, completing and reverting it. The database owns the steps and the steps own their
 * conditions, so the references handed out last only as long as the data behind them. The
 * conditions are more than settings: those built on TutorialStepCondition also keep their running
 * state in these objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/kn_database.h"
#include "framework/tags/kn_tag.h"
#include "game/presentation/guidance/tutorial_step_condition.h"

namespace sandbar {

// One step of a tutorial. Steps are data alone: nothing in the game walks them.
struct TutorialStepData {
  using Conditions = std::vector<std::unique_ptr<ITutorialStepCondition>>;

  KNTag stepTag;
  std::string hintText;
  bool showHintBack = false;
  bool showHintBackGraphic = false;
  Conditions startedConditions;
  Conditions completedConditions;
  Conditions revertConditions;
  std::string analyticsName;
  FIELDS(stepTag, hintText, showHintBack, showHintBackGraphic, startedConditions, completedConditions, revertConditions,
         analyticsName)

  KNTag StepTag() const { return stepTag; }
  const std::string& HintText() const { return hintText; }
  bool ShowHintBack() const { return showHintBack; }
  bool ShowHintBackGraphic() const { return showHintBackGraphic; }
  // The const covers the list and its pointers, not the conditions, so a caller can still check or
  // reset them.
  const Conditions& StartConditions() const { return startedConditions; }
  const Conditions& CompletedConditions() const { return completedConditions; }
  const Conditions& RevertConditions() const { return revertConditions; }
  const std::string& AnalyticsName() const { return analyticsName; }
  // A tag ending in Move with the analytics name "first" gives "Move [first]".
  std::string GetTutorialStepName() const { return LastSegment(stepTag) + " [" + analyticsName + "]"; }
};

class TutorialDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Tutorial"; }
  const std::vector<TutorialStepData>& TutorialSteps() const { return tutorialSteps; }

  void ResetInEditor() {
    for (const TutorialStepData& step : tutorialSteps) {
      for (const auto& condition : step.startedConditions) condition->Reset();
      for (const auto& condition : step.completedConditions) condition->Reset();
    }
  }

  FIELDS(tutorialSteps)

 private:
  std::vector<TutorialStepData> tutorialSteps;
};

}  // namespace sandbar
