#pragma once

#include "rules/engine/Task.h"

// Tasks that pay out, or take back, tokens, mini dice, honey, shop rarity and multiplier.

namespace Trovane {

/// Gives two rerolls. If that fills the stock, it spends them all to multiply the global multiplier.
class CuckooClockTask final : public Task<CuckooClockTask> {
 public:
  using Task::Task;
  explicit CuckooClockTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Adds the artifact's value to the global multiplier, but only from the last column.
class DeusExMachinaTask final : public Task<DeusExMachinaTask> {
 public:
  using Task::Task;
  explicit DeusExMachinaTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Multiplies the global multiplier, the more for each built tile that is empty.
class WarpedVoidspawnTask final : public Task<WarpedVoidspawnTask> {
 public:
  using Task::Task;
  explicit WarpedVoidspawnTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Each built tile that is empty yields a shop token and `amount` mini dice.
class SolarSailTask final : public Task<SolarSailTask> {
 public:
  using Task::Task;
  explicit SolarSailTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Gives `amount` budges, rerolls or mini dice, at about even odds.
class TripleRainbowTask final : public Task<TripleRainbowTask> {
 public:
  using Task::Task;
  explicit TripleRainbowTask(Arg amount) : Task({{ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Lowers the shop rarity, but not below 0.
class RemoveShopRarityTask final : public Task<RemoveShopRarityTask> {
 public:
  using Task::Task;
  explicit RemoveShopRarityTask(Arg amount) : Task({{ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Puts honey in every open column. Unless forced, it waits until the last of the old honey is gone.
class SpawnHoneyTask final : public Task<SpawnHoneyTask> {
 public:
  using Task::Task;
  explicit SpawnHoneyTask(Arg artifact, bool forced = false)
      : Task({{ArgKey::ModelID, std::move(artifact)}}), _forced(forced) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_forced); }

 private:
  bool _forced = false;
};

}  // namespace Trovane
