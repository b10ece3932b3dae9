/*
 * Declares a hint screen that takes its text and two display flags from one event's payload and
 * can be dismissed by a second event or by a click.
 */
#pragma once

#include "framework/events/kn_events_service.h"
#include "framework/ui/kn_screen_view.h"
#include "game/sandbar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace sandbar {

// Shows the text of "Tutorial/ShowHint" until "Tutorial/HideHint" or its back button.
class TutorialHintScreenView final : public ScreenView {
 public:
  Handle<Text> hintText;
  Handle<Image> hintBackGraphic;
  Handle<Button> hintBackButton;
  FIELDS_AFTER(ScreenView, hintText, hintBackGraphic, hintBackButton)

 private:
  void PostInit() override;
  void ShowHint(KNEvent, const std::string& text, bool showBack, bool showBackGraphic);
  // The default argument lets the same method serve as an event listener and as a plain call that
  // has no event to pass.
  void HideHint(KNEvent = {});
  void OnBackClicked();

  KNInject<IKNEventsService> _eventsService{this};
};

}  // namespace sandbar
