/*
 * Lines up the active children of an object side by side, sizing each text to the width it
 * prefers. Changes only queue the group: ChildChanged finds the group on the child's parent, and
 * MarkChanged puts it on a shared list. RebuildChanged later works through that list and empties
 * it. A rebuild measures first and places second, because placing relies on the row width that
 * measuring stores.
 */
#include "platform/canvas/horizontal_layout_group.h"

#include "platform/core/per_engine.h"

namespace platform {

void HorizontalLayoutGroup::ForEachChild(auto&& visit) const {
  for (const auto& child : Object().Children()) {
    auto* rectangle = child->GetComponent<RectTransform>();
    if (rectangle && child->IsActive()) visit(*rectangle);
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // Each child adds its width and one gap, so starting one gap short leaves gaps only between
  // children: widths 30 and 50 with spacing 10 give -10 + 40 + 60 = 90.
  _rowWidth = -spacing;
  ForEachChild([this](RectTransform& child) {
    if (const auto* text = child.Object().GetComponent<Text>()) {
      child.SetSizeWithCurrentAnchors(Axis::Horizontal, text->PreferredWidth());
    }
    _rowWidth += child.Size().x + spacing;
  });
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  const Rect rect = NotNull(Object().GetComponent<RectTransform>()).LocalRect();
  float left = rect.x + (rect.width - _rowWidth) * AlignmentFraction(alignment);
  ForEachChild([&](RectTransform& child) {
    Vec3 position = child.Object().LocalPosition();
    // The rectangle's own x is the distance from pivot to left edge, so a child 100 wide with its
    // pivot in the middle lands 50 to the right of `left`.
    position.x = left - child.LocalRect().x;
    child.Object().SetLocalPosition(position);
    left += child.Size().x + spacing;
  });
}

void HorizontalLayoutGroup::Rebuild() {
  CalculateLayoutInputHorizontal();
  SetLayoutHorizontal();
}

void HorizontalLayoutGroup::ChildChanged(const SceneObject& child) {
  auto* group = child.Parent() ? child.Parent()->GetComponent<HorizontalLayoutGroup>() : nullptr;
  if (group && group->IsActiveAndEnabled()) group->MarkChanged();
}

void HorizontalLayoutGroup::MarkChanged() {
  // The flag keeps a group from entering the list twice, however many of its children change.
  if (!std::exchange(_changed, true)) PerEngine<Changed>().groups.push_back(this);
}

void HorizontalLayoutGroup::RebuildChanged() {
  auto& groups = PerEngine<Changed>().groups;
  for (const auto group : groups) {
    if (!group) continue;
    // Cleared before the rebuild, so that one that fails does not keep the group from being queued
    // again.
    group->_changed = false;
    Guarded([group] { group->Rebuild(); });
  }
  groups.clear();
}

void HorizontalLayoutGroup::AfterRead(const Reader& reader) { RequireBeside<RectTransform>(reader); }

}  // namespace platform
