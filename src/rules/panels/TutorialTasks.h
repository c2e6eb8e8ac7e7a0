#pragma once

#include "rules/core/TipName.h"
#include "rules/engine/Task.h"

// The tutorial is a chain of tips. Each carries, in its task lists, the next tip and what must happen before it.

namespace Trovane {

/// A step of the tutorial, to which no effect reacts.
template <class Derived>
class TutorialTask : public Task<Derived> {
 public:
  using Task<Derived>::Task;
  TutorialTask() = default;
  bool IsTriggerEffectable() const final { return false; }
};

/// Asks for a tip, with the steps that follow from it.
class AddTipTask final : public TutorialTask<AddTipTask> {
 public:
  using TutorialTask::TutorialTask;
  AddTipTask(TipName tipName, float delayInSeconds) : _tipName(tipName), _delayInSeconds(delayInSeconds) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_tipName, _delayInSeconds); }

 private:
  TipName _tipName = TipName::None;
  float _delayInSeconds = 0;
};

class UnlockTutorialLaunchTask final : public TutorialTask<UnlockTutorialLaunchTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

class RemoveTipTask final : public TutorialTask<RemoveTipTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

class BlockAllInputTask final : public TutorialTask<BlockAllInputTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

class SetupTargetPanelTask final : public TutorialTask<SetupTargetPanelTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

/// Starts the first scripted turn.
class SetupDicePanelTask final : public TutorialTask<SetupDicePanelTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

/// Buys an artifact and an invader for the player, and starts the second scripted turn.
class SetupTutorialAutoBuyTask final : public TutorialTask<SetupTutorialAutoBuyTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;

 private:
  Routine Buy(int slot, int cost, std::vector<ID> targets, TaskPtr effect) const;
};

/// Hands the game over to the player.
class SetupButtonsPanelTask final : public TutorialTask<SetupButtonsPanelTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

/// Gives the commander's artifact, which completes the tutorial.
class SetupCommanderPanelTask final : public TutorialTask<SetupCommanderPanelTask> {
 public:
  using TutorialTask::TutorialTask;
  Routine Execute() override;
};

}  // namespace Trovane
