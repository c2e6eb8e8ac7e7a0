#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Builds a cell; that it may be built is up to the caller. With a random start it appears after a short delay.
class BuildTileTask final : public Task<BuildTileTask> {
 public:
  using Task::Task;
  explicit BuildTileTask(Arg coord, bool withRandomStart = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_withRandomStart); }

 private:
  bool _withRandomStart = false;
};

/// With no cell left to build it raises `OverflowGrid`.
class BuildRandomTileTask final : public Task<BuildRandomTileTask> {
 public:
  using Task::Task;
  BuildRandomTileTask() = default;
  Routine Execute() override;
};

/// A strike takes the first of these from a cell: its cloud, its invader's shield, its invader.
class StrikeTileEffectTask final : public Task<StrikeTileEffectTask> {
 public:
  using Task::Task;
  explicit StrikeTileEffectTask(Arg coord);
  Routine Execute() override;
};

/// Garu strikes the bottom cell under his die, and rolls again.
class ArtilleryStrikeTask final : public Task<ArtilleryStrikeTask> {
 public:
  using Task::Task;
  ArtilleryStrikeTask() = default;
  Routine Execute() override;
};

class RemoveCloudTask final : public Task<RemoveCloudTask> {
 public:
  using Task::Task;
  explicit RemoveCloudTask(Arg coord);
  Routine Execute() override;
};

/// Clouds a cell and its four neighbours.
class AirshipCloudsTask final : public Task<AirshipCloudsTask> {
 public:
  using Task::Task;
  explicit AirshipCloudsTask(Arg coord);
  Routine Execute() override;
};

}  // namespace Trovane
