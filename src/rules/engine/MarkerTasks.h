#pragma once

#include "rules/engine/Task.h"

// Tasks that exist so that trigger effects can recognise a moment of play.

namespace Trovane {

class LeaveShopTask final : public Task<LeaveShopTask> {
 public:
  using Task::Task;
  LeaveShopTask() = default;
  Routine Execute() override { return {}; }
};

class SkippedTurnTask final : public Task<SkippedTurnTask> {
 public:
  using Task::Task;
  SkippedTurnTask() = default;
  Routine Execute() override { return {}; }
};

/// One of the turn's dice has settled on a face.
class RollIntoValueTask final : public Task<RollIntoValueTask> {
 public:
  using Task::Task;
  explicit RollIntoValueTask(Arg value) : Task({{ArgKey::Value, std::move(value)}}) {}
  Routine Execute() override { return {}; }
};

/// A tribute has been paid in a single turn.
class OTKOTask final : public Task<OTKOTask> {
 public:
  using Task::Task;
  OTKOTask() = default;
  Routine Execute() override { return RunTriggerEffects(Trigger::OneTurnKO); }
};

}  // namespace Trovane
