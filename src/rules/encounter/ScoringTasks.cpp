/*
 * Carries one launch from the button press to the next shop, boss draft or result panel.
 * ProcessEndTurnTask scores the base dice and then the mini dice, both through ScoreDiceTask,
 * which visits the columns in rising face order and hands each to ScoreColumnTask, whose cells
 * score one by one. The turn's CurrentScore and GlobalMult live in the model and are multiplied
 * into TotalScore near the end. Steps are awaited in turn, so each reads what the last one left.
 * Mini dice borrow the tray's dice, so base scoring has to deactivate those first.
 */
#include "rules/encounter/ScoringTasks.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/EffectSource.h"
#include "rules/effects/HoneyTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/ResultPanel.h"

namespace Trovane {
namespace {

constexpr float TutorialPace = 2;
constexpr int StarDiceForMassRelay = 3;
constexpr int MiniDiceBatchSize = 3;
constexpr int HighestBlobCutterFace = 3;
constexpr float ShieldMult = 0.5F;
constexpr float ShieldBreakChance = 0.3F;

// Takes the list by value, so the tray's order is untouched. Dice with equal faces keep their
// order.
DicePanel::ActiveDices SortedByFace(DicePanel::ActiveDices dice) {
  StableSortBy(dice, &Dice::Value);
  return dice;
}

void LogScoredDice(DicePanel& tray, bool isMini) {
  if (!Log::IsHeard(LogLevel::Information)) return;
  std::vector<int> faces;
  for (const Dice* die : tray.GetActiveDices()) faces.push_back(die->Value());
  Log::Info("Scoring {} Dice: [{}]", isMini ? "Mini" : "Base", fmt::join(faces, ", "));
}

// Moves each tally of this turn into its last-turn field and zeroes it in the same step, so this
// must run once per turn, after the scoring is over.
void RollTalliesOver(EncounterModel& model) {
  for (const ArtifactID id : model.ArtifactSlots) {
    ArtifactModel& artifact = model.GetArtifact(id);
    artifact.MultGainedLastTurn = std::exchange(artifact.MultGainedThisTurn, 0);
    artifact.TriggeredLastTurn = std::exchange(artifact.TriggeredThisTurn, 0);
  }
  for (const EntityID id : model.GridModel.GetAllEntities()) {
    EntityModel& entity = model.GetEntity(id);
    entity.AttackGainedLastTurn = std::exchange(entity.AttackGainedThisTurn, 0);
    entity.MultGainedLastTurn = std::exchange(entity.MultGainedThisTurn, 0);
    entity.ScoredLastTurn = std::exchange(entity.ScoredThisTurn, 0);
  }
}

/// The turn's score times its multiplier, stopping at infinity. A new best turn is remembered.
BigValue TallyTurn(EncounterModel& model) {
  const BigValue score = model.GetBigDoubleValue(EncounterValue::CurrentScore);
  const BigValue mult = model.GetBigDoubleValue(EncounterValue::GlobalMult);
  const BigValue total = score * mult;
  // The products are compared, not the parts: 100 x 3 replaces 50 x 5. A tie keeps the earlier
  // turn.
  if (total > model.BestTurnScore * model.BestTurnMult) {
    model.BestTurnScore = score;
    model.BestTurnMult = mult;
  }
  // The sign is kept, so a negative total that overflows becomes minus infinity.
  return total.IsInfinite() ? BigValue::Infinity() * total.Sign() : total;
}

}  // namespace

Routine ProcessEndTurnTask::Execute() {
  BeginScoring();
  co_await ProcessLaunchArtifacts();
  co_await ThrowDice();
  Tray().Hide(false);
  // The score board stays drawn from the first launch on, and slides its texts down by itself in the scoring phase;
  // the glow brings the waiting mini dice.
  Hud().StartScoreboardGlow();

  co_await Run<ScoreDiceTask>(false);
  // Clears the tray for the mini dice, including dice whose columns were not scored.
  for (Dice* die : Tray().GetActiveDices()) die->DeactivateDice();
  Model().PhantomDices.clear();
  Board().UpdateDicePreview();
  co_await Run<ProcessMiniDiceTask>();

  Controller().StopWaitForInfinite();
  Hud().ResetComboAmount();
  // These triggers run before the score is combined, so whatever they add to the score or
  // multiplier still counts this turn.
  co_await RunTriggerEffects(Trigger::MiddleOfTask);
  co_await RunTriggerEffects(Trigger::EndScoring);
  co_await CombineAndScore();

  Model().IsDuringScoring = false;
  RollTalliesOver(Model());
  Hud().UpdateDetails();
  co_await Run<EncounterValueOperationTask>(EncounterValue::HiveMindMult, Operation::Replace, 1);
  CarryPhantomDiceOver();
  co_await MoveOn();
}

void ProcessEndTurnTask::BeginScoring() const {
  EncounterController& encounter = Controller();
  Sound().PlaySound(SoundName::D_LaunchDiceButton);
  encounter.SetCanUndoBudge(false);
  encounter.SetPhase(Phase::Scoring);
  encounter.GaveBeastRepeat = false;
  Model().IsDuringScoring = true;
  encounter.ResetSpeedUp();
  // Must follow ResetSpeedUp, which would otherwise overwrite the tutorial's pace.
  if (encounter.TutorialRiggedTurn != 0) encounter.SpeedUp = TutorialPace;
  Hud().UpdateDetails();
}

// Phantom records the first two dice for the next turn, and Jack-o'-Lantern acts when they match.
Routine ProcessEndTurnTask::ProcessLaunchArtifacts() const {
  const auto starDice = std::ranges::count(Tray().GetActiveDices(), Dice::StarFace, &Dice::Value);
  if (Model().HasArtifact(ArtifactName::MassRelay) && starDice >= StarDiceForMassRelay) {
    co_await Run<ProcessArtifactTask>(Model().ArtifactIDs.At(ArtifactName::MassRelay));
  }
  if (!Model().HasArtifact(ArtifactName::Phantom)) co_return;

  const int first = Tray().GetDiceAtIndex(0).Value();
  const int second = Tray().GetDiceAtIndex(1).Value();
  // Kept in a separate list because PhantomDices, which serves the current turn, is cleared later
  // in this same launch.
  Model().NextTurnPhantomDices.push_back(first);
  Model().NextTurnPhantomDices.push_back(second);
  if (first == second && Model().HasArtifact(ArtifactName::JackOLantern)) {
    co_await Run<ProcessArtifactTask>(Model().ArtifactIDs.At(ArtifactName::JackOLantern));
  }
}

Routine ProcessEndTurnTask::ThrowDice() const {
  for (Dice* die : SortedByFace(Tray().GetActiveDices())) {
    // Star dice belong to no column, so they are not thrown.
    if (die->Value() == Dice::StarFace) continue;
    die->LaunchDiceToColumn();
    co_await WaitForSeconds(0.2);
  }
  co_await WaitForSeconds(0.3);
}

// The only way by which a turn's score reaches the tribute's total.
Routine ProcessEndTurnTask::CombineAndScore() const {
  // Tallied before the board's show rather than after its waits: nothing runs during them to change the turn's
  // score, and the board needs the total to show it.
  const BigValue total = TallyTurn(Model());
  co_await Hud().CombineScore(total);
  // The total is banked before the two parts are reset. The multiplier goes back to 1, the neutral
  // factor, since 0 would wipe out the next turn's score.
  co_await Run<EncounterValueOperationTask>(EncounterValue::TotalScore, Operation::Add, total);
  co_await Run<EncounterValueOperationTask>(EncounterValue::CurrentScore, Operation::Replace, 0);
  co_await Run<EncounterValueOperationTask>(EncounterValue::GlobalMult, Operation::Replace, 1);
  co_await Hud().FinishCombine();
  Model().ZeroColumnTrackers();

  // Read after the addition has run, so this turn's score counts towards the target. The total is
  // not reset here.
  const bool isTargetMet = Model().GetBigDoubleValue(EncounterValue::TotalScore) >=
                           Model().GetBigDoubleValue(EncounterValue::TargetTributeScore);
  if (Model().IsFinalBoss && isTargetMet) co_await StrikeFinalBoss();
}

// The last heart leaves the total standing: the fight is judged, like any tribute, when its turns have run out.
Routine ProcessEndTurnTask::StrikeFinalBoss() const {
  co_await WaitForSeconds(0.5);
  // Read after the wait, not before it: the engine is inside this task, so nothing can change the hearts meanwhile.
  if (Model().GetIntValue(EncounterValue::FinalBossHP) > 1) {
    co_await Run<FinalBossLoseHPTask>();
  } else {
    co_await Run<EncounterValueOperationTask>(EncounterValue::FinalBossHP, Operation::Subtract, 1);
    Controller().BossPanel().LoseHeart();
  }
}

void ProcessEndTurnTask::CarryPhantomDiceOver() const {
  if (!Model().HasArtifact(ArtifactName::Phantom)) return;
  // Emptying the record as it is handed over lets the next launch note a fresh pair; otherwise the
  // old pair would be carried along again.
  Model().PhantomDices = std::exchange(Model().NextTurnPhantomDices, {});
  Board().UpdateDicePreview();
}

// Spends a turn and queues what follows. With 3 turns remaining the counter drops to 2 and a draft
// is queued; with 1 the result panel takes over, the counter stays at 1 and nothing is queued
// here.
Routine ProcessEndTurnTask::MoveOn() const {
  if (!Model().SkipNextTurnCountdown) {
    if (Model().GetIntValue(EncounterValue::TurnsRemaining) <= 1) {
      Hud().ResetScoreText();
      Controller().Result().Show();
      Controller().Result().StartSim();
      co_return;
    }
    co_await Run<EncounterValueOperationTask>(EncounterValue::TurnsRemaining, Operation::Subtract, 1);
  }
  // Good for one turn only. While it is set, even the last remaining turn leads on to another
  // draft instead of the result.
  Model().SkipNextTurnCountdown = false;
  if (Model().IsFinalBoss && !Model().IsFinalBossStarCardsFull()) {
    Queue<FinalBossDraftTask>();
  } else {
    Queue<DraftPhaseTask>();
  }
}

ScoreDiceTask::ScoreDiceTask(Arg isMini) : Task({{ArgKey::IsMiniDice, isMini.IsNull() ? false : std::move(isMini)}}) {}

Routine ScoreDiceTask::Execute() {
  const bool isMini = GetArg<bool>(ArgKey::IsMiniDice);
  const auto power = Tray().GetAllDicePower(true);  // Fixed now: later changes to the dice don't count.
  LogScoredDice(Tray(), isMini);

  for (int face = 1; face <= ColumnCount; ++face) {
    // Set for every face, also those without dice, and put back to 0 after the loop to mean that
    // no column is active.
    Model().SetValue(EncounterValue::CurrentActivation, face);
    // Counted when the column's turn comes, unlike the power: a die that changes to a later face
    // during scoring is counted there, while one that moves to a face already passed is not.
    if (const int count = Tray().GetAmountOfDiceOfValue(face); count > 0) {
      co_await Run<ScoreColumnTask>(face, count, power[face], isMini);
      co_await Run<EncounterValueOperationTask>(EncounterValue::DicePower, Operation::Replace, 1);
    }
  }
  Model().SetValue(EncounterValue::CurrentActivation, 0);
}

ScoreColumnTask::ScoreColumnTask(int face, int amountOfDice, int dicePower, Arg isMini)
    : Task({{ArgKey::Value, face},
            {ArgKey::Amount, amountOfDice},
            {ArgKey::DicePower, dicePower},
            {ArgKey::IsMiniDice, isMini.IsNull() ? false : std::move(isMini)}}) {}

Routine ScoreColumnTask::Execute() {
  const int face = GetArg<int>(ArgKey::Value);
  // Faces count from 1 and columns from 0, so face 1 is column 0. The board and the honey slots
  // take the column; the grid lookup and CollectHoneyTask take the face.
  const int column = face - 1;
  // Without power the cells are skipped, but the honey, the triggers and the clean-up below still
  // happen.
  if (const int power = GetArg<int>(ArgKey::DicePower); power > 0) {
    co_await Run<EncounterValueOperationTask>(EncounterValue::DicePower, Operation::Replace, power);
    Board().SetDicePowerTriggering(column, true);
    co_await Wait(0.1F);
    for (const Coord cell : Grid().GetCoordsInValueColumn(face)) co_await ScoreCell(cell);
  }

  // Base dice collect honey by themselves; mini dice do so only with Royal Jelly.
  const bool collectsHoney = !GetArg<bool>(ArgKey::IsMiniDice) || Model().HasArtifact(ArtifactName::RoyalJelly);
  if (collectsHoney && Model().HoneySlots.at(column)) co_await Run<CollectHoneyTask>(face);
  co_await RunTriggerEffects(Trigger::MiddleOfTask);
  co_await Wait(0.1F);

  // Retires the dice of this face, so they count neither in a later column nor in the next batch
  // of mini dice. Every phantom die with this face goes too.
  for (Dice* die : Tray().GetActiveDices()) {
    if (die->Value() != face) continue;
    die->ResetAddedPower();
    die->DeactivateDice();
  }
  std::erase(Model().PhantomDices, face);
  Board().UpdateDicePreview();
  Board().SetDicePowerTriggering(column, false);
}

// Picks one routine and returns it unstarted or running for the caller to await. An entity goes
// before a bare tile, and a cell that isn't built merely takes up time.
Routine ScoreColumnTask::ScoreCell(Coord cell) const {
  if (const auto entity = Grid().TryGetEntityAtCoord(cell)) return Run<ScoreEntityTask>(*entity);
  return Grid().IsCoordBuilt(cell) ? Run<ScoreEmptyTileTask>(cell) : Wait(0.2F);
}

ScoreEntityTask::ScoreEntityTask(Arg entity, Arg repeatAmount, Arg source)
    : Task({{ArgKey::EntityID, std::move(entity)},
            {ArgKey::RepeatAmount, repeatAmount.IsNull() ? 0 : std::move(repeatAmount)},
            {ArgKey::SourceCoord, std::move(source)}}) {}

Routine ScoreEntityTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::EntityID);
  const int repeats = GetArg<int>(ArgKey::RepeatAmount);
  // Once the player has stopped the scoring, the remaining entities are passed over without
  // effects or waits.
  if (Engine().IsStopped()) co_return;

  // An entity that is not on the grid skips the animation but can still score.
  if (const Coord cell = Grid().GetEntityCoord(id, true); Grid().IsCoordInGridRange(cell)) {
    Board().StartTriggerAnim(cell);
  }
  if (const auto source = GetEffectSource(*this)) Board().CreateBullet(*source, id, BulletType::Trigger);
  co_await Wait(0.1F);
  co_await Board().FlashEntity(id);

  EntityModel& entity = Model().GetEntity(id);
  // Blocked is tested first, so a blocked entity keeps its shock for a later activation. A shock
  // is used up here and costs the entity this one activation, repeats included.
  if (entity.IsBlocked) {
    Sound().PlaySound(SoundName::P_Error);
  } else if (std::exchange(entity.IsShocked, false)) {
    Sound().PlaySound(SoundName::P_Shock);
    Board().UpdateShock(id);
  } else {
    co_await ScorePasses(id, repeats);
    Hud().UpdateDetails();
    co_await Wait(0.1F);
  }
}

// The shield and the cost count on the first pass alone. An unpaid cost holds back the effect on every pass.
Routine ScoreEntityTask::ScorePasses(EntityID id, int repeats) const {
  EntityModel& entity = Model().GetEntity(id);
  // Starts as paid, and the cost tasks run in the first pass before the flag is read. A stack
  // gives a nested scoring of the same entity its own entry, and the pop at the end restores the
  // outer one.
  entity.CostIsPaidStack.push_back(true);
  entity.ScoredThisTurn += 1;

  bool usedShield = false;
  // Repeats come on top of the normal pass: 0 repeats make one pass and 2 make three.
  // ScoredThisTurn still rises by 1.
  for (int pass = 0; pass <= repeats; ++pass) {
    co_await Run<GainAttackScoreTask>(id);
    if (pass == 0) {
      // Read after the attack score has been gained, so a shield received during that step already
      // adds its multiplier.
      usedShield = entity.IsShielded;
      if (usedShield) co_await Run<GainGlobalMultTask>(ShieldMult, id);
      co_await Run(entity.OnScoreCostTaskList);
    }
    if (entity.CostIsPaidStack.back()) co_await Run(entity.OnScoreTaskList);
    co_await Wait(0.1F);
  }
  // A shield lost during the passes, or gained after it was checked, is not worn down, and no
  // random draw is taken.
  if (usedShield && entity.IsShielded) co_await WearShield(id);
  entity.CostIsPaidStack.pop_back();
}

// Blitz Armor breaks the shield for certain, but the draw is still taken.
Routine ScoreEntityTask::WearShield(EntityID id) const {
  const bool hasBlitzArmor = Model().HasArtifact(ArtifactName::BlitzArmor);
  // A draw of 0.25 breaks the shield and one of 0.5 spares it.
  const bool isWornOut = Rng().NextDouble() < static_cast<double>(ShieldBreakChance);
  if (isWornOut || hasBlitzArmor) co_await Run<EntityShieldTask>(id, false);
  if (hasBlitzArmor) co_await Run<ProcessArtifactTask>(Model().ArtifactIDs.At(ArtifactName::BlitzArmor));
}

ScoreEmptyTileTask::ScoreEmptyTileTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}

Routine ScoreEmptyTileTask::Execute() {
  const auto cell = GetArg<Coord>(ArgKey::Coord);
  // Nothing to animate outside the grid, so an empty routine is returned.
  if (!Grid().IsCoordInGridRange(cell)) return {};
  Board().StartTriggerAnim(cell);
  return Wait(0.2F);
}

Routine ProcessMiniDiceTask::Execute() {
  Model().IsDuringMiniDice = true;
  const int highestFace = Model().HasArtifact(ArtifactName::BlobCutter) ? HighestBlobCutterFace : ColumnCount;
  // The stock is read afresh for each batch, so mini dice won while scoring are played too. Seven
  // of them go as 3, 3 and 1.
  while (Model().GetIntValue(EncounterValue::MiniDice) > 0) {
    if (Engine().IsStopped()) {
      // Throws away the rest of the stock, so that a stopped turn leaves no mini dice to the next
      // one.
      co_await Run<EncounterValueOperationTask>(EncounterValue::MiniDice, Operation::Replace, 0);
      break;
    }
    co_await ScoreBatch(highestFace);
  }
  Model().IsDuringMiniDice = false;
}

// The tray's own dice stand in for the mini dice, unseen.
Routine ProcessMiniDiceTask::ScoreBatch(int highestFace) const {
  // Fixed before the rolls: mini dice that the roll triggers add wait for a later batch.
  const int count = std::min(Model().GetIntValue(EncounterValue::MiniDice), MiniDiceBatchSize);
  for (int index = 0; index < count; ++index) {
    co_await RunTriggerEffects(Trigger::RollMiniDice);
    Tray().GetDiceAtIndex(index).RollDice(Rng(), 1, highestFace, false, false);
    co_await Run<EncounterValueOperationTask>(EncounterValue::MiniDice, Operation::Subtract, 1);
  }
  for (int place = 0; const Dice* die : SortedByFace(Tray().GetActiveDices())) {
    // Places follow the sorted order from 0, and a face of 1 flies to column 0.
    Hud().LaunchMiniDice(place++, die->Value() - 1);
    co_await Wait(0.2F);
  }
  // Called after the batch has been subtracted, so the score board shows only what is still to
  // come.
  Hud().SpawnMiniDice();
  co_await Wait(0.7F);
  co_await Run<ScoreDiceTask>(true);
}

}  // namespace Trovane
