#pragma once

#include "rules/core/EncounterValue.h"
#include "rules/core/Operation.h"
#include "rules/engine/Task.h"

// The tasks that change the run's counters. A gain's `source` is where it is shown and tallied: a cell, an invader, an
// artifact or nothing.

namespace Trovane {

/// Every change of a counter goes through here, so that rules can react to it. It is also where Lizard Tail and
/// Phoenix Ash save a heart.
class EncounterValueOperationTask final : public Task<EncounterValueOperationTask> {
 public:
  using Task::Task;
  EncounterValueOperationTask(EncounterValue counter, Operation operation, Arg value);
  Routine Execute() override;

 private:
  Routine ShedLizardTail() const;
  Routine RiseFromPhoenixAsh() const;
};

class GainScoreTask final : public Task<GainScoreTask> {
 public:
  using Task::Task;
  GainScoreTask(Arg source, Arg amount);
  Routine Execute() override;
};

/// Scores an invader's attack once, at the dice power of the column being scored.
class GainAttackScoreTask final : public Task<GainAttackScoreTask> {
 public:
  using Task::Task;
  explicit GainAttackScoreTask(Arg entity);
  Routine Execute() override;
};

class GainGlobalMultTask final : public Task<GainGlobalMultTask> {
 public:
  using Task::Task;
  explicit GainGlobalMultTask(Arg amount, Arg source = {});
  Routine Execute() override;
};

/// Multiplies by gaining the difference, so that it counts as a gain.
class MultiplyGlobalMultTask final : public Task<MultiplyGlobalMultTask> {
 public:
  using Task::Task;
  explicit MultiplyGlobalMultTask(Arg amount, Arg source = {});
  Routine Execute() override;
};

class GainMiniDiceTask final : public Task<GainMiniDiceTask> {
 public:
  using Task::Task;
  explicit GainMiniDiceTask(Arg amount, Arg source = {});
  Routine Execute() override;
};

class GainShopTokenTask final : public Task<GainShopTokenTask> {
 public:
  using Task::Task;
  explicit GainShopTokenTask(Arg amount, Arg source = {});
  Routine Execute() override;
};

/// One budge token. Past ten it is lost, unless the run has Bunker.
class GainBudgeTask final : public Task<GainBudgeTask> {
 public:
  using Task::Task;
  explicit GainBudgeTask(Arg source = {});
  Routine Execute() override;
};

/// One chrono token. Past ten it is lost.
class GainRerollTask final : public Task<GainRerollTask> {
 public:
  using Task::Task;
  explicit GainRerollTask(Arg source = {});
  Routine Execute() override;
};

}  // namespace Trovane
