#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/graphic.h"

namespace platform {

NAMED_ENUM(Alignment, Left, Center, Right)
// What becomes of a line that is too wide. Wrapped text also shrinks when its lines are too high together.
NAMED_ENUM(TextFit, Overflow, Shrink, Wrap)

inline float AlignmentFraction(Alignment alignment) { return static_cast<float>(alignment) / 2; }

// Lines of UTF-8 text, centred vertically in the rectangle. Lengths are canvas units. Content gives it as "text".
class Text : public Graphic {
 public:
  struct Glyph {
    char32_t character;
    Vec2 pen;  // on the baseline, in the object's space
  };

  struct Layout {
    float fontSize = 0;  // after shrinking
    std::vector<Glyph> glyphs;
  };

  float fontSize = 24;
  Alignment alignment = Alignment::Center;
  TextFit fit = TextFit::Overflow;
  float outlineWidth = 0;  // outward, up to a sixth of the font size
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0};  // of a second copy of the outline
  FIELDS_AFTER(Graphic, fontSize, alignment, fit, outlineWidth, outlineColor, shadowOffset)

  Text() { blocksTouches = false; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  void SetNumber(int number);

  // Of the widest line, neither wrapped nor shrunk.
  float PreferredWidth() const;
  // Fills `layout`, whose memory the caller can use again.
  void Arrange(Layout& layout) const;

  void Read(const Reader& reader);

 private:
  std::string _text;
};

}  // namespace platform
