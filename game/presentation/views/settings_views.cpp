/*
 * Ties each button to a getter and a setter of the settings service. A click flips the stored
 * value, and the icons are then redrawn from the service rather than from the click. They are also
 * redrawn whenever the screen is shown, so a change made elsewhere appears on the next opening.
 */
#include "game/presentation/views/settings_views.h"

namespace sandbar {

void SettingsPopUpView::PostInit() {
  FlipOnClick(*soundSettingButtonView, &SettingsService::IsSFX, &SettingsService::SetSFXState);
  FlipOnClick(*musicSettingButtonView, &SettingsService::IsMusic, &SettingsService::SetMusicState);
  FlipOnClick(*vibrationSettingButtonView, &SettingsService::IsVibration, &SettingsService::SetVibrationState);
}

void SettingsPopUpView::OnShowScreen() {
  ScreenAnimationView::OnShowScreen();
  UpdateView();
}

void SettingsPopUpView::UpdateView() {
  soundSettingButtonView->UpdateView(_settingsService->IsSFX());
  musicSettingButtonView->UpdateView(_settingsService->IsMusic());
  vibrationSettingButtonView->UpdateView(_settingsService->IsVibration());
}

void SettingsPopUpView::FlipOnClick(const SettingsButtonView& view, bool (SettingsService::*get)() const,
                                    void (SettingsService::*set)(bool)) {
  // The member pointers are captured by value, because the handler runs long after this call has
  // returned.
  view.GetButton().OnClick.Add(this, [this, get, set] {
    SettingsService& settings = *_settingsService;
    (settings.*set)(!(settings.*get)());
    UpdateView();
  });
}

}  // namespace sandbar
