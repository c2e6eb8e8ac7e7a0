#pragma once

#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "support/LogCapture.h"

namespace Trovane {

/// An encounter on the virtual clock that has not begun: an empty board, and an engine waiting for tasks.
class EncounterFixture : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

  EncounterModel& Model() { return Encounter.Model(); }
  TaskEngine& Engine() { return Encounter.Engine(); }

  /// Lets time pass until the game waits for the player.
  void Settle() {
    for (int frames = 0; Clock.RunUntilNextEvent(); ++frames) ASSERT_LT(frames, 1'000'000) << "It never settles";
  }

  void Run(const TaskList& tasks) {
    Engine().QueueTaskList(tasks);
    Settle();
  }

  template <class T, class... Arguments>
  void Run(Arguments&&... arguments) {
    Run({Make<T>(std::forward<Arguments>(arguments)...)});
  }

  LogCapture Logged;
  Scheduler Clock;
  EncounterController Encounter{Clock, FreshModel()};

 private:
  static EncounterModel FreshModel() {
    DataManager::Reset();
    return {};
  }
};

}  // namespace Trovane
