/*
 * Builds the encounter's budge, reroll, launch and stop buttons, and passes their presses to the
 * encounter controller, which decides what a press does. News comes back through the HUD calls:
 * token counts, the budge button's undo face and the stop button's visibility. The launch button
 * gets no such call, so it reads the phase and its readiness on every frame. Launch and stop hang
 * from the view's score area and share one place there, so launch gives way while stop is active.
 */
#include "screens/presentation/ActionButtons.h"

#include <string>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/input/KeyPrompt.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {
namespace {

constexpr Color SpentColor = 0xff5f5f_rgb;
constexpr Color StockedColor = 0xc7ede0_rgb;

/// These go with the score area, because the tutorial asks for a launch long before it brings the other buttons in.
Button& AddBigButton(Node& parent, std::string_view key, const ButtonStyle& style, std::function<void()> onClick) {
  const auto [center, size] = EncounterLayout::LaunchButton;
  auto& button =
      parent.Add<Button>(LocalizeMisc(key), size, style, std::move(onClick)).At(center).Named(std::string(key));
  // The key is captured as a view, so its text must outlive the button. Both callers pass
  // literals.
  button.Listen(LocalizationUtils::LocaleChanged(), [&button, key] { button.SetCaption(LocalizeMisc(key)); });
  return button;
}

}  // namespace

TokenButton::TokenButton(std::string_view icon, std::string_view titleKey, const ButtonStyle& style,
                         std::function<void()> onClick)
    : Button("", EncounterLayout::BudgeButton.Size, style, std::move(onClick)),
      _icon(Face().Add<Image>("", 30).At(EncounterLayout::TokenButtonIcon)),
      _title(Face()
                 .Add<LocalizedLabel>("", Look::Caption.WithSize(18).WithColor(Palette::Ink))
                 .Sized({96, 26})
                 .At({-26, -16})),
      _count(Face()
                 .Add<Panel>(Look::Well)
                 .Sized({46, 48})
                 .At({46, 0})
                 .Add<Label>("", Look::Number.WithSize(28))
                 .Stretched()) {
  // The name is set once, from the first key. SetTitle leaves it alone, so the budge button is
  // still named BudgeButton while it shows its undo title.
  Named(std::string(titleKey));
  SetTitle(icon, titleKey);
  SuppressTooltipOnTouchscreen = true;
}

// "Budge" with "BudgeButton" gives the picture icons/Budge and the text key BudgeButton_Misc.
void TokenButton::SetTitle(std::string_view icon, std::string_view titleKey) {
  _icon.SetPicture(fmt::format("icons/{}", icon));
  _title.SetKey(fmt::format("{}_Misc", titleKey));
}

void TokenButton::OnHoverEnter() {
  Button::OnHoverEnter();
  Hovered.Emit();
}

void TokenButton::SetCount(int count) {
  _count.SetText(std::to_string(count));
  _count.Style.Color = count == 0 ? SpentColor : StockedColor;
  _title.Style.Color = count == 0 ? 0x8a1030_rgb : Palette::Ink;  // The number's colours would vanish on the face.
  // Ends a pulse left from an earlier count, so that two quick changes do not pull at one scale
  // together. The number swells to 1.1 and returns within 0.2 seconds, even when the count has not
  // changed.
  _count.CompleteTweens();
  _count.Sequence().Append(_count.TweenScale(1.1F, 0.1F)).Append(_count.TweenScale(1, 0.1F));
}

// Members are initialised in the order of their declaration, and the undo prompt is a child of the
// budge button, so it must stay declared after it.
ActionButtons::ActionButtons(EncounterView& view)
    : _encounter(view.Encounter()),
      _abilities(Add<Panel>(Look::Plate).Sized(EncounterLayout::Abilities.Size).At(EncounterLayout::Abilities.Center)),
      _budge(Add<TokenButton>("Budge", "BudgeButton", Buttons::Green, [this] { _encounter.OnPressBudgeButton(); })),
      _reroll(
          Add<TokenButton>("Chrono", "RerollButton", Buttons::Violet, [this] { _encounter.OnPressRerollButton(); })),
      _undoPrompt(_budge.Add().Stretched().Hidden()),
      _launch(
          AddBigButton(view.ScoreArea(), "LaunchButton", Buttons::Gold, [this] { _encounter.OnPressScoreButton(); })),
      _stop(AddBigButton(view.ScoreArea(), "StopButton", Buttons::Red, [this] { _encounter.OnPressStopButton(); })) {
  _budge.At(EncounterLayout::BudgeButton.Center);
  _budge.Tooltip = [](AViewItem& owner) { Tooltip::ForKey("BudgeButton").On(TooltipSide::Above).Show(owner); };
  _undoPrompt.Add<KeyPrompt>("Cancel").Dock(Align::TopRight, {-2, 12});

  _reroll.WithPrompt("Reroll").At(EncounterLayout::RerollButton.Center);
  _reroll.Tooltip = [](AViewItem& owner) { Tooltip::ForKey("RerollButton").On(TooltipSide::Right).Show(owner); };
  _reroll.PressSound = SoundName::D_RerollButton;
  _reroll.ActivateAfterSelectionCancellation = true;

  _launch.WithPrompt("Proceed").PressSound = SoundName::D_LaunchDiceButton;
  _launch.EveryFrame([this](float /*deltaTime*/) { UpdateLaunch(); });
  _stop.Hidden();

  view.AddHudPart(*this);
  Listen(view.AbilitiesPanelBumped, [this](float intensity) { Jolt(intensity); });
}

void ActionButtons::UpdateUI(EncounterValue counter) {
  if (counter == EncounterValue::BudgeToken) _budge.SetCount(_encounter.Model().GetIntValue(counter));
  if (counter == EncounterValue::ChronoToken) _reroll.SetCount(_encounter.Model().GetIntValue(counter));
}

// Changes the face alone. A press still goes to OnPressBudgeButton, so the controller has to tell
// a budge from an undo.
void ActionButtons::SetCanUndoBudge(bool canUndo) {
  _budge.SetTitle(canUndo ? "Restart" : "Budge", canUndo ? "UndoBudgeButton" : "BudgeButton");
  _undoPrompt.SetActive(canUndo);
}

void ActionButtons::SetStopButtonVisible(bool isVisible) {
  // Must be asked before SetActive below, so that a repeated call for a visible button does not
  // play the entrance again.
  if (isVisible && !_stop.IsActive()) PopIn(_stop);
  _stop.SetActive(isVisible);
}

void ActionButtons::UpdateLaunch() {
  const Phase phase = _encounter.CurrentPhase();
  SetLaunchShown((phase == Phase::None || phase == Phase::Player || phase == Phase::Scoring) && !_stop.IsActive());
  const bool isReady = _encounter.IsLaunchReady();
  // Greying is only a look: a press on a dimmed button still reaches the controller.
  _launch.Effects.Grey = isReady ? 0 : 0.7F;
  _launch.Effects.Brightness = isReady ? 1 : 0.6F;
}

void ActionButtons::SetLaunchShown(bool isShown) {
  // This runs every frame, so an unchanged state must return here, or the tween would be restarted
  // each time and never get anywhere. The tween is killed below, not completed, so a change of
  // mind halfway carries on from the current scale.
  if (std::exchange(_isLaunchShown, isShown) == isShown) return;
  _launch.KillTweens();
  _launch.TweenScale(isShown ? 1 : 0, 0.2F).Ease(isShown ? OutBack : InQuad);
}

void ActionButtons::Jolt(float intensity) {
  // Finishes the last jolt first, so that shakes in quick succession do not start from a displaced
  // plate. The buttons are the plate's siblings, not its children, so its shake does not carry
  // them and they are turned separately below.
  _abilities.CompleteTweens();
  // The abilities stand in the world, where a unit is ten of the canvas's: 0.3 × intensity of them.
  _abilities.ShakePosition(0.1F, Vec2{0, 3 * intensity}, {.Vibrato = 3});
  // Each knob turns a little longer than the one before it. Ours are the budge and the chrono buttons, the two knobs of
  // the panel, which take the first two lengths.
  float seconds = 0.15F;
  for (Node* button : {&_budge, &_reroll}) {
    button->CompleteTweens();
    // The exchange hands over the old length and stores the next: 0.15 seconds for budge, then 0.2
    // for reroll.
    button->ShakeRotation(std::exchange(seconds, seconds + 0.05F), 1.2F * intensity, {.Vibrato = 3});
  }
}

}  // namespace Trovane
