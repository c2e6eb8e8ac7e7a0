#pragma once

#include <utility>
#include <vector>

#include "support/EffectFixture.h"

namespace Trovane {

/// Records its argument for a test to read. No effect sees it.
class RecordTask final : public Task<RecordTask> {
 public:
  using Task::Task;
  explicit RecordTask(Arg record) : Task({{ArgKey::Value, std::move(record)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override {
    Records.push_back(GetArg(ArgKey::Value));
    return {};
  }

  static inline std::vector<Arg> Records;
};

/// For effects that work through other tasks: it records which tasks they run, and on what.
class WatchingFixture : public EffectFixture {
 protected:
  WatchingFixture() { RecordTask::Records.clear(); }

  EntityModel& Place(Coord cell, EntityName name = EntityName::Migo, int attack = 10) {
    return Stand(name, cell, {.BaseValue = attack});
  }

  /// Each time that its effect runs, it records its name.
  ArtifactModel& HoldWatched(int position, ArtifactName name, float value = 1) {
    return Hold(name, position, {.BaseValue = value, .TaskList = {Make<RecordTask>(name)}});
  }

  /// From now on, records an argument of every `T` that runs.
  template <class T>
  void Watch(ArgKey key) {
    When(Trigger::PreTask, Make<RecordTask>(NearestArg<T>(key)), IsRunning<T>());
  }

  /// What has been recorded since the last call.
  template <class T>
  static std::vector<T> TakeRecords() {
    std::vector<T> records;
    for (const Arg& record : std::exchange(RecordTask::Records, {})) records.push_back(record.As<T>().value());
    return records;
  }
};

}  // namespace Trovane
