/*
 * Passes the click hook of Pressable on to a signal that others can join.
 */
#pragma once

#include "platform/canvas/pressable.h"
#include "platform/core/signal.h"

namespace platform {

class Button : public Pressable {
 public:
  Signal<> OnClick;

 private:
  void OnClicked() override { OnClick(); }
};

}  // namespace platform
