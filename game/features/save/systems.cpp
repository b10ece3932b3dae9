/*
 * Gives each entity marked GenerateID a HasID, hashed from its scene name and hierarchy path. The
 * text is converted to UTF-16 first, because the hash runs over 16-bit units.
 */
#include "game/features/save/systems.h"

#include <bit>

#include "platform/scene/scenes.h"

namespace sandbar {
namespace {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int length = std::countl_one(lead);
    char32_t point = lead & (0x7F >> length);
    for (int byte = 1; byte < length && i < utf8.size(); ++byte) point = point << 6 | (utf8[i++] & 0x3F);
    if (point > 0xFFFF) {
      // Above 0xFFFF a point becomes a surrogate pair: 0x1F600 gives 0xD83D here and 0xDE00 below.
      units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      point = 0xDC00 + (point & 0x3FF);
    }
    units += static_cast<char16_t>(point);
  }
  return units;
}

}  // namespace

int LegacyStringHash(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  uint32_t halves[] = {5381, 5381};
  // Even and odd units feed separate halves, and a zero unit ends the text.
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
  return static_cast<int>(halves[0] + halves[1] * 0x5D588B65);
}

int GenerateIDSystem::GenerateID(const SceneObject& transform) {
  // C below B below A in scene Main hashes "Main/A/B/C"; a root C hashes "Main/C".
  return LegacyStringHash(transform.GetScene().Name() + GetParentName(transform) + "/" + transform.Name());
}

std::string GenerateIDSystem::GetParentName(const SceneObject& transform) {
  return transform.Parent() ? "/" + transform.Parent()->PathFrom() : "";
}

void GenerateIDSystem::Tick(SystemGroup&) {
  for (auto [entity, transform] : _unnamed) {
    // Qualified, since the method GenerateID hides the component's name here.
    entity.Remove<sandbar::GenerateID>();
    entity.Add<HasID>(GenerateID(*transform.instance));
  }
}

}  // namespace sandbar
