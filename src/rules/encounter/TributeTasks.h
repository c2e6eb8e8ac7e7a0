#pragma once

#include "rules/engine/Task.h"

// The ladder of a run: three tributes to an act, the third against a pilot, and in some runs a final boss.

namespace Trovane {

int GetTurnsPerTribute(const EncounterModel& model);
/// The turns that the final boss gives, all of them, however many are left.
int GetFinalBossTurns(const EncounterModel& model);

/// Moves on from a won tribute to the next round, the act's pilot, a new act or the final boss.
class SetupNewTributeTask final : public Task<SetupNewTributeTask> {
 public:
  using Task::Task;
  explicit SetupNewTributeTask(bool isEnteringEndless) : _isEnteringEndless(isEnteringEndless) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_isEnteringEndless); }

 private:
  Routine EnterFinalBoss(int turns) const;
  Routine EnterNewAct(int turns) const;
  Routine EnterPilotRound(int turns) const;
  Routine EnterNextRound(int turns) const;
  Routine ResetTribute(int turns) const;

  bool _isEnteringEndless = false;
};

class SetupTributePilotTask final : public Task<SetupTributePilotTask> {
 public:
  using Task::Task;
  SetupTributePilotTask() = default;
  Routine Execute() override;
};

/// Sends the pilot or the final boss away, with all that it did to the run.
class HideTributePilotTask final : public Task<HideTributePilotTask> {
 public:
  using Task::Task;
  HideTributePilotTask() = default;
  Routine Execute() override;

 private:
  Routine DismissFinalBoss() const;
};

class SetupFinalBossTask final : public Task<SetupFinalBossTask> {
 public:
  using Task::Task;
  SetupFinalBossTask() = default;
  Routine Execute() override;
};

/// The boss loses a heart that is not its last: the target doubles, and the turn is not counted.
class FinalBossLoseHPTask final : public Task<FinalBossLoseHPTask> {
 public:
  using Task::Task;
  FinalBossLoseHPTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
