#pragma once

#include <optional>

#include "stage/Node.h"

namespace Trovane {

enum class ScrollAxis { Horizontal, Vertical };

/// A window on something larger, moved by dragging, flicking or the wheel. Add a layout, a label or any other node
/// with a size to `Content()`; its start lies at the top (or left) of the view.
class ScrollView : public Node {
 public:
  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical);

  Color BarColor = Color::White.WithAlpha(0.3f);

  Node& Content() const { return _content; }

  /// How far the view has moved from the start, up to `MaxOffset`.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  void ScrollTo(float offset, bool isInstant = false);
  void ScrollBy(float distance) { ScrollTo(_target.value_or(_offset) + distance); }
  /// Scrolls just far enough to show a node of the content, as key focus needs.
  void Reveal(const Node& node, float margin = 16);

  /// True from when a press has moved the view until the next press, so that its release is not taken for a click.
  bool WasDragged() const { return _wasDragged; }

 protected:
  void Update(float deltaTime) override;
  void Arrange() override;
  bool OnPointer(const PointerEvent& event) override;

 private:
  /// A point's place along the axis, counted in the direction of reading.
  float Along(Vec2 local) const { return _axis == 0 ? local.x : -local.y; }
  void Drag(float pointer);
  void DrawBar(Painter& painter) const;

  int _axis;
  Node& _content;
  float _offset = 0;
  float _lastOffset = 0;
  float _velocity = 0;
  std::optional<float> _target;
  std::optional<float> _pointer;
  bool _wasDragged = false;
};

}  // namespace Trovane
