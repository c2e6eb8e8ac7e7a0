#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

class Label;
class Panel;
class Slider;
class Toggle;

/// A row of the settings: on the left the option's name, and its description if it has one; on the right its control.
/// The texts have the keys "Option<name>_Title" (but a key row's title is its action's) and "Option<name>_Desc". The
/// settings' buttons are ordinary buttons and no option is typed in, so there are rows for toggles, sliders, choosers
/// and keys only. No row has more to tell on the more-info key than its description already shows, so there is no hook
/// for that key.
class OptionView : public AViewItem {
 public:
  /// Left and right change its value, rather than move the focus.
  virtual bool IsAdjustable() const { return false; }
  /// The select key, after it has clicked the row.
  virtual void OnSelectPressed() {}
  virtual void OnLeftPressed() {}
  virtual void OnRightPressed() {}

  void OnHoverEnter() override;
  void OnHoverExit() override;

 protected:
  OptionView(std::string_view name, Vec2 size, float controlWidth);
  /// With a title of its own, already localized.
  OptionView(std::string_view name, std::string title, Vec2 size, float controlWidth);

  /// Where the control goes.
  Node& ControlArea() const { return _controlArea; }

 private:
  Panel& _background;
  Node& _controlArea;
};

/// Every option is open to every player, so a toggle has no locked state.
class OptionToggle : public OptionView, public IClickable {
 public:
  OptionToggle(std::string_view name, Vec2 size, bool isOn);

  bool IsOn() const;
  void SetOn(bool isOn);
  void OnClick() override { SetOn(!IsOn()); }

 private:
  Toggle& _toggle;
};

/// A share from 0 to 1, which keys move by tenths. Every slider of ours is a volume, so none steps by whole numbers.
class OptionSlider : public OptionView {
 public:
  OptionSlider(std::string_view name, Vec2 size);

  Signal<float>& Changed() const;
  void SetValueWithoutNotify(float value);

  bool IsAdjustable() const override { return true; }
  void OnLeftPressed() override;
  void OnRightPressed() override;

 private:
  void ShowValue();

  Slider& _slider;
  Label& _percent;
};

/// One of a ring of choices.
class OptionChooser : public OptionView {
 public:
  OptionChooser(std::string_view name, Vec2 size);

  void SetOptions(std::vector<std::string> captions, std::size_t current);
  std::size_t CurrentOptionIndex() const { return _currentOptionIndex; }

  bool IsAdjustable() const override { return true; }
  void OnLeftPressed() override { Turn(-1); }
  void OnRightPressed() override { Turn(1); }

 private:
  void Turn(int delta);

  Label& _currentOptionText;
  std::vector<std::string> _captions;
  std::size_t _currentOptionIndex = 0;
};

}  // namespace Trovane
