/*
 * Describes the UI as a tree: groups hold screens, and screens hold buttons and toggles.
 * Generate() flattens the tree into three sets of constants, while the UI service walks it to find
 * the data of a button.
 */
#pragma once

#include "framework/core/kn_database.h"

namespace keelson {

// Screens, buttons and toggles have types of their own, so one cannot be passed for another, and
// the service can overload Register and Unregister on them.
struct KNScreen : KNTypeOf<KNScreen> {
  using KNTypeOf::KNTypeOf;
};

struct KNButton : KNTypeOf<KNButton> {
  using KNTypeOf::KNTypeOf;
};

struct KNToggle : KNTypeOf<KNToggle> {
  using KNTypeOf::KNTypeOf;
};

// Base of the data that a game attaches to a button. Its kinds are listed in TypeTable<KNButtonData>.
class KNButtonData {
 public:
  // Virtual, which also lets GetButtonData cast to the game's own type at run time; pure, so that
  // the base itself cannot be made.
  virtual ~KNButtonData() = 0;
};

struct KNButtonContainer : KNTypeContainer {
  // Empty when content gives none. GetButtonData hands out this same object, so a change made
  // through its result reaches all other holders.
  std::shared_ptr<KNButtonData> buttonData;

  const std::shared_ptr<KNButtonData>& ButtonData() const { return buttonData; }
  void Read(const Reader& reader);
};

struct KNToggleContainer : KNTypeContainer {};

struct KNScreenContainer : KNTypeContainer {
  std::vector<KNButtonContainer> buttonContainers;
  std::vector<KNToggleContainer> toggleContainers;
  FIELDS_AFTER(KNTypeContainer, buttonContainers, toggleContainers)

  const auto& ButtonContainers() const { return buttonContainers; }
  const auto& ToggleContainers() const { return toggleContainers; }
};

struct KNScreenGroupContainer : KNTypeContainer {
  std::vector<KNScreenContainer> screenContainers;
  FIELDS_AFTER(KNTypeContainer, screenContainers)

  const auto& ScreenContainers() const { return screenContainers; }
};

class KNUIDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "UI"; }
  std::vector<KNGenerationData> Generate() const override;

  std::vector<KNScreenGroupContainer> screenGroupsContainers;
  FIELDS(screenGroupsContainers)

  const auto& ScreenGroupsContainers() const { return screenGroupsContainers; }
};

}  // namespace keelson
