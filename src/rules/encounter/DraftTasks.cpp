#include "rules/encounter/DraftTasks.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/ResultPanel.h"
#include "rules/panels/SpecialRewardPanel.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

// The score board is not put away: it stays drawn from the first launch on and slides its texts back up by itself
// once the phase leaves the scoring. Only its texts are reset here.
void MakeRoomForDraft(const ATask& task) {
  task.Hud().ResetScoreText();
  task.Controller().Result().Hide(false);
  task.Tray().Hide(false);
  task.Controller().Rewards().Hide(false);
}

void MarkBought(DraftPanel& draft, DraftChoice& choice) {
  auto& held = draft.ThisTurnSkippedDraft;
  if (const auto found = std::ranges::find(held, choice.DraftType()); found != held.end()) held.erase(found);
  choice.IsBeingUsed = false;
  choice.SetDraftChoiceUsed();
  draft.UpdatePanel();
}

}  // namespace

Routine DraftPhaseTask::Execute() {
  EncounterController& encounter = Controller();
  encounter.BossDraft().Hide(false);
  MakeRoomForDraft(*this);
  encounter.Draft().Show();
  encounter.Draft().CreateNewDraft(true);
  encounter.SetPhase(Phase::Draft);
  return {};
}

Routine LegendaryDraftPhaseTask::Execute() {
  TipManager& tips = Controller().Tips();
  Sound().FadeIntensity(0, 2);
  if (_isEnteringEndless && IsNormalModeView() && Model().IsEndlessMode &&
      !TipManager::HasPlayed(TipName::TipEndless)) {
    co_await tips.ShowTipAndWait(TipName::TipEndless, OpenRewardScreen(true));
  } else {
    co_await OpenRewardScreen(false);
  }
  tips.TipOnce(TipName::TipPilot2, 1);
}

Routine LegendaryDraftPhaseTask::OpenRewardScreen(bool waitForAnimation) const {
  EncounterController& encounter = Controller();
  encounter.Result().Hide(false);
  Tray().Hide(false);
  encounter.Draft().Hide(false);
  encounter.Rewards().Show();
  co_await encounter.Rewards().SetupLevelUp(waitForAnimation);
  encounter.SetPhase(Phase::LegendaryDraft);
}

Routine FinalBossDraftTask::Execute() {
  EncounterController& encounter = Controller();
  MakeRoomForDraft(*this);
  encounter.BossDraft().Show();
  encounter.BossDraft().CreateDraft();
  encounter.SetPhase(Phase::FinalBossDraft);
  return {};
}

OnUseDraftChoiceTask::OnUseDraftChoiceTask(Arg draftChoiceIndex, int cost, bool isCursed)
    : Task({{ArgKey::DraftChoiceIndex, std::move(draftChoiceIndex)}}), _cost(cost), _isCursed(isCursed) {}

// A preview pays from its copy of the run, and leaves the shop and the player's record alone.
Routine OnUseDraftChoiceTask::Execute() {
  const int index = GetArg<int>(ArgKey::DraftChoiceIndex);
  const bool isLive = !Engine().IsPreviewMode();
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Subtract, _cost);
  if (_isCursed && !Model().IsBeastMode) {
    co_await Run<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Subtract, 1);
    if (isLive) DataManager::LoggerDataSO().AddCursedCount();
  }
  if (index < 0) co_return;

  DraftPanel& draft = Controller().Draft();
  DraftChoice& choice = draft.GetChoice(index);
  const bool isSpell = choice.Card().IsSpell();  // Asked first, as a Grimoire deals another card in its place.
  if (isLive) MarkBought(draft, choice);
  if (isSpell) {
    co_await RunTriggerEffects(Trigger::CastSpell);
  } else if (isLive) {
    Controller().Show.Platform->TutorialShopPurchase();
  }
}

}  // namespace Trovane
