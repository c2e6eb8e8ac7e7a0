/*
 * Carries the run from one tribute to the next. SetupNewTributeTask pays hardship tokens, clears
 * away the last opponent, then picks one of four ways on by the round just finished: the final
 * boss, a new act, a pilot round or a plain round. Each of them moves the round on, resets turns,
 * score and target, and then holds a draft. The other tasks set up or dismiss a pilot or the boss,
 * and take a heart from the boss. They share the model's round, pilot order and IsFinalBoss flag,
 * so these must change in the order shown.
 */
#include "rules/encounter/TributeTasks.h"

#include <optional>

#include "rules/core/DataManager.h"
#include "rules/core/SlotLayout.h"
#include "rules/core/TippyAreas.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr int FinalBossHearts = FinalBossPanel::HeartCount;
constexpr int FinalBossExtraTurns = 3;
constexpr int ChapterXStarCards = 3;
/// What Lightspeed and Cataclysm each pay for every new tribute.
constexpr int HardshipTokens = 3;
constexpr int CataclysmSurvivors = 3;
constexpr int PauseTipTribute = 8;
constexpr int ExponentTipThreshold = 8;
constexpr float PilotTipDelay = 3.5F;

/// Each pilot's ability is the artifact of the same name. The final boss has none.
std::optional<ArtifactName> GetPilotArtifact(PilotName pilot) {
  if (pilot == PilotName::Star) return std::nullopt;
  // The link is by enum name alone, so renaming a pilot or its artifact on one side only breaks
  // it.
  return ParseEnum<ArtifactName>(NameOf(pilot));
}

}  // namespace

int GetTurnsPerTribute(const EncounterModel& model) { return model.HasRunMod(RunModName::LightspeedMod) ? 3 : 4; }

// That makes 7 turns, or 6 with LightspeedMod.
int GetFinalBossTurns(const EncounterModel& model) { return GetTurnsPerTribute(model) + FinalBossExtraTurns; }

Routine SetupNewTributeTask::Execute() {
  const int turns = GetTurnsPerTribute(Model());
  for (const RunModName hardship : {RunModName::LightspeedMod, RunModName::CataclysmMod}) {
    if (Model().HasRunMod(hardship)) co_await Run<GainShopTokenTask>(HardshipTokens);
  }
  co_await Run<EncounterValueOperationTask>(EncounterValue::TotalScore, Operation::Replace, 0);
  // Runs for every new tribute, whether or not a pilot was there. It comes before the branches
  // below, since they may bring in the next opponent, which it would otherwise hide again.
  co_await Run<HideTributePilotTask>();
  if (Model().HasRunMod(RunModName::CoralBloom)) co_await Run<SpawnInRandomEmptyTileTask>(EntityName::Coral);

  // This is still the round just finished; the Enter methods move it on.
  const int round = Model().GetIntValue(EncounterValue::RoundNumber);
  if (Model().IsFinalBossNext()) {
    co_await EnterFinalBoss(GetFinalBossTurns(Model()));
  } else if (round == EncounterModel::PilotRound) {
    co_await EnterNewAct(turns);
  } else if (round == EncounterModel::PilotRound - 1) {
    co_await EnterPilotRound(turns);
  } else {
    co_await EnterNextRound(turns);
  }

  // By now the round has moved on and the draft is over, so both tips judge the new tribute. An
  // exponent of 8 gives no tip yet, 9 does.
  if (Controller().GetCurrentTribute() == PauseTipTribute) Controller().Tips().TipOnce(TipName::TipPause, 2);
  if (Model().GetBigDoubleValue(EncounterValue::TargetTributeScore).Exponent() > ExponentTipThreshold) {
    Controller().Tips().TipOnce(TipName::TipExponent, 4);
  }
}

// The boss takes the place of the act's last two tributes. In Chapter X it begins with the pilots' abilities in hand.
Routine SetupNewTributeTask::EnterFinalBoss(int turns) const {
  co_await Run<EncounterValueOperationTask>(EncounterValue::RoundNumber, Operation::Add, 2);
  co_await ResetTribute(turns);
  co_await Run<SetupFinalBossTask>();
  if (Model().HasRunMod(RunModName::ChapterXMod)) {
    for (int act = 0; act < ChapterXStarCards; ++act) {
      // The cards follow the first three entries of PilotOrder. Star has no artifact, so it would
      // yield no card.
      if (const auto card = GetPilotArtifact(Model().PilotOrder.at(act))) Queue<CreateStarCardTask>(*card);
    }
    co_await Run<DraftPhaseTask>();
  } else {
    co_await Run<FinalBossDraftTask>();
  }
  Sound().FadeIntensity(1, 1);
}

// Act and round must both change before ResetTribute: from act 1, round 3 to act 2, round 1 is
// tribute 3 to tribute 4. With act alone moved on, the target would be that of tribute 6.
Routine SetupNewTributeTask::EnterNewAct(int turns) const {
  co_await Run<EncounterValueOperationTask>(EncounterValue::ActNumber, Operation::Add, 1);
  co_await Run<EncounterValueOperationTask>(EncounterValue::RoundNumber, Operation::Replace, 1);
  co_await ResetTribute(turns);
  // The board is emptied before the three Migos arrive, as the other order would destroy them too.
  // Both happen before the draft.
  if (Model().HasRunMod(RunModName::CataclysmMod)) {
    co_await Run<DestroyAllUnitsTask>();
    for (int i = 0; i < CataclysmSurvivors; ++i) co_await Run<SpawnInRandomEmptyTileTask>(EntityName::Migo);
  }
  co_await Run<LegendaryDraftPhaseTask>(_isEnteringEndless);
}

Routine SetupNewTributeTask::EnterPilotRound(int turns) const {
  co_await Run<EncounterValueOperationTask>(EncounterValue::RoundNumber, Operation::Add, 1);
  co_await ResetTribute(turns);
  co_await Run<SetupTributePilotTask>();
  co_await Run<DraftPhaseTask>();
  Sound().FadeIntensity(1, 1);
}

Routine SetupNewTributeTask::EnterNextRound(int turns) const {
  // Read before the round is raised, so the music changes only on leaving round 1.
  if (Model().GetIntValue(EncounterValue::RoundNumber) == 1) Sound().FadeIntensity(0.75F, 1);
  co_await Run<EncounterValueOperationTask>(EncounterValue::RoundNumber, Operation::Add, 1);
  co_await ResetTribute(turns);
  co_await Run<DraftPhaseTask>();
}

// Callers must have set the new act and round already, because the target is looked up from them.
// The score goes back to 0, so nothing above the old target carries over.
Routine SetupNewTributeTask::ResetTribute(int turns) const {
  co_await Run<EncounterValueOperationTask>(EncounterValue::TurnsRemaining, Operation::Replace, turns);
  co_await Run<EncounterValueOperationTask>(EncounterValue::TotalScore, Operation::Replace, 0);
  const BigValue target = Controller().GetTributeRequirement(Controller().GetCurrentTribute());
  co_await Run<EncounterValueOperationTask>(EncounterValue::TargetTributeScore, Operation::Replace, target);
}

Routine SetupTributePilotTask::Execute() {
  const PilotName pilot = Model().GetCurrentPilot();
  Controller().Pilot().ShowPilot(pilot);
  Controller().Pilot().SetPilot(pilot);
  Controller().Pilot().Show();
  Hud().MoveScoreAreaDown();
  Hud().FadePilotAura(true);
  // The slot index counts from 0 and the task's positions from 1. HideTributePilotTask later
  // destroys whatever is in this same slot.
  if (const auto ability = GetPilotArtifact(pilot)) co_await Run<CreateArtifactTask>(*ability, SlotLayout::Pilot + 1);

  TipManager& tips = Controller().Tips();
  tips.TipOnce(TipName::TipPilot1, PilotTipDelay);
  if (pilot == PilotName::Kaia) tips.TipOnce(TipName::TipPilotDice, PilotTipDelay);
  if (pilot == PilotName::Garu) tips.TipOnce(TipName::TipPilotGaru, PilotTipDelay);
  if (pilot == PilotName::Xenn) tips.TipOnce(TipName::TipPilotXenn, PilotTipDelay);
}

// Undoes what a pilot leaves behind: the dice and Tippy's area in the model, the blocks on
// artifacts and units, and the ability in the pilot's slot. The boss's own remains are dealt with
// last, and only while IsFinalBoss is still set.
Routine HideTributePilotTask::Execute() {
  Controller().Pilot().Hide();
  Model().PilotDiceNumber = 0;
  Model().PilotDiceIsCracked = false;
  Hud().MoveScoreAreaUp();
  Hud().HideTippy();
  Model().TippyArea = TippyAreas::None;

  co_await Run<SetAllArtifactsUnblockedTask>();
  co_await Run<SetAllUnitsUnblockedTask>();
  co_await Run<DestroyArtifactTask>(Model().ArtifactSlots[SlotLayout::Pilot]);
  Hud().FadePilotAura(false);
  if (Model().IsFinalBoss) co_await DismissFinalBoss();
}

// Only endless mode lies beyond the boss, and its acts draw their pilots by lot.
Routine HideTributePilotTask::DismissFinalBoss() const {
  Controller().BossPanel().Hide();
  // Empties every slot from the first star card to the end, so a slot added after the star cards
  // would be emptied here as well.
  for (int slot = EncounterModel::FirstStarCardSlot; slot < EncounterModel::ArtifactSlotCount; ++slot) {
    co_await Run<DestroyArtifactTask>(Model().ArtifactSlots[slot]);
  }
  Model().PilotOrder = ShuffleAllPilots(DataManager::LoggerDataSO().RemoveHardPilots, Rng());
  Model().IsFinalBoss = false;
}

// The pilot panel is hidden and the boss panel takes its place. IsFinalBoss is set before the text
// is refreshed, so the refresh already sees a boss fight.
Routine SetupFinalBossTask::Execute() {
  co_await Run<EncounterValueOperationTask>(EncounterValue::FinalBossHP, Operation::Replace, FinalBossHearts);
  Controller().Pilot().ShowPilot(PilotName::Star);
  Controller().BossPanel().Show();
  Controller().Pilot().Hide();
  Hud().MoveScoreAreaDown();
  Model().IsFinalBoss = true;
  Hud().UpdateTextEverywhere();
}

// The score starts again from 0 against a doubled target, so each heart costs twice the one
// before: a first target of 100 million becomes 200 million, then 400 million.
Routine FinalBossLoseHPTask::Execute() {
  co_await Run<EncounterValueOperationTask>(EncounterValue::FinalBossHP, Operation::Subtract, 1);
  Controller().BossPanel().LoseHeart();
  co_await Run<EncounterValueOperationTask>(EncounterValue::TotalScore, Operation::Replace, 0);
  co_await Run<EncounterValueOperationTask>(EncounterValue::TargetTributeScore, Operation::Multiply, 2);
  Model().SkipNextTurnCountdown = true;
}

}  // namespace Trovane
