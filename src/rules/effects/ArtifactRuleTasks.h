#pragma once

#include "rules/engine/Task.h"

// Rules that belong to one or two artifacts each.

namespace Trovane {

/// Raises the shop's rarity until the next turn starts.
class AddTempShopRarityTask final : public Task<AddTempShopRarityTask> {
 public:
  using Task::Task;
  explicit AddTempShopRarityTask(Arg amount);
  Routine Execute() override;
};

/// The bottom invaders under the fourth and the fifth die gain half of their own attack.
class BoneEaterTask final : public Task<BoneEaterTask> {
 public:
  using Task::Task;
  explicit BoneEaterTask(Arg source);
  Routine Execute() override;
};

/// Every frozen die gains a repeat.
class ColdStarTask final : public Task<ColdStarTask> {
 public:
  using Task::Task;
  ColdStarTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
