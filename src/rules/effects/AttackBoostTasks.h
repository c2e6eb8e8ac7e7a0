#pragma once

#include "rules/core/Rarity.h"
#include "rules/engine/Task.h"

// Tasks that choose which invaders gain attack.

namespace Trovane {

/// Gives attack to the invaders on the board in a random order; with a rarity, only to those of that rarity.
class GiveAttackToAllInvadersTask final : public Task<GiveAttackToAllInvadersTask> {
 public:
  using Task::Task;
  GiveAttackToAllInvadersTask(Arg amount, Arg rarity, Arg source = {}, bool mustBeShielded = false)
      : Task({{ArgKey::Amount, std::move(amount)},
              {ArgKey::Misc, rarity.IsNull() ? Arg(Rarity::None) : std::move(rarity)},
              {ArgKey::SourceCoord, std::move(source)}}),
        _mustBeShielded(mustBeShielded) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_mustBeShielded); }

 private:
  bool _mustBeShielded = false;
};

/// Gives attack to the Apples on the board in a random order.
class GiveAttackToAppleTask final : public Task<GiveAttackToAppleTask> {
 public:
  using Task::Task;
  explicit GiveAttackToAppleTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

class GiveRandomInvaderAttackTask final : public Task<GiveRandomInvaderAttackTask> {
 public:
  using Task::Task;
  explicit GiveRandomInvaderAttackTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Every invader, or every chess piece, gains a percentage of its own attack.
class IncreaseAttackOfAllUnitsByPercentTask final : public Task<IncreaseAttackOfAllUnitsByPercentTask> {
 public:
  using Task::Task;
  IncreaseAttackOfAllUnitsByPercentTask(Arg modelID, Arg percent, bool isChess = false)
      : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, std::move(percent)}}), _isChess(isChess) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_isChess); }

 private:
  bool CheckIsChess(EntityID entity) const;

  bool _isChess = false;
};

/// Gives attack to the bottom row, from the left.
class RedHornsTask final : public Task<RedHornsTask> {
 public:
  using Task::Task;
  explicit RedHornsTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Gives every invader attack for each Pawn in play.
class PawnTask final : public Task<PawnTask> {
 public:
  using Task::Task;
  explicit PawnTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Burns shop rarity to raise every invader's attack by the artifact's value, in percent.
class PowerPlantTask final : public Task<PowerPlantTask> {
 public:
  using Task::Task;
  explicit PowerPlantTask(Arg source) : Task({{ArgKey::ModelID, std::move(source)}}) {}
  Routine Execute() override;
};

/// Trades a little shop rarity for a fixed percentage on every invader's attack.
class ThornCrestTask final : public Task<ThornCrestTask> {
 public:
  using Task::Task;
  explicit ThornCrestTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Cuts the column artifacts down to level 3; every invader gains 10% for each level taken.
class DarkMedalTask final : public Task<DarkMedalTask> {
 public:
  using Task::Task;
  explicit DarkMedalTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
