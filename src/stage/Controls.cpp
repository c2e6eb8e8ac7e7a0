#include "stage/Controls.h"

#include <algorithm>
#include <cmath>

#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float Round = 1000;
constexpr float SliderKnob = 30;
constexpr float SliderTrack = 14;
constexpr float SlideSeconds = 0.12f;

void DrawTrack(Painter& painter, const Rect& rect, Color fill, const ControlColors& colors) {
  painter.Box(rect, {.Fill = fill, .Radius = Round, .Border = 2, .BorderColor = colors.Border});
}

void DrawKnob(Painter& painter, float x, float size, const ControlColors& colors) {
  painter.Box(Rect::Around({x, 0}, {size, size}),
              {.Fill = colors.Knob, .Radius = Round, .Border = 2.5f, .BorderColor = colors.Track});
}

}  // namespace

Slider::Slider(float value, float min, float max, float step) : _min(min), _max(std::max(min, max)), _step(step) {
  Sized({280, 56}).Hittable();
  SetValueWithoutNotify(value);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) Changed.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  if (_step > 0) value = _min + std::round((value - _min) / _step) * _step;
  _value = std::clamp(value, _min, _max);
}

float Slider::Travel() const { return std::max(Size().x - SliderKnob, 1.0f); }

void Slider::Draw(Painter& painter) {
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  const float knobX = (share - 0.5f) * Travel();
  const Rect track = Rect::Around({0, 0}, {Travel() + SliderTrack, SliderTrack});
  DrawTrack(painter, track, Colors.Track, Colors);
  painter.Box({track.Min, {knobX, track.Max.y}}, {.Fill = Colors.Accent, .Radius = Round});
  DrawKnob(painter, knobX, SliderKnob, Colors);
}

bool Slider::OnPointer(const PointerEvent& event) {
  if (event.What == PointerEvent::Kind::Wheel) return false;
  if (event.What != PointerEvent::Kind::Release)
    SetValue(std::lerp(_min, _max, ToLocal(event.Position).x / Travel() + 0.5f));
  return true;
}

Toggle::Toggle(bool isOn) : _isOn(isOn), _knobPlace(isOn ? 1 : 0) { Sized({72, 38}).Hittable().HitPadding = {6, 9}; }

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  SetOnWithoutNotify(isOn);
  Changed.Emit(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  _slide.Kill();
  _slide = TweenField(_knobPlace, isOn ? 1 : 0, SlideSeconds).Unscaled();
}

void Toggle::Draw(Painter& painter) {
  const Vec2 size = Size();
  DrawTrack(painter, LocalRect(), Colors.Track.Mixed(Colors.Accent, _knobPlace), Colors);
  DrawKnob(painter, (_knobPlace - 0.5f) * (size.x - size.y), size.y - 6, Colors);
}

bool Toggle::OnPointer(const PointerEvent& event) {
  const bool isInside = LocalRect().Grown(HitPadding).Contains(ToLocal(event.Position));
  if (event.What == PointerEvent::Kind::Release && isInside) SetOn(!_isOn);
  return event.What != PointerEvent::Kind::Wheel;
}

}  // namespace Trovane
