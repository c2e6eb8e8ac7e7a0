#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Saves the run, pays the income, rolls the dice and hands the turn to the player.
class StartTurnTask final : public Task<StartTurnTask> {
 public:
  using Task::Task;
  explicit StartTurnTask(bool isSkipGettingCash) : _isSkipGettingCash(isSkipGettingCash) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_isSkipGettingCash); }

 private:
  void StoreSavePoint() const;
  Routine RechargeInvaders() const;
  Routine RepeatEveryDie() const;

  bool _isSkipGettingCash = false;
};

/// Rolls the turn's dice, and lets the artifacts that crack, repel or freeze dice act on them.
class RollDiceTask final : public Task<RollDiceTask> {
 public:
  using Task::Task;
  RollDiceTask(Arg amount, bool isReroll);
  Routine Execute() override;
  auto Fields() { return std::tie(_isReroll); }

 private:
  Routine RollRigged() const;
  Routine RollFairly() const;
  Routine ApplyMagnets() const;
  Routine ApplyStasisCube() const;

  bool _isReroll = false;
};

/// What a chrono token buys: new dice, a new shop row or new rewards, by the phase.
class RerollTask final : public Task<RerollTask> {
 public:
  using Task::Task;
  RerollTask() = default;
  Routine Execute() override;
};

class RollPilotDiceTask final : public Task<RollPilotDiceTask> {
 public:
  using Task::Task;
  RollPilotDiceTask() = default;
  Routine Execute() override;
};

/// An index that is no die's does nothing.
class GiveDiceRepeatTask final : public Task<GiveDiceRepeatTask> {
 public:
  using Task::Task;
  explicit GiveDiceRepeatTask(Arg diceIndex, Arg amount = {});
  Routine Execute() override;
};

class CrackAllDiceTask final : public Task<CrackAllDiceTask> {
 public:
  using Task::Task;
  CrackAllDiceTask() = default;
  Routine Execute() override;
};

/// Adds a phantom die on a face that does not have two already.
class SpawnEchoDiceInRandomColumnTask final : public Task<SpawnEchoDiceInRandomColumnTask> {
 public:
  using Task::Task;
  SpawnEchoDiceInRandomColumnTask() = default;
  Routine Execute() override;
};

/// Keeps the last turn's save point for the developers' rewind.
class SavePreviousTurnTask final : public Task<SavePreviousTurnTask> {
 public:
  using Task::Task;
  SavePreviousTurnTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
