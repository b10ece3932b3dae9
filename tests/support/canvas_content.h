// Short ways to write the objects of an interface as JSON. Lists of them are separated by commas.
#pragma once

#include <string>

#include "tests/support/temporary_directory.h"

namespace platform {

// The fields of a RectTransform that fills its parent.
inline const std::string kStretched = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";

// An object whose RectTransform has the fields `rect`; with none it is 100 by 100, in the middle of its parent.
std::string Widget(const std::string& name, const std::string& rect = "", const std::string& components = "",
                   const std::string& children = "");
// An overlay canvas with a canvas group.
std::string ScreenCanvas(const std::string& name, const std::string& children, int sortingOrder = 0,
                         const std::string& components = "");

// Text can be measured and drawn only where the content has the font.
void CopyFont(const TemporaryDirectory& content);

}  // namespace platform
