#pragma once

#include <vector>

#include "platform/canvas/text.h"

namespace platform {

// Puts the active children of its object in a row, each text as wide as it prefers. It does so again at the end of a
// frame in which one of them was switched on or off or got another text.
class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0;  // canvas units
  Alignment alignment = Alignment::Center;
  FIELDS(spacing, alignment)

  // Gives each text its width, and adds up the row's.
  void CalculateLayoutInputHorizontal();
  // Places the children, for the width that was last calculated.
  void SetLayoutHorizontal();
  void Rebuild();

  static void ChildChanged(const SceneObject& child);
  static void RebuildChanged();

  void AfterRead(const Reader& reader);
  void OnEnable() override { MarkChanged(); }

 private:
  struct Changed {
    std::vector<Handle<HorizontalLayoutGroup>> groups;
  };

  void MarkChanged();
  void ForEachChild(auto&& visit) const;

  float _rowWidth = 0;
  bool _changed = false;
};

}  // namespace platform
