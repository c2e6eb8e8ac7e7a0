/*
 * Turns a Move into a single call on the panel that owns the button. What Index means hangs on the
 * kind: a die, a card, a partner or an offered power. Nothing is reported back, so a caller learns
 * what a move did by looking at the encounter afterwards.
 */
#include "robot/Move.h"

#include "rules/encounter/EncounterController.h"
#include "rules/panels/Panels.h"

namespace Trovane {

namespace {

// The danger die belongs to the pilot and not to the tray, so its index must be caught before the
// tray is asked.
Dice& DieAt(int index, EncounterController& encounter) {
  return index == Dice::DangerIndex ? encounter.Pilot().DangerDice() : encounter.Tray().GetDiceAtIndex(index);
}

}  // namespace

void Apply(const Move& move, EncounterController& encounter) {
  // Without a default, a compiler that checks switches over enums can point out a new kind that
  // has no case here.
  switch (move.Kind) {
    using enum MoveKind;
    case CloseTip: return encounter.Tips().ClickTipBox();
    case DismissConstellationTip: return encounter.Constellations().OnPressUnlockConstellation();
    case UncoverConstellations: return encounter.Constellations().RevealNextOrContinue();
    // The one kind that reads Target; the others use Index or nothing.
    case Pick: return void(encounter.Selection().Select(move.Target));
    case CancelPick: return encounter.Selection().Cancel();
    case BudgeUp: return void(DieAt(move.Index, encounter).BudgeUp());
    case BudgeDown: return void(DieAt(move.Index, encounter).BudgeDown());
    // Freezing goes through OnMoreInfo, for a die here and for a card below.
    case FreezeDie: return DieAt(move.Index, encounter).OnMoreInfo();
    // One button for several phases: the robot makes this move with its dice, in the shop and at
    // the rewards.
    case Reroll: return encounter.OnPressRerollButton();
    case Launch: return encounter.OnPressScoreButton();
    case Stop: return encounter.OnPressStopButton();
    case Buy: return void(encounter.Draft().GetChoice(move.Index).OnClick());
    case FreezeCard: return encounter.Draft().GetChoice(move.Index).OnMoreInfo();
    case LeaveShop: return encounter.Draft().OnContinuePressed();
    case SkipTurns: return encounter.Draft().OnPressSkipTurnsButton();
    case LeaveResult: return encounter.Result().OnPressProceedButton();
    case LevelUp: return encounter.Rewards().OnPressLevelUpProceed();
    case LevelUpPartner: return encounter.Rewards().OnPressOverseerChoice(move.Index);
    case TakeAllRewards: return encounter.Rewards().OnPressReceiveAllButton();
    case TakeBudges: return encounter.Rewards().OnPressReceiveBudge();
    case TakeChronos: return encounter.Rewards().OnPressReceiveChrono();
    case TakeHeart: return encounter.Rewards().OnPressReceiveHeart();
    case TakePower: return encounter.Rewards().OnPressArtifactSelect(move.Index);
    case TakeIncome: return encounter.Rewards().OnPressSkipForMoney();
    case TakeStarCard: return encounter.BossDraft().OnSelect(move.Index);
    case GoEndless: return encounter.Result().OnPressEndlessModeButton();
    case LeaveWonRun: return encounter.Result().OnPressReturnToMenuButton(true);
  }
}

}  // namespace Trovane
