/*
 * Declares a button with an on and an off sprite, and a pop-up that holds three of them. The
 * button keeps no state of its own: the pop-up reads the setting and passes it in.
 */
#pragma once

#include "framework/ui/button_view.h"
#include "framework/ui/screen_animation_view.h"
#include "game/services/settings_service.h"

namespace sandbar {

// It does not handle its own click; the pop-up subscribes to it through GetButton.
class SettingsButtonView final : public ButtonView {
 public:
  Handle<Image> settingIcon;
  Asset<Sprite> settingOn;
  Asset<Sprite> settingOff;
  FIELDS_AFTER(ButtonView, settingIcon, settingOn, settingOff)

  Button& GetButton() const { return *_button; }
  void UpdateView(bool state) { settingIcon->sprite = state ? settingOn : settingOff; }
};

class SettingsPopUpView final : public ScreenAnimationView {
 public:
  // PostInit dereferences all three handles, so each must be set by then.
  Handle<SettingsButtonView> soundSettingButtonView;
  Handle<SettingsButtonView> musicSettingButtonView;
  Handle<SettingsButtonView> vibrationSettingButtonView;
  FIELDS_AFTER(ScreenAnimationView, soundSettingButtonView, musicSettingButtonView, vibrationSettingButtonView)

  void UpdateView();

 private:
  void PostInit() override;
  void OnShowScreen() override;
  // Both pointers must belong to the same setting, or a click would write the opposite of another
  // one's value.
  void FlipOnClick(const SettingsButtonView& view, bool (SettingsService::*get)() const,
                   void (SettingsService::*set)(bool));

  KNInject<SettingsService> _settingsService{this};
};

}  // namespace sandbar
