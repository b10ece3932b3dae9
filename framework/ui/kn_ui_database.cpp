/*
 * Reads buttons with their optional attached data, and describes the constants for screens,
 * buttons and toggles.
 */
#include "framework/ui/kn_ui_database.h"

#include "platform/content/type_table.h"

namespace keelson {

// A pure virtual destructor still needs a body, because the destructor of each derived class calls
// it.
KNButtonData::~KNButtonData() = default;

void KNButtonContainer::Read(const Reader& reader) {
  // The data is kept out of the plain field read, so that a missing or null value leaves the
  // pointer as it was.
  ReadFields(reader.Without("buttonData"), *this);
  if (const auto data = reader.Find("buttonData"); data && !data->IsNull()) platform::Read(*data, buttonData);
}

std::vector<KNGenerationData> KNUIDatabase::Generate() const {
  KNGenerationData screens{"KNScreens", {"using Keelson.UI.Runtime;"}, &typeid(KNScreen)};
  KNGenerationData buttons{"KNButtons", screens.Usings, &typeid(KNButton)};
  KNGenerationData toggles{"KNToggles", screens.Usings, &typeid(KNToggle)};
  for (const auto& group : screenGroupsContainers) {
    screens.AddEntries(group._name, group.screenContainers);
    for (const auto& screen : group.screenContainers) {
      // A button of the screen "Menu" in the group "Main" is entered under "Main/Menu".
      const std::string path = group._name + "/" + screen._name;
      buttons.AddEntries(path, screen.buttonContainers);
      toggles.AddEntries(path, screen.toggleContainers);
    }
  }
  return {screens, buttons, toggles};
}

}  // namespace keelson
