/*
 * Answers questions about the dice, mostly by finding a column's scoring task on the engine's
 * stack and reading its face and its number of dice. The set conditions share one test, which
 * takes the size of the set as a function, so artifacts that make sets cheaper are looked up at
 * the moment of asking. The last two conditions read the dice themselves and need no scoring at
 * all.
 */
#include "rules/encounter/DiceConditions.h"

#include <algorithm>

#include "rules/encounter/EncounterController.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"

namespace Trovane {
namespace {

DicePanel& TrayOf(TaskEngine& engine) { return engine.Host().Controller().Tray(); }

// Finds the scoring even when tasks it has started lie above it on the stack.
const ATask* NearestScoring(TaskEngine& engine) { return engine.Stack().TryGetTop<ScoreColumnTask>(); }

// Null as soon as any other task is on top, even if a column's scoring lies beneath it.
const ATask* InnermostScoring(TaskEngine& engine) {
  const ATask* task = engine.Stack().TryGetTop();
  return task != nullptr && task->Is<ScoreColumnTask>() ? task : nullptr;
}

int FaceOf(const ATask& scoring) { return scoring.GetArg<int>(ArgKey::Value); }

/// With Shamby every star die joins every set of the turn's dice, though a set still needs one real die.
int LessStarDice(int dice, TaskEngine& engine) {
  const EncounterModel& model = engine.Model();
  if (model.IsDuringMiniDice || !model.HasArtifact(ArtifactName::Shamby)) return dice;
  // With one star die a triple needs 3 - 1 = 2 dice; with three it would need 0, which is raised
  // to 1.
  return std::max(dice - TrayOf(engine).GetAmountOfStarDice(), 1);
}

int DiceForPair(TaskEngine& engine) {
  const EncounterModel& model = engine.Model();
  return !model.IsDuringMiniDice && model.HasArtifact(ArtifactName::Monocle) ? 1 : LessStarDice(2, engine);
}

// Broken Lens also works during mini dice, where it asks for 2. Outside them it takes on whatever
// makes a pair cheaper, so with Monocle a single die is a triple.
int DiceForTriple(TaskEngine& engine) {
  return engine.Model().HasArtifact(ArtifactName::BrokenLens) ? DiceForPair(engine) : LessStarDice(3, engine);
}

int DiceForQuadruple(TaskEngine& engine) { return LessStarDice(4, engine); }

// `face` is compared only if it yields a number; otherwise every column fits. The amount is a
// minimum, so four dice of a face also pass as a pair and as a triple.
bool Scores(const ATask* scoring, const Arg& face, int (*diceNeeded)(TaskEngine&), TaskEngine& engine) {
  if (scoring == nullptr) return false;
  const auto wanted = face.TryConvertValue<int>(engine);
  return (!wanted || *wanted == FaceOf(*scoring)) && scoring->GetArg<int>(ArgKey::Amount) >= diceNeeded(engine);
}

// The die is fetched before the scoring is checked, so `index` must be valid even when nothing is
// being scored.
bool IsScoringDie(int index, TaskEngine& engine) {
  const ATask* scoring = NearestScoring(engine);
  const Dice& die = TrayOf(engine).GetDiceAtIndex(index);
  return scoring != nullptr && die.IsActive() && die.Value() == FaceOf(*scoring);
}

}  // namespace

bool ScoreColumnCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  const ATask* scoring = InnermostScoring(engine);
  // An empty optional never equals a number, so a missing face fails here, whereas the set
  // conditions take it for any column.
  return scoring != nullptr && face.TryConvertValue<int>(engine) == FaceOf(*scoring);
}

// Names the task that must be on top of the stack for this condition to hold. The IsDuring
// conditions declare none, as they also hold further down.
const Kind* ScoreColumnCondition::RequiredTask() const { return &KindOf<ScoreColumnTask>(); }

bool PairOfDiceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  return Scores(InnermostScoring(engine), face, DiceForPair, engine);
}

const Kind* PairOfDiceCondition::RequiredTask() const { return &KindOf<ScoreColumnTask>(); }

bool TripleOfDiceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  return Scores(InnermostScoring(engine), face, DiceForTriple, engine);
}

const Kind* TripleOfDiceCondition::RequiredTask() const { return &KindOf<ScoreColumnTask>(); }

bool QuadrupleOfDiceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  return Scores(InnermostScoring(engine), face, DiceForQuadruple, engine);
}

const Kind* QuadrupleOfDiceCondition::RequiredTask() const { return &KindOf<ScoreColumnTask>(); }

bool IsDuringPairOfDiceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  return Scores(NearestScoring(engine), face, DiceForPair, engine);
}

bool IsDuringTripleOfDiceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [face] = GetOperands();
  return Scores(NearestScoring(engine), face, DiceForTriple, engine);
}

bool IsDuringFirstDiceScoringCondition::IsSatisfied(TaskEngine& engine) const { return IsScoringDie(0, engine); }

bool IsDuringKrakenScoringCondition::IsSatisfied(TaskEngine& engine) const {
  // One matching die among these is enough.
  for (int index = DicePanel::FirstKrakenIndex; index < DicePanel::DiceCount; ++index) {
    if (IsScoringDie(index, engine)) return true;
  }
  return false;
}

bool MinArtifactCondition::IsSatisfied(TaskEngine& engine) const {
  const DicePanel& tray = TrayOf(engine);
  // A star die rules this out even without Shamby, as does Monocle, with which a lone die makes a
  // pair.
  if (tray.GetAmountOfStarDice() > 0 || engine.Model().HasArtifact(ArtifactName::Monocle)) return false;
  for (int face = 1; face <= ColumnCount; ++face) {
    // Dice showing 2, 2 and 5 fail at face 2; 1, 3 and 5 pass.
    if (tray.GetAmountOfDiceOfValue(face) >= 2) return false;
  }
  return true;
}

bool BoobyTrapCondition::IsSatisfied(TaskEngine& engine) const {
  const int trap = engine.Host().Controller().Pilot().DangerDice().Value();
  // Only active dice are compared, and one match suffices.
  return std::ranges::count(TrayOf(engine).GetActiveDices(), trap, &Dice::Value) > 0;
}

}  // namespace Trovane
