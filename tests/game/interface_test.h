#pragma once

#include "framework/events/kn_events_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/data/generated/vocabulary.h"
#include "game/services/item_service.h"
#include "platform/canvas/text.h"
#include "tests/framework/framework_test.h"

namespace sandbar {

// The interface that ships, on the real services but with no level and with databases of its own:
//   tasks     collect 10 cash (reward 3), upgrade Move Speed (with autofocus), collect 1000 cash (reward 100)
//   ladders   every parameter goes from 4 to 4.5 for 50, and then to 5 for nothing
//   prices    the bar 120, the porter 80
class InterfaceTest : public FrameworkTest {
 protected:
  InterfaceTest();

  static IKNUIService& UI() { return Resolve<IKNUIService>(); }
  static IKNEventsService& Events() { return Resolve<IKNEventsService>(); }
  static int Cash() { return Resolve<ItemService>().Get(KNTags::Items__Cash); }
  static void Earn(int cash) { Resolve<ItemService>().Add(KNTags::Items__Cash, cash); }

  static const std::string& TextOf(const std::string& path) { return ComponentOn<Text>(path).GetText(); }
  // Active, and in no group that is faded out.
  static bool IsShown(const std::string& path);
  // An identifier as content writes it.
  static std::string Json(KNType identifier);

  // Both wait for the animations that follow.
  void Tap(const std::string& path);
  void Raise(KNEvent event);

 private:
  static void Bind(IKNContainer& container);
};

}  // namespace sandbar
