#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Sets up a new run: constellations, counters, the board and the starting artifacts. Then the first turn begins.
class StartEncounterTask final : public Task<StartEncounterTask> {
 public:
  using Task::Task;
  StartEncounterTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;

 private:
  Routine RevealConstellations() const;
  Routine SetStartingValues() const;
  Routine RandomSetup() const;
  Routine PlaceStartingArtifacts() const;
  Routine LockSlots(int artifactPosition) const;
  Routine GiveCommanderArtifacts() const;
  Routine SetupTutorial() const;
};

/// Rebuilds the panels around a saved run, and starts its turn again with the same dice.
class ResumeEncounterTask final : public Task<ResumeEncounterTask> {
 public:
  using Task::Task;
  ResumeEncounterTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;

 private:
  void RestoreOpponent() const;
};

}  // namespace Trovane
