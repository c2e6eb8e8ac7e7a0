#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Opens the shop between two turns.
class DraftPhaseTask final : public Task<DraftPhaseTask> {
 public:
  using Task::Task;
  DraftPhaseTask() = default;
  Routine Execute() override;
};

/// Opens the reward screen of a new act.
class LegendaryDraftPhaseTask final : public Task<LegendaryDraftPhaseTask> {
 public:
  using Task::Task;
  explicit LegendaryDraftPhaseTask(bool isEnteringEndless) : _isEnteringEndless(isEnteringEndless) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_isEnteringEndless); }

 private:
  Routine OpenRewardScreen(bool waitForAnimation) const;

  bool _isEnteringEndless = false;
};

/// Offers three star cards, one of which the player must hand to the final boss.
class FinalBossDraftTask final : public Task<FinalBossDraftTask> {
 public:
  using Task::Task;
  FinalBossDraftTask() = default;
  Routine Execute() override;
};

/// The last task of every purchase: pays for the card and marks it used. With a negative index it only pays.
class OnUseDraftChoiceTask final : public Task<OnUseDraftChoiceTask> {
 public:
  using Task::Task;
  OnUseDraftChoiceTask(Arg draftChoiceIndex, int cost, bool isCursed);
  Routine Execute() override;
  auto Fields() { return std::tie(_cost, _isCursed); }

 private:
  int _cost = 0;
  bool _isCursed = false;
};

}  // namespace Trovane
