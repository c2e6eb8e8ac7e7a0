#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Sacrifices an invader to the one above it. The Guillotine's sacrifice takes no bonus, and pays budges.
class AssassinTask final : public Task<AssassinTask> {
 public:
  using Task::Task;
  explicit AssassinTask(Arg modelID, bool isGuillotine = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isGuillotine); }

 private:
  bool _isGuillotine = false;
};

/// Sacrifices an invader to its four neighbours, each of which gains the whole share.
class BloodSacrificeTask final : public Task<BloodSacrificeTask> {
 public:
  using Task::Task;
  explicit BloodSacrificeTask(Arg modelID);
  Routine Execute() override;
};

/// An invader destroys the one below it and gains its attack.
class CaptureTask final : public Task<CaptureTask> {
 public:
  using Task::Task;
  explicit CaptureTask(Arg modelID);
  Routine Execute() override;
};

/// Creates on the second cell a fresh invader of the kind that stands on the first.
class CloneTask final : public Task<CloneTask> {
 public:
  using Task::Task;
  CloneTask(Arg coord, Arg coord2);
  Routine Execute() override;
};

}  // namespace Trovane
