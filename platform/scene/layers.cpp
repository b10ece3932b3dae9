/*
 * Resolves layer names to numbers and to bit masks. A layer's number is its place in the `names`
 * list of layers.json, and bit n of a mask stands for layer n. All lookups share one table,
 * obtained through PerEngine.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/content/reader.h"
#include "platform/core/per_engine.h"

namespace platform {
namespace {

// A mask has 32 bits, one for each layer.
constexpr size_t kMostLayers = 32;

struct LayerTable {
  LayerTable() {
    const Document document = Document::Load("layers.json");
    const Reader root = document.Root();
    ReadFields(root.Without("meeting"), *this);
    // This must come before the pairs, whose names are looked up in `names` and whose numbers
    // serve as shifts and indexes below 32.
    root.Require(!names.empty() && names.size() <= kMostLayers, "names", "there must be from 1 to 32 layers");
    const Reader pairs = root.Field("meeting");
    for (size_t i = 0; i < pairs.Size(); ++i) {
      const int one = Read(pairs.At(i).At(0)), other = Read(pairs.At(i).At(1));
      // Both directions are set, so one pair is enough: for layers 2 and 5, meeting[2] gains 32
      // and meeting[5] gains 4.
      meeting[one] |= 1u << other;
      meeting[other] |= 1u << one;
    }
  }

  size_t Find(std::string_view name) const { return std::find(names.begin(), names.end(), name) - names.begin(); }

  int Read(const Reader& name) const {
    const size_t layer = Find(name.Text());
    if (layer == names.size()) name.Fail("there is no layer called \"" + name.Text() + "\"");
    return static_cast<int>(layer);
  }

  std::vector<std::string> names;
  std::array<uint32_t, kMostLayers> meeting{};
  FIELDS(names)
};

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
  const auto& table = PerEngine<LayerTable>();
  const size_t layer = table.Find(name);
  return {layer < table.names.size() ? 1u << layer : 0};
}

void LayerMask::Read(const Reader& reader) {
  // A mask starts with every bit set, so it is cleared first; an empty list then means no layers.
  bits = 0;
  for (size_t i = 0; i < reader.Size(); ++i) bits |= 1u << Layers::Read(reader.At(i));
}

int Layers::Read(const Reader& name) { return PerEngine<LayerTable>().Read(name); }

LayerMask Layers::Meeting(int layer) { return {PerEngine<LayerTable>().meeting.at(layer)}; }

}  // namespace platform
