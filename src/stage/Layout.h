#pragma once

#include "stage/Node.h"

namespace Trovane {

/// Places its active children side by side, every frame, and is as large as they need unless it is `Sized`.
/// It goes by their sizes, not their scales, so a child may pulse or shake without jostling the others.
class Layout : public Node {
 public:
  Vec2 Padding{0, 0};
  /// Where the children gather when there is room to spare, and how each sits in its own slot.
  Vec2 Alignment = Align::Center;

 protected:
  Layout(Vec2 padding, Vec2 alignment) : Padding(padding), Alignment(alignment) {}

  Vec2 ContentSize() const override { return _content + 2.0f * Padding; }

  std::vector<Node*> Items() const;
  /// Notes how much room the children take, and returns where they go.
  Rect Claim(Vec2 content);
  void Place(Node& item, const Rect& slot) const;
  void ArrangeInLine(int axis, float gap);

 private:
  Vec2 _content{0, 0};
};

/// From left to right.
class RowLayout : public Layout {
 public:
  explicit RowLayout(float gap = 0, Vec2 alignment = Align::Center, Vec2 padding = {0, 0})
      : Layout(padding, alignment), Gap(gap) {}

  float Gap;

 protected:
  void Arrange() override { ArrangeInLine(0, Gap); }
};

/// From top to bottom.
class ColumnLayout : public Layout {
 public:
  explicit ColumnLayout(float gap = 0, Vec2 alignment = Align::Center, Vec2 padding = {0, 0})
      : Layout(padding, alignment), Gap(gap) {}

  float Gap;

 protected:
  void Arrange() override { ArrangeInLine(1, Gap); }
};

/// In rows of equal cells, filled from the top left.
class GridLayout : public Layout {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 gap = {0, 0})
      : Layout({0, 0}, Align::Center), Columns(columns), CellSize(cellSize), Gap(gap) {}

  int Columns;
  Vec2 CellSize;
  Vec2 Gap;

 protected:
  void Arrange() override;
};

}  // namespace Trovane
