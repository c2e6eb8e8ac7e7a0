#pragma once

#include "base/Signal.h"
#include "stage/Node.h"

namespace Trovane {

struct ControlColors {
  Color Track = 0x140f2d_rgb;
  Color Border = 0x4a3f8f_rgb;
  Color Accent = 0x55d6f5_rgb;
  Color Knob = 0xf4f0ff_rgb;
};

/// A value between two bounds, which follows the pointer by itself. Keys and gamepads call `SetValue`.
class Slider : public Node {
 public:
  /// With a `step` above 0 the value moves in whole steps from `min`.
  explicit Slider(float value = 0, float min = 0, float max = 1, float step = 0);

  Signal<float> Changed;
  ControlColors Colors;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

 protected:
  void Draw(Painter& painter) override;
  bool OnPointer(const PointerEvent& event) override;

 private:
  /// How far the knob's centre can move.
  float Travel() const;

  float _min;
  float _max;
  float _step;
  float _value = 0;
};

/// A switch that flips when it is clicked or tapped. Keys and gamepads call `SetOn`.
class Toggle : public Node {
 public:
  explicit Toggle(bool isOn = false);

  Signal<bool> Changed;
  ControlColors Colors{.Accent = 0x3fb45f_rgb};

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

 protected:
  void Draw(Painter& painter) override;
  bool OnPointer(const PointerEvent& event) override;

 private:
  bool _isOn;
  float _knobPlace;
  Tween _slide;
};

}  // namespace Trovane
