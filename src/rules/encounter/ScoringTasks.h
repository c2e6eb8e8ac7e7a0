#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// The launch: throws and scores the dice, then the mini dice, banks the turn's score and moves on to a draft or to
/// the tribute's result.
class ProcessEndTurnTask final : public Task<ProcessEndTurnTask> {
 public:
  using Task::Task;
  ProcessEndTurnTask() = default;
  Routine Execute() override;

 private:
  void BeginScoring() const;
  Routine ProcessLaunchArtifacts() const;
  Routine ThrowDice() const;
  Routine CombineAndScore() const;
  Routine StrikeFinalBoss() const;
  void CarryPhantomDiceOver() const;
  Routine MoveOn() const;
};

/// Scores each column that has dice, from the left.
class ScoreDiceTask final : public Task<ScoreDiceTask> {
 public:
  using Task::Task;
  explicit ScoreDiceTask(Arg isMini = {});
  Routine Execute() override;
};

/// Scores the cells of one column from the bottom up, and uses up its dice.
class ScoreColumnTask final : public Task<ScoreColumnTask> {
 public:
  using Task::Task;
  ScoreColumnTask(int face, int amountOfDice, int dicePower, Arg isMini = {});
  Routine Execute() override;

 private:
  Routine ScoreCell(Coord cell) const;
};

/// Has an invader score once, and once more for each repeat. The `source` is whatever made it score.
class ScoreEntityTask final : public Task<ScoreEntityTask> {
 public:
  using Task::Task;
  explicit ScoreEntityTask(Arg entity, Arg repeatAmount = {}, Arg source = {});
  Routine Execute() override;

 private:
  Routine ScorePasses(EntityID id, int repeats) const;
  Routine WearShield(EntityID id) const;
};

/// An empty tile scores nothing by itself; this is the moment at which rules can make it.
class ScoreEmptyTileTask final : public Task<ScoreEmptyTileTask> {
 public:
  using Task::Task;
  explicit ScoreEmptyTileTask(Arg coord);
  Routine Execute() override;
};

/// Rolls and scores the whole stock of mini dice, three at a time.
class ProcessMiniDiceTask final : public Task<ProcessMiniDiceTask> {
 public:
  using Task::Task;
  ProcessMiniDiceTask() = default;
  Routine Execute() override;

 private:
  Routine ScoreBatch(int highestFace) const;
};

}  // namespace Trovane
