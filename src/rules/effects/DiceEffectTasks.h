#pragma once

#include "rules/engine/Task.h"

// Tasks that change the dice and the echo dice, or reward what they show.

namespace Trovane {

/// Locks one die on its face. An index outside the tray does nothing.
class PermafreezeDiceTask final : public Task<PermafreezeDiceTask> {
 public:
  using Task::Task;
  explicit PermafreezeDiceTask(Arg diceIndex) : Task({{ArgKey::DiceIndex, std::move(diceIndex)}}) {}
  Routine Execute() override;
};

/// Locks every die in play on its face.
class PermaFreezeAllDiceTask final : public Task<PermaFreezeAllDiceTask> {
 public:
  using Task::Task;
  PermaFreezeAllDiceTask() = default;
  Routine Execute() override;
};

/// Brings the fifth die into play.
class HydraHeadTask final : public Task<HydraHeadTask> {
 public:
  using Task::Task;
  HydraHeadTask() = default;
  Routine Execute() override;
};

/// Adds an echo die, up to two of a face, or one with `isRequireEmpty`. During scoring it is kept for the next turn.
class SpawnEchoDiceInColumnTask final : public Task<SpawnEchoDiceInColumnTask> {
 public:
  using Task::Task;
  explicit SpawnEchoDiceInColumnTask(Arg value, bool isRequireEmpty = false)
      : Task({{ArgKey::Value, std::move(value)}}), _isRequireEmpty(isRequireEmpty) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_isRequireEmpty); }

 private:
  bool _isRequireEmpty = false;
};

/// Uses up the echo dice of one face, and triggers the artifact once for each.
class HolySodaTask final : public Task<HolySodaTask> {
 public:
  using Task::Task;
  HolySodaTask(Arg artifact, Arg value)
      : Task({{ArgKey::ModelID, std::move(artifact)}, {ArgKey::Value, std::move(value)}}) {}
  Routine Execute() override;
};

/// Each echo die gives experience to the artifact of its column.
class PhantomTask final : public Task<PhantomTask> {
 public:
  using Task::Task;
  explicit PhantomTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// The fourth and fifth dice give experience to the artifacts of their columns; with Shamby, so do the others.
class KrakenTask final : public Task<KrakenTask> {
 public:
  using Task::Task;
  explicit KrakenTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Shamby's reward for each star die: a reroll, and experience for every artifact.
class EclipseTask final : public Task<EclipseTask> {
 public:
  using Task::Task;
  EclipseTask() = default;
  Routine Execute() override;
};

/// Opens a slot's lock if every die that is no star has landed in one and the same empty column.
class NoScoreTurnQuestTask final : public Task<NoScoreTurnQuestTask> {
 public:
  using Task::Task;
  explicit NoScoreTurnQuestTask(Arg source) : Task({{ArgKey::ModelID, std::move(source)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
