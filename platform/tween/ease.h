#pragma once

#include "platform/content/fields.h"

namespace platform {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InBack, OutBack, InOutBack)

// Maps progress from 0 to 1 onto the way from the start (0) to the end (1). The "back" eases overshoot.
float Eased(Ease ease, float progress);

}  // namespace platform
