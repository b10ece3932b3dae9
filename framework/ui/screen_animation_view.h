#pragma once

#include "framework/ui/kn_screen_view.h"
#include "framework/ui/screen_animations.h"

namespace keelson {

// A screen that animates in and out. It takes touches only once it has finished coming in.
class ScreenAnimationView : public KNScreenView {
 public:
  using Animations = std::vector<std::unique_ptr<IKNScreenAnimation>>;

  bool hideByDefault = true;
  Animations showAnimations;
  Animations closeAnimations;
  FIELDS_AFTER(KNScreenView, hideByDefault, showAnimations, closeAnimations)

 protected:
  void Init() override { SetVisible(!hideByDefault); }
  void OnShowScreen() override { Show(); }
  void OnCloseScreen() override { Close(); }

  virtual Async OnShowAnimation();
  virtual Async OnCloseAnimation();

 private:
  Async Show();
  Async Close();
  Async Play(const Animations& animations);

  uint32_t _requests = 0;  // shows and closes so far; only the latest may take its last step
};

}  // namespace keelson
