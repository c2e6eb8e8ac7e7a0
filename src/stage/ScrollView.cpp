/*
 * Moves its content along one axis by drag, flick, wheel or a call. A drag shifts the offset
 * directly, while the wheel and ScrollTo set a target that Update glides to, and a flick's
 * velocity runs on in Update after the release. Arrange measures the content, clamps the offset
 * and places the content by it. In Update a held pointer takes precedence over a target, and a
 * target over velocity.
 */
#include "stage/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "stage/Shapes.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float WheelStep = 80;
constexpr float DragThreshold = 10;
constexpr float GlideRate = 18;
constexpr float Friction = 4;
constexpr float SlowestFlick = 10;
constexpr float BarWidth = 5;
constexpr float ShortestBar = 32;

}  // namespace

ScrollView::ScrollView(ScrollAxis axis) : _axis(axis == ScrollAxis::Horizontal ? 0 : 1), _content(Add<Node>()) {
  ClipsChildren = true;
  IsHittable = true;
  _content.Dock(_axis == 0 ? Align::Left : Align::Top);
  Add<Drawing>([this](Painter& painter) { DrawBar(painter); });
}

float ScrollView::MaxOffset() const { return std::max(_content.Size()[_axis] - Size()[_axis], 0.0f); }

void ScrollView::ScrollTo(float offset, bool isInstant) {
  // MaxOffset reads the content's size, so the layout has to be brought up to date first.
  LayOut();
  _velocity = 0;
  _target = std::clamp(offset, 0.0f, MaxOffset());
  if (!isInstant) return;
  _offset = *std::exchange(_target, std::nullopt);
  Arrange();
}

void ScrollView::Reveal(const Node& node, float margin) {
  LayOut();
  const Rect bounds = (_content.ToCanvas().Inverse() * node.ToCanvas()).Bounds(node.LocalRect()).Grown(Vec2(margin));
  // Positions in the content count from its centre; adding half its length makes them count from
  // its start.
  const float origin = _content.Size()[_axis] / 2;
  const float start = origin + Along(bounds.Point(Align::TopLeft));
  const float end = origin + Along(bounds.Point(Align::BottomRight));
  // The start wins if the node is longer than the view. In a view of 300 at offset 0, bounds from
  // 400 to 450 scroll to 150.
  ScrollTo(std::min(std::max(_target.value_or(_offset), end - Size()[_axis]), start));
}

void ScrollView::Update(float /*deltaTime*/) {
  const float seconds = Clock().RealDeltaTime();
  if (seconds <= 0) return;
  if (_pointer) {
    // Averaging with each frame's speed halves the velocity while the pointer rests, so a release
    // after a pause does not flick.
    _velocity = std::lerp(_velocity, (_offset - _lastOffset) / seconds, 0.5f);
  } else if (_target) {
    _offset = std::lerp(*_target, _offset, std::exp(-GlideRate * seconds));
    if (std::abs(*_target - _offset) < 0.5f) _offset = *std::exchange(_target, std::nullopt);
  } else if (std::abs(_velocity) > SlowestFlick) {
    _offset += _velocity * seconds;
    _velocity *= std::exp(-Friction * seconds);
  }
  _lastOffset = _offset;
}

void ScrollView::Arrange() {
  Vec2 size = Size();
  size[_axis] = 0;
  for (const Node* child : _content.Children()) {
    if (child->IsActive() && !child->IsStretched()) size[_axis] = std::max(size[_axis], child->Size()[_axis]);
  }
  // MaxOffset cannot serve here, as the content still has its old size.
  _offset = std::clamp(_offset, 0.0f, std::max(size[_axis] - Size()[_axis], 0.0f));
  _content.Sized(size).Position[_axis] = _axis == 0 ? -_offset : _offset;
  if (_target) _target = std::min(*_target, MaxOffset());
}

bool ScrollView::OnPointer(const PointerEvent& event) {
  const float pointer = Along(ToLocal(event.Position));
  switch (event.What) {
    case PointerEvent::Kind::Press:
      _pointer = pointer;
      _target.reset();
      _velocity = 0;
      _lastOffset = _offset;
      _wasDragged = false;
      break;
    case PointerEvent::Kind::Drag: Drag(pointer); break;
    case PointerEvent::Kind::Release: _pointer.reset(); break;
    case PointerEvent::Kind::Wheel: ScrollBy(((_axis == 0 ? event.Wheel.x : 0) - event.Wheel.y) * WheelStep); break;
  }
  return true;
}

void ScrollView::Drag(float pointer) {
  // The stored pointer stays at the press until the threshold is passed, and then the whole
  // distance counts at once.
  _wasDragged |= std::abs(pointer - _pointer.value_or(pointer)) > DragThreshold;
  if (_wasDragged && _pointer) _offset += *std::exchange(_pointer, pointer) - pointer;
}

void ScrollView::DrawBar(Painter& painter) const {
  const float range = MaxOffset();
  if (range <= 0) return;
  const Vec2 view = Size();
  // A view of 300 with a range of 600 gets a bar of 300 * 300 / 900 = 100.
  const float length = std::max(view[_axis] * view[_axis] / (view[_axis] + range), ShortestBar);
  const float along = (view[_axis] - length) * (_offset / range - 0.5f);
  const Rect bar = _axis == 0 ? Rect::Around({along, BarWidth - view.y / 2}, {length, BarWidth})
                              : Rect::Around({view.x / 2 - BarWidth, -along}, {BarWidth, length});
  painter.Box(bar, {.Fill = BarColor, .Radius = BarWidth});
}

}  // namespace Trovane
