// What the launch, cancel, budge and reroll buttons may do.

#include <algorithm>

#include "rules/core/TippyAreas.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/HudPresenter.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/SpecialRewardPanel.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr float FrozenTipDelay = 0.2F;

}  // namespace

// While the engine is busy the press is dropped whole, so an open selection and the budge buttons
// stay as they are. The launch, budge and reroll presses call this to clear both before they act.
void EncounterController::OnPressCancelButton() {
  if (_engine.IsBusy()) return;
  _selection.Cancel();
  Tray().HideBudgeButtons();
  Pilot().HideBudgeButtons();
}

void EncounterController::OnPressScoreButton() {
  // Checked before the cancel, so a refused launch leaves the selection and the budge buttons
  // untouched.
  if (!IsLaunchReady() || _engine.IsBusy()) return;
  OnPressCancelButton();
  _engine.Queue<ProcessEndTurnTask>();
  Show.Platform->LaunchTapped();
}

void EncounterController::OnPressBudgeButton() {
  OnPressCancelButton();
  if (_engine.IsBusy()) return;

  const bool isCovered = _model.TippyArea == TippyAreas::Buttons;
  // Undoing comes before the gamepad test, so a gamepad player can undo here too. With Tippy over
  // the buttons the first three branches all fail, and the press ends in the error sound.
  if (!isCovered && _canUndoBudge) {
    UndoBudges();
  } else if (!isCovered && Show.Platform->IsGamepadOrOnlyKeyboard()) {
    return;  // There the die in focus shows its own buttons.
  } else if (!isCovered && _model.GetIntValue(EncounterValue::BudgeToken) > 0) {
    Tray().ShowBudgeButtons();
    Pilot().ShowBudgeButtons();
  } else {
    Show.Sound->PlaySound(SoundName::P_Error);
  }
  Show.Hud->BumpAbilitiesPanel();
}

void EncounterController::UndoBudges() {
  const auto undo = [isPointing = !Show.Platform->IsGamepadOrOnlyKeyboard()](Dice& die) {
    die.UndoBudge();
    if (isPointing) die.ShowBudgeButtons();
  };
  // The tray's dice are put back only in the player's phase, while an active danger die of a shown
  // pilot is put back in any phase.
  if (IsPlayerPhase()) std::ranges::for_each(Tray().Dices(), undo);
  if (Pilot().IsShown() && Pilot().DangerDice().IsActive()) undo(Pilot().DangerDice());
  SetCanUndoBudge(false);
  Show.Hud->RehoverCurrentViewItem();
}

void EncounterController::OnPressRerollButton() {
  OnPressCancelButton();
  const bool isOpen = IsPlayerPhase() || _phase == Phase::Draft || _phase == Phase::LegendaryDraft;
  if (!isOpen || _engine.IsBusy()) return;

  if (!TryReroll()) Show.Sound->PlaySound(SoundName::P_Error);
  Show.Hud->BumpAbilitiesPanel();
}

// Returns false if nothing was queued, which the caller answers with the error sound.
bool EncounterController::TryReroll() {
  if (_model.TippyArea == TippyAreas::Buttons) return false;
  // A reward screen other than the draft has nothing to deal again, so it takes no chrono token for a reroll.
  if (_phase == Phase::LegendaryDraft && !Rewards().CanReroll()) return false;

  if (IsPlayerPhase()) {
    // A reroll that would change nothing is refused once, with a word of warning.
    if (std::ranges::all_of(Tray().GetActiveDices(), &Dice::IsLockedIn) &&
        !TipManager::HasPlayed(TipName::TipRerollFrozen)) {
      Tips().Tip(TipName::TipRerollFrozen, FrozenTipDelay);
      return false;
    }
    for (Dice& die : Tray().Dices()) {
      // Budges are taken back before the reroll is queued. A locked die keeps its budge.
      if (!_canUndoBudge || die.IsLockedIn()) continue;
      die.UndoBudge();
      die.ShowBudgeButtons();
    }
  }

  // The payment is queued ahead of the reroll. Without a token neither is queued.
  if (!TrySpendValue(EncounterValue::ChronoToken, 1)) return false;
  _engine.Queue<RerollTask>();
  return true;
}

}  // namespace Trovane
