/*
 * Lays out a settings row as a title, an optional description and a control area, into which the
 * row kinds put a switch, a slider with its percentage, or a caption between two arrows. A slider
 * reports changes through its signal, while toggles and choosers are silent and hold their value
 * until the settings screen reads it. A chooser needs its captions before it can be turned.
 */
#include "screens/shell/settings/OptionViews.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/Punctuation.h"
#include "screens/common/Theme.h"
#include "screens/common/WrapIndex.h"
#include "screens/input/Button.h"
#include "stage/Controls.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr PanelStyle Row{.Fill = Palette::Tile.WithAlpha(0.6F), .Radius = 12};
constexpr float Margin = 18;
constexpr float WideControl = 400;
constexpr float SliderStep = 0.1F;

}  // namespace

OptionView::OptionView(std::string_view name, Vec2 size, float controlWidth)
    : OptionView(name, Localize(fmt::format("Option{}_Title", name)), size, controlWidth) {}

OptionView::OptionView(std::string_view name, std::string title, Vec2 size, float controlWidth)
    : _background(Add<Panel>(Row).Stretched()),
      _controlArea(Add().Sized({controlWidth, size.y}).Dock(Align::Right, {-Margin, 0})) {
  Sized(size).Named(std::string(name));
  // Two margins for the edges and half a one between texts and control: a row 900 wide with a 400
  // control leaves 900 - 400 - 45 = 455.
  const float width = size.x - controlWidth - 2.5F * Margin;
  Node& texts = Add<ColumnLayout>(0, Align::Left).Dock(Align::Left, {Margin, 0});
  texts.Add<Label>(std::move(title), Look::Heading.WithSize(22).WithAlign(Align::Left)).Sized({width, 28});
  if (const std::string key = fmt::format("Option{}_Desc", name); LocalizationUtils::HasText(key)) {
    texts.Add<Label>(Localize(key), Look::Quiet.WithAlign(Align::Left)).Sized({width, 24});
  }
}

// The gold border marks the hovered row, as arrows beside it would.
void OptionView::OnHoverEnter() {
  // A shake still running is finished first, so that quick re-entry does not start the next one
  // from a displaced panel.
  _background.CompleteTweens();
  _background.ShakePosition(0.1F, 1, {.Vibrato = 10, .Randomness = 90, .FadesOut = true});
  _background.Style = Look::Bordered(Row, Palette::Gold, 2.5F);
  _background.Effects.Brightness = 1.2F;
}

void OptionView::OnHoverExit() {
  _background.Style = Row;
  _background.Effects.Brightness = 1;
}

OptionToggle::OptionToggle(std::string_view name, Vec2 size, bool isOn)
    : OptionView(name, size, 72), _toggle(ControlArea().Add<Toggle>(isOn)) {
  _toggle.IsHittable = false;  // The whole row is the switch.
}

bool OptionToggle::IsOn() const { return _toggle.IsOn(); }

void OptionToggle::SetOn(bool isOn) { _toggle.SetOn(isOn); }

OptionSlider::OptionSlider(std::string_view name, Vec2 size)
    : OptionView(name, size, WideControl),
      _slider(ControlArea().Add<Slider>(0.0F, 0.0F, 1.0F, 0.01F).Sized({WideControl - 80, 56}).Dock(Align::Left)),
      _percent(ControlArea().Add<Label>("", Look::Number).Sized({72, 40}).Dock(Align::Right)) {
  Listen(_slider.Changed, [this](float /*value*/) { ShowValue(); });
}

Signal<float>& OptionSlider::Changed() const { return _slider.Changed; }

void OptionSlider::SetValueWithoutNotify(float value) {
  _slider.SetValueWithoutNotify(value);
  // The silent set does not reach the listener that fills the label.
  ShowValue();
}

void OptionSlider::OnLeftPressed() { _slider.SetValue(_slider.Value() - SliderStep); }

void OptionSlider::OnRightPressed() { _slider.SetValue(_slider.Value() + SliderStep); }

// Rounded, not cut: 0.296 shows as 30, not 29.
void OptionSlider::ShowValue() { _percent.SetText(Percent(std::lround(100 * _slider.Value()))); }

OptionChooser::OptionChooser(std::string_view name, Vec2 size)
    : OptionView(name, size, WideControl),
      _currentOptionText(ControlArea()
                             .Add<Panel>(Look::Well)
                             .Sized({WideControl - 128, 50})
                             .Add<Label>("", Look::Heading)
                             .Stretched()) {
  const auto addArrow = [&](std::string_view icon, Vec2 side, int delta) {
    // Copies `delta`, since the press comes long after this constructor has returned.
    Button& arrow = AddIconButton(ControlArea(), icon, [this, delta] { Turn(delta); });
    arrow.Dock(side, {0, 3}).Named(fmt::format("{}{}", name, icon));
    // The focus stays on the row, whose left and right presses turn it the same way.
    arrow.IsFocusable = false;
  };
  addArrow("ArrowLeft", Align::Left, -1);
  addArrow("ArrowRight", Align::Right, 1);
}

void OptionChooser::SetOptions(std::vector<std::string> captions, std::size_t current) {
  _captions = std::move(captions);
  _currentOptionIndex = current;
  // `current` must index `captions`: `at` throws otherwise, so an empty list is refused too.
  _currentOptionText.SetText(_captions.at(current));
}

void OptionChooser::Turn(int delta) {
  // Signed, because the sum must be able to go below zero before wrapping: with three captions,
  // index 0 turned left gives -1 and lands on 2.
  const int next = WrapIndex(static_cast<int>(_currentOptionIndex) + delta, static_cast<int>(_captions.size()));
  _currentOptionIndex = static_cast<std::size_t>(next);
  _currentOptionText.SetText(_captions[_currentOptionIndex]);
}

}  // namespace Trovane
