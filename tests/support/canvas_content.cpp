/*
 * Builds the JSON text of canvases and widgets for tests, and supplies the fonts that text needs.
 * ScreenCanvas is a Widget with canvas components, and the results nest as children.
 */
#include "tests/support/canvas_content.h"

#include <fmt/format.h>

#include <filesystem>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

// An empty list must add no comma, or the JSON would be invalid.
std::string AfterComma(const std::string& list) { return list.empty() ? "" : ", " + list; }

}  // namespace

// The arguments are inserted as they stand, without escaping: `rect` holds bare fields, the last
// two hold whole objects separated by commas.
std::string Widget(const std::string& name, const std::string& rect, const std::string& components,
                   const std::string& children) {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"{}}}{}], "children": [{}]}})", name,
                     AfterComma(rect), AfterComma(components), children);
}

std::string ScreenCanvas(const std::string& name, const std::string& children, int sortingOrder,
                         const std::string& components) {
  const auto canvas =
      fmt::format(R"({{"type": "Canvas", "sortingOrder": {}}}, {{"type": "CanvasGroup"}})", sortingOrder);
  return Widget(name, "", canvas + AfterComma(components), children);
}

void CopyFont(const TemporaryDirectory& content) {
  std::filesystem::copy(BuiltContent() + "/fonts", content.Path() + "/fonts");
}

}  // namespace platform
