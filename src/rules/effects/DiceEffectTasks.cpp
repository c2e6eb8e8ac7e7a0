/*
 * Changes the dice tray and the echo dice, and turns what they show into rewards. The tasks share
 * two kinds of state: the tray, which outlives a preview, and the model's echo lists, one for this
 * turn and one for the next. Experience from Kraken and echo dice goes through FeedColumn, which
 * drops stars, while the star rewards come from EclipseTask. Work on other systems is handed to
 * further tasks and awaited in turn, so each reward sees the state left by the one before.
 */
#include "rules/effects/DiceEffectTasks.h"

#include <algorithm>

#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/panels/Dice.h"
#include "rules/panels/DicePanel.h"

// The tray is no part of the model, so a preview has no copy of it and must leave it alone.

namespace Trovane {
namespace {

/// Hydra Head brings the last die of the tray, after the Kraken's.
constexpr int HydraHeadDie = DicePanel::DiceCount - 1;

bool IsColumnFace(int face) { return face >= 1 && face <= ColumnCount; }

/// Gives the task's amount of experience to the artifact of a face's column. A star has none.
Routine FeedColumn(const ATask& task, int face) {
  // An empty routine lets callers await any face without testing it first.
  if (!IsColumnFace(face)) return {};
  return task.Run<GiveArtifactXPTask>(Make<PositionArtifactValue>(face), task.GetArg<int>(ArgKey::Amount),
                                      task.GetArg(ArgKey::SourceCoord));
}

bool DoesBaseDieShow(DicePanel& tray, int face) {
  for (int index = 0; index < DicePanel::FirstKrakenIndex; ++index) {
    if (tray.GetDiceAtIndex(index).Value() == face) return true;
  }
  return false;
}

}  // namespace

Routine PermafreezeDiceTask::Execute() {
  const int index = GetArg<int>(ArgKey::DiceIndex);
  if (Engine().IsPreviewMode() || index < 0 || index >= DicePanel::DiceCount) co_return;
  Tray().GetDiceAtIndex(index).SetPermaFrozen(true);
}

Routine PermaFreezeAllDiceTask::Execute() {
  if (Engine().IsPreviewMode()) co_return;
  for (Dice* die : Tray().GetActiveDices()) die->SetPermaFrozen(true);
}

Routine HydraHeadTask::Execute() {
  if (!Engine().IsPreviewMode()) Tray().SetSlotActive(HydraHeadDie, true);
  co_return;
}

Routine SpawnEchoDiceInColumnTask::Execute() {
  const int face = GetArg<int>(ArgKey::Value);
  // Each list is counted on its own, so echoes of the current turn don't use up room in the next.
  // With face 3 and a list of 3, 3 nothing is added; with a single 3 a second one is, unless an
  // empty column is required.
  const bool isScoring = Controller().IsScoringPhase();
  std::vector<int>& echoes = isScoring ? Model().NextTurnPhantomDices : Model().PhantomDices;
  if (std::ranges::count(echoes, face) >= (_isRequireEmpty ? 1 : 2)) co_return;
  echoes.push_back(face);
  if (!isScoring) Board().UpdateDicePreview();
}

Routine HolySodaTask::Execute() {
  const auto soda = GetArg<ArtifactID>(ArgKey::ModelID);
  // The echoes leave the model before the first trigger, so effects set off by the artifact no
  // longer find them. The erased count is kept because it sets the number of triggers: 2, 2, 4
  // with face 2 leaves 4 and triggers twice.
  const std::size_t echoes = std::erase(Model().PhantomDices, GetArg<int>(ArgKey::Value));
  Board().UpdateDicePreview();
  for (std::size_t i = 0; i < echoes; ++i) {
    co_await Run<ProcessArtifactTask>(soda, /*setUsed=*/false, /*isTurnBeginsProcess=*/true);
  }
}

Routine PhantomTask::Execute() {
  // Works on a copy, since the awaited gifts may lead to effects that change the model's list.
  // Duplicates count: 2, 2 feeds column 2 twice.
  const std::vector<int> echoes = Model().PhantomDices;
  for (const int face : echoes) co_await FeedColumn(*this, face);
}

Routine KrakenTask::Execute() {
  for (int index = DicePanel::FirstKrakenIndex; index < DicePanel::DiceCount; ++index) {
    if (const Dice& die = Tray().GetDiceAtIndex(index); die.IsActive()) co_await FeedColumn(*this, die.Value());
  }
  if (!Model().HasArtifact(ArtifactName::Shamby)) co_return;
  // Each face counts once, and a six not at all.
  for (int face = 1; face < ColumnCount; ++face) {
    // A face shown by both a base die and an echo still gives one gift.
    if (DoesBaseDieShow(Tray(), face) || Model().GetAmountOfPhantomDice(face) > 0) co_await FeedColumn(*this, face);
  }
}

Routine EclipseTask::Execute() {
  constexpr int GammaRayPercent = 10;
  const ArtifactID shamby = Model().ArtifactIDs.At(ArtifactName::Shamby);
  for (int star = 0; star < Tray().GetAmountOfStarDice(); ++star) {
    co_await Run<ProcessArtifactVisualTask>(shamby);
    co_await Run<GainRerollTask>(shamby);
    // The value is handed over unresolved, and GiveAllArtifactsXPTask reads it anew for each star.
    co_await Run<GiveAllArtifactsXPTask>(Make<ArtifactCurrentValue>(shamby), shamby);
    if (Model().HasArtifact(ArtifactName::GammaRay)) {
      const ArtifactID gammaRay = Model().ArtifactIDs.At(ArtifactName::GammaRay);
      co_await Run<IncreaseAttackOfAllUnitsByPercentTask>(gammaRay, GammaRayPercent);
    }
  }
}

Routine NoScoreTurnQuestTask::Execute() {
  std::optional<int> column;
  for (const Dice* die : Tray().GetActiveDices()) {
    if (!IsColumnFace(die->Value())) continue;
    // The first column face sets the column and any different one ends the quest: 2, star, 2 goes
    // on with column 2, but 2, 3 stops. With stars alone no column is set, and the artifact is
    // triggered without a look at the board.
    if (column && die->Value() != *column) return {};
    column = die->Value();
  }
  if (column && !InvadersOn(Grid(), Grid().GetCoordsInValueColumn(*column)).empty()) return {};
  return Run<ProcessArtifactTask>(GetArg<ArtifactID>(ArgKey::ModelID));
}

}  // namespace Trovane
