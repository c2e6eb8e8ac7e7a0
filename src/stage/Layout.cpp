/*
 * Computes the positions of child nodes in lines and grids. Each arrangement collects the children
 * that take part, claims a block for their total size, cuts it into slots and places a child in
 * each. The claimed size also feeds `ContentSize`, through which an unsized layout grows to fit.
 */
#include "stage/Layout.h"

#include <algorithm>

namespace Trovane {

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items = Children();
  std::erase_if(items,
                [](const Node* item) { return !item->IsActive() || item->IsStretched() || item->IgnoresLayout; });
  return items;
}

Rect Layout::Claim(Vec2 content) {
  // Must be stored first, since `ContentSize` reads it on the next line. With 300 units of width,
  // content 80, padding 10 and left alignment, the centre is (300 - 100) * -0.5 = -100, so the
  // block starts at -140, one padding inside the edge.
  _content = content;
  return Rect::Around((Size() - ContentSize()) * Alignment, content);
}

void Layout::Place(Node& item, const Rect& slot) const {
  const Vec2 size = item.Size();
  // Aligns the item within the slot, then converts to what `Position` means: the way from the
  // parent's anchor point to the item's pivot.
  item.Position = slot.Point(Alignment) + size * (item.Pivot - Alignment) - Size() * item.Anchor;
}

void Layout::ArrangeInLine(int axis, float gap) {
  const std::vector<Node*> items = Items();
  const int across = 1 - axis;
  Vec2 content{0, 0};
  for (const Node* item : items) {
    const Vec2 size = item->Size();
    content[axis] += size[axis] + (item == items.front() ? 0 : gap);
    content[across] = std::max(content[across], size[across]);
  }

  Rect rest = Claim(content);
  for (Node* item : items) {
    const Vec2 size = item->Size();
    Rect slot = rest;
    if (axis == 0) {
      slot.Max.x = slot.Min.x + size.x;
      rest.Min.x = slot.Max.x + gap;
    } else {
      // y points up, so a column takes its slots from the top edge downwards.
      slot.Min.y = slot.Max.y - size.y;
      rest.Max.y = slot.Min.y - gap;
    }
    Place(*item, slot);
  }
}

void GridLayout::Arrange() {
  const std::vector<Node*> items = Items();
  const int columns = std::max(Columns, 1);
  // Rounds up: 7 items in 3 columns need 3 rows.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  const Vec2 pitch = CellSize + Gap;
  // There is one gap fewer than cells each way. Without items the height would be minus one gap,
  // hence the floor at 0.
  const Vec2 topLeft = Claim(glm::max(Vec2{columns, rows} * pitch - Gap, 0.0f)).Point(Align::TopLeft);
  for (int index = 0; Node * item : items) {
    const Vec2 offset = Vec2{index % columns, index / columns} * pitch + CellSize / 2.0f;
    Place(*item, Rect::Around(topLeft + Vec2{offset.x, -offset.y}, CellSize));
    ++index;
  }
}

}  // namespace Trovane
