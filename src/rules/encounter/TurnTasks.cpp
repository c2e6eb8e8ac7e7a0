#include "rules/encounter/TurnTasks.h"

#include <algorithm>
#include <array>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnIncome.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/SpecialRewardPanel.h"

namespace Trovane {
namespace {

constexpr int BaseDiceCount = 3;
/// The die whose place Phantom takes.
constexpr int PhantomDiceIndex = 2;
constexpr int MostEchoesOfAFace = 2;
constexpr double SecondsBetweenRolls = 0.1;
constexpr std::array<std::array<int, BaseDiceCount>, 2> TutorialRolls{{{3, 3, 5}, {1, 4, 6}}};

/// Hydra Head adds its die only to Kraken's.
int GetDiceCount(const EncounterModel& model) {
  int count = BaseDiceCount;
  if (model.HasArtifact(ArtifactName::Kraken)) count += model.HasArtifact(ArtifactName::HydraHead) ? 2 : 1;
  return model.HasArtifact(ArtifactName::Phantom) ? count - 1 : count;
}

/// The face whose column an artifact stands over. One that is not in a column has a position that no face matches.
int FaceOf(const EncounterModel& model, ArtifactName artifact) {
  const int position = model.HasArtifact(artifact) ? model.GetArtifactPosition(artifact) : -1;
  return position <= ColumnCount ? position : -1;
}

bool IsLooseOn(const Dice& die, int face) { return !die.IsLockedIn() && die.Value() == face; }

}  // namespace

Routine StartTurnTask::Execute() {
  EncounterController& encounter = Controller();
  encounter.SetPhase(Phase::None);
  StoreSavePoint();
  encounter.Rewards().Hide(false);
  encounter.Draft().Hide(false);
  Tray().Show();
  // The score board slides its texts back up by itself once the phase has left the scoring.

  co_await Run<EncounterValueOperationTask>(EncounterValue::DicePower, Operation::Replace, 1);
  // The commander panel shows the beast's countdown whenever a counter changes, this one too.
  if (Model().IsBeastMode) co_await Run<EncounterValueOperationTask>(EncounterValue::BeastTurn, Operation::Subtract, 1);
  if (!_isSkipGettingCash) co_await Run(MakeTurnIncome(Model()));
  co_await RunTriggerEffects(Trigger::MiddleOfTask);

  for (Dice& die : Tray().Dices()) die.DeactivateDice();
  co_await Run<RollDiceTask>(GetDiceCount(Model()), false);
  co_await Run(MakeSandboxGifts());
  co_await RechargeInvaders();
  encounter.SetPhase(Phase::Player);
  encounter.ResetSpeedUp();

  if (Model().IsBeastMode && !Model().HasArtifact(ArtifactName::MarkOfTheBeast) && !encounter.GaveBeastRepeat) {
    encounter.GaveBeastRepeat = true;
    co_await RepeatEveryDie();
  }
  const bool isAutorolled = Model().HasRunMod(RunModName::AutorollerMod);
  if (isAutorolled) co_await RepeatEveryDie();
  if (isAutorolled || Model().IsBeastMode) {
    co_await WaitForSeconds(0.2);
    Queue<ProcessEndTurnTask>();
  }
}

// Taken before the income and the roll, with the generator, so that a resumed run plays this very turn again.
void StartTurnTask::StoreSavePoint() const {
  Model().TurnSkippedIncome = _isSkipGettingCash;
  // The pace is no part of a save, yet the stop button comes after half a minute of it: a turn starts at the chosen
  // pace, with no short waits owing, in a run played straight just as in one resumed here.
  Controller().ResetSpeedUp();
  Engine().RestartPace();
  if (!DataManager::LoggerDataSO().IsTutorialComplete) return;
  DataManager::EncounterModels().Store(SavePoint::Continuous, Model());
  // On disk at every turn start, not only an act's first: a kill in a later tribute would throw its turns away.
  SaveManager::SaveGame();
}

Routine StartTurnTask::RechargeInvaders() const {
  for (const EntityID entity : Grid().GetAllEntities()) {
    if (Model().GetEntity(entity).IsRecharging) co_await Run<EntityChargeTask>(entity, Operation::Add, 1);
  }
}

Routine StartTurnTask::RepeatEveryDie() const {
  for (const Dice* die : Tray().GetActiveDices()) co_await Run<GiveDiceRepeatTask>(die->Index(), 1);
}

RollDiceTask::RollDiceTask(Arg amount, bool isReroll)
    : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::Misc, isReroll}}), _isReroll(isReroll) {}

Routine RollDiceTask::Execute() {
  if (Controller().TutorialRiggedTurn != 0) {
    co_await RollRigged();
  } else {
    co_await RollFairly();
    const bool cracksDice = Model().HasArtifact(ArtifactName::Roxy) || Model().HasArtifact(ArtifactName::BrokenLens);
    if (cracksDice && !_isReroll) co_await Run<CrackAllDiceTask>();
    co_await ApplyMagnets();
    co_await ApplyStasisCube();
  }
  Controller().SetCanUndoBudge(false);
  Tray().UpdateDicePosition(false);
  co_await WaitForSeconds(1);
  // What follows must find the same dice at any frame rate, so the last of them is given its moment to land.
  co_await Tray().WaitUntilSettled();
}

Routine RollDiceTask::RollRigged() const {
  for (int index = 0; const int face : TutorialRolls.at(Controller().TutorialRiggedTurn - 1)) {
    co_await WaitForSeconds(SecondsBetweenRolls);
    Tray().GetDiceAtIndex(index++).RollDice(Rng(), face, face, true, true);
  }
}

Routine RollDiceTask::RollFairly() const {
  const int amount = GetArg<int>(ArgKey::Amount);
  const bool hasPhantom = Model().HasArtifact(ArtifactName::Phantom);
  const bool isMarked = Model().IsBeastMode && Model().HasArtifact(ArtifactName::MarkOfTheBeast);
  for (int rolled = 0; rolled < amount; ++rolled) {
    co_await WaitForSeconds(SecondsBetweenRolls);
    const int index = hasPhantom && rolled >= PhantomDiceIndex ? rolled + 1 : rolled;
    Tray().GetDiceAtIndex(index).RollDice(Rng(), isMarked ? ColumnCount : 1, ColumnCount, true, true);
  }
}

// Exo Magnet and Cyclotron throw a die off their column until it stays off. Mass Relay turns it into a star die.
Routine RollDiceTask::ApplyMagnets() const {
  const int exoMagnet = FaceOf(Model(), ArtifactName::ExoMagnet);
  const int cyclotron = FaceOf(Model(), ArtifactName::Cyclotron);
  const int massRelay = FaceOf(Model(), ArtifactName::MassRelay);
  const auto isCaught = [=](const Dice& die) {
    return IsLooseOn(die, exoMagnet) || IsLooseOn(die, cyclotron) || IsLooseOn(die, massRelay);
  };

  while (std::ranges::any_of(Tray().Dices(), isCaught)) {
    co_await WaitForSeconds(1.5);
    for (Dice* die : Tray().GetActiveDices()) {
      if (!isCaught(*die)) continue;
      const bool isRelayed = die->Value() == massRelay;
      if (!isRelayed) {
        const ArtifactName magnet = die->Value() == exoMagnet ? ArtifactName::ExoMagnet : ArtifactName::Cyclotron;
        co_await Run<ProcessArtifactTask>(Model().ArtifactIDs.At(magnet));
      }
      co_await WaitForSeconds(SecondsBetweenRolls);
      die->RollDice(Rng(), isRelayed ? Dice::StarFace : 1, isRelayed ? Dice::StarFace : ColumnCount, true, true);
    }
  }
}

Routine RollDiceTask::ApplyStasisCube() const {
  const int face = FaceOf(Model(), ArtifactName::StasisCube);
  for (const Dice* die : Tray().GetActiveDices()) {
    if (!IsLooseOn(*die, face)) continue;
    co_await Run<PermafreezeDiceTask>(die->Index());
    co_await Run<ProcessArtifactTask>(Model().ArtifactIDs.At(ArtifactName::StasisCube));
  }
}

Routine RerollTask::Execute() {
  EncounterController& encounter = Controller();
  Sound().PlaySound(SoundName::D_RerollButton);
  if (encounter.IsPlayerPhase()) co_await Run<RollDiceTask>(GetDiceCount(Model()), true);
  co_await RunTriggerEffects(Trigger::SpendChrono);

  if (encounter.CurrentPhase() == Phase::Draft) {
    for (DraftChoice& choice : encounter.Draft().DraftChoices()) {
      if (!choice.IsLocked()) choice.Hide();
    }
    encounter.Draft().CreateNewDraft(false);
  } else if (encounter.CurrentPhase() == Phase::LegendaryDraft) {
    co_await WaitForSeconds(0.1);
    co_await encounter.Rewards().Reroll();
  }
  Hud().RehoverCurrentViewItem();
}

// The pilot's die belongs to the live encounter, whichever engine runs this.
Routine RollPilotDiceTask::Execute() {
  EncounterController& encounter = Controller();
  encounter.Pilot().RollDice();
  encounter.Model().PilotDiceNumber = encounter.Pilot().DangerDice().Value();
  encounter.Model().PilotDiceIsCracked = false;
  return {};
}

GiveDiceRepeatTask::GiveDiceRepeatTask(Arg diceIndex, Arg amount)
    : Task({{ArgKey::DiceIndex, std::move(diceIndex)}, {ArgKey::Amount, amount.IsNull() ? 1 : std::move(amount)}}) {}

// A preview has no dice of its own, and must leave the player's alone.
Routine GiveDiceRepeatTask::Execute() {
  const int index = GetArg<int>(ArgKey::DiceIndex);
  if (Engine().IsPreviewMode() || index < 0 || index >= DicePanel::DiceCount) return {};
  Tray().GetDiceAtIndex(index).GiveRepeat(GetArg<int>(ArgKey::Amount));
  return {};
}

Routine CrackAllDiceTask::Execute() {
  for (Dice* die : Tray().GetActiveDices()) die->SetCracked(true);
  return {};
}

Routine SpawnEchoDiceInRandomColumnTask::Execute() {
  const std::vector<int>& echoes = Controller().IsScoringPhase() ? Model().NextTurnPhantomDices : Model().PhantomDices;
  const int margin = Model().HasRunMod(RunModName::CrampedGridMod) ? 1 : 0;
  std::vector<int> faces;
  for (int face = 1 + margin; face <= ColumnCount - margin; ++face) {
    if (std::ranges::count(echoes, face) < MostEchoesOfAFace) faces.push_back(face);
  }
  // The column is drawn from the shared generator, not the run's: a resumed turn may place the echo elsewhere. A
  // preview draws from a copy, and so leaves the shared draws to come as they were.
  Random copy = SharedRandom();
  Random& random = Engine().IsPreviewMode() ? copy : SharedRandom();
  return faces.empty() ? Routine() : Run<SpawnEchoDiceInColumnTask>(PickRandom(faces, random));
}

Routine SavePreviousTurnTask::Execute() {
  SavedRuns& runs = DataManager::EncounterModels();
  if (runs[SavePoint::Continuous]) runs[SavePoint::PreviousTurn] = runs[SavePoint::Continuous];
  return {};
}

}  // namespace Trovane
