/*
 * Measures UTF-8 text, breaks it into lines and places its glyphs. Widths are counted in ems and
 * multiplied by the font size at the end, so one measurement serves any size. TakeCharacter and
 * TakeLine both cut what they return off the front of the view they are given, and callers loop
 * until it is empty. Measuring and arranging break lines with the same TakeLine, so they agree as
 * long as they pass the same width.
 */
#include "platform/canvas/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/canvas/font.h"
#include "platform/canvas/horizontal_layout_group.h"

namespace platform {
namespace {

constexpr float kLineHeight = 1.2f;  // ems
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.93f;
constexpr int kMostShrinkSteps = 16;

// Malformed UTF-8 gives some character, and never reads past the end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  const int leadingOnes = std::countl_one(lead);
  const size_t length = std::min<size_t>(std::clamp(leadingOnes, 1, 4), text.size());
  // The mask strips the length marker: bytes C3 A9 have two leading ones, leaving 3, and the next
  // byte makes it 3 * 64 + 41 = 233, the letter é.
  char32_t character = lead & (0x7f >> leadingOnes);
  for (size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return character;
}

float WidthInEms(std::string_view line) {
  float width = 0;
  while (!line.empty()) width += Font::Current().Advance(TakeCharacter(line));
  return width;
}

// Takes the words that fit into `ems`, and at least one.
std::string_view TakeLine(std::string_view& text, float ems) {
  const std::string_view paragraph = text.substr(0, text.find('\n'));
  size_t end = 0;
  for (float width = 0; end < paragraph.size();) {
    // The search starts after the space at `end`, so each word but the first is measured with the
    // space before it.
    const size_t wordEnd = std::min(paragraph.find(' ', end + 1), paragraph.size());
    width += WidthInEms(paragraph.substr(end, wordEnd - end));
    // The first word is taken however wide it is.
    if (end > 0 && width > ems) break;
    end = wordEnd;
  }
  // Also drops the space or line break after the line, so \"ab cd\" cut after \"ab\" leaves
  // \"cd\". Something is removed even for an empty line, which lets the callers' loops end.
  text.remove_prefix(std::min(end + 1, text.size()));
  return paragraph.substr(0, end);
}

// The width of the widest line, and the height of all lines.
Vec2 SizeInEms(std::string_view text, float wrapEms) {
  Vec2 size{0};
  for (; !text.empty(); size.y += kLineHeight) size.x = std::max(size.x, WidthInEms(TakeLine(text, wrapEms)));
  return size;
}

float SizeThatFitsWrapped(std::string_view text, float fontSize, Vec2 room) {
  // The text is wrapped anew at each step, as a smaller font fits more ems in the same width.
  // After 16 steps the size is about 0.31 of the original, and is used whether it fits or not.
  for (int step = 0; step < kMostShrinkSteps; ++step, fontSize *= kShrinkStep) {
    const Vec2 size = SizeInEms(text, room.x / fontSize) * fontSize;
    if (size.x <= room.x && size.y <= room.y) break;
  }
  return fontSize;
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  HorizontalLayoutGroup::ChildChanged(Object());
}

void Text::SetNumber(int number) { SetText(fmt::format_int(number).c_str()); }

float Text::PreferredWidth() const { return SizeInEms(_text, kUnlimited).x * fontSize; }

void Text::Arrange(Layout& layout) const {
  const Rect rect = Rectangle().LocalRect();
  float size = fontSize;
  if (fit == TextFit::Shrink) size *= Progress(rect.width, PreferredWidth());
  if (fit == TextFit::Wrap) size = SizeThatFitsWrapped(_text, fontSize, rect.Size());
  layout.fontSize = size;
  layout.glyphs.clear();
  // The glyphs were cleared first, so a reused layout shows nothing old. The size is a divisor
  // below, and the negated test also stops NaN.
  if (_text.empty() || !(size > 0)) return;

  // Capitals and digits are what looks centred, so the lines are placed by their height.
  Font& font = Font::Current();
  const float wrapEms = fit == TextFit::Wrap ? rect.width / size : kUnlimited;
  const float firstToLastBaseline = SizeInEms(_text, wrapEms).y - kLineHeight;
  // The baseline of the first line. With capitals 0.7 ems high and size 20 in a height of 50, one
  // line sits at (50 - 14) / 2 = 18 above the bottom; two lines sit at 30 and 6.
  Vec2 pen(0, rect.y + (rect.height + (firstToLastBaseline - font.CapitalHeight()) * size) / 2);
  for (std::string_view rest = _text; !rest.empty(); pen.y -= kLineHeight * size) {
    std::string_view line = TakeLine(rest, wrapEms);
    pen.x = rect.x + (rect.width - WidthInEms(line) * size) * AlignmentFraction(alignment);
    while (!line.empty()) {
      const char32_t character = TakeCharacter(line);
      // A space moves the pen but needs no glyph.
      if (character != U' ') layout.glyphs.push_back({character, pen});
      pen.x += font.Advance(character) * size;
    }
  }
}

void Text::Read(const Reader& reader) {
  if (const auto text = reader.Find("text")) _text = text->Text();
  ReadFields(reader.Without("text"), *this);
  reader.Require(fontSize > 0, "fontSize", "it must be above 0");
}

}  // namespace platform
