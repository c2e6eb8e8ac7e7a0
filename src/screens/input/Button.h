#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/core/SoundName.h"
#include "screens/common/Theme.h"
#include "screens/input/ViewItem.h"
#include "stage/Label.h"
#include "stage/Panel.h"

namespace Trovane {

/// Something to press. Its looks go in `Face`, which answers to hover and press.
class ButtonView : public AViewItem, public IClickable {
 public:
  explicit ButtonView(Vec2 size, std::function<void()> onClick = {});

  std::function<void()> OnClickEvent;
  SoundName PressSound = SoundName::None;
  /// Pressed during a selection, it cancels the selection and acts once the engine is idle, instead of at once.
  bool ActivateAfterSelectionCancellation = false;
  /// For a button that is tapped all the time, where a tooltip would only flash.
  bool SuppressTooltipOnTouchscreen = false;
  /// Makes no sound when hovered.
  bool IsSilent = false;
  /// Shown while it is hovered, around its face; none for a button that only brightens.
  Handle<Node> OutlineImage;
  // No button of ours stands for a card, so none lights up what goes with one as a card does when it is hovered.

  Node& Face() const { return _face; }
  /// What a first tap raises. The face sits in it.
  Node& Mover() const { return _mover; }
  /// From a press until its face has brightened again.
  bool IsPressing() const { return _isPressing; }
  /// Shows on its corner the key that presses it.
  ButtonView& WithPrompt(std::string_view actionName);

  void OnClick() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;
  /// A button can be pressed a little beyond its edges, in proportion to its size; a larger `HitPadding` stands.
  Vec2 HitMargin() const override;

 private:
  Node& _mover;
  Node& _face;
  bool _isPressing = false;
};

struct ButtonStyle {
  Color Fill;
  Color Shade;
  Color Text = Palette::Ink;
  Color Edge = Palette::Ink;
};

namespace Buttons {
inline constexpr ButtonStyle Gold{Palette::Gold, Palette::GoldShade};
inline constexpr ButtonStyle Green{Palette::Budge, Palette::BudgeShade};
inline constexpr ButtonStyle Violet{Palette::Chrono, Palette::ChronoShade};
inline constexpr ButtonStyle Blue{Palette::Attack, Palette::AttackShade};
inline constexpr ButtonStyle Red{Palette::Danger, Palette::DangerShade};
inline constexpr ButtonStyle Quiet{Palette::Tile, Palette::PanelBottom, Palette::Text, Palette::BrightBorder};
}  // namespace Buttons

/// The game's chunky button. Its caption may hold icons, or be nothing but one.
class Button : public ButtonView {
 public:
  Button(std::string caption, Vec2 size, const ButtonStyle& style, std::function<void()> onClick);

  void SetCaption(std::string caption) { _caption.SetText(std::move(caption)); }
  void SetStyle(const ButtonStyle& style);
  Label& Caption() const { return _caption; }

 private:
  Panel& _plate;
  Label& _caption;
  Panel& _outline;
};

/// A square quiet button with one of the icons.
Button& AddIconButton(Node& parent, std::string_view icon, std::function<void()> onClick);

}  // namespace Trovane
