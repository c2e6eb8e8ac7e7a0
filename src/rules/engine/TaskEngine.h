#pragma once

#include <deque>
#include <memory>
#include <span>

#include "rules/core/Trigger.h"
#include "rules/engine/EngineHost.h"
#include "rules/engine/RunningStack.h"
#include "rules/engine/Task.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {

/// The encounter's main loop. It runs queued tasks one at a time, each with the tasks nested in it and the armed
/// effects that fire around them.
class TaskEngine {
 public:
  TaskEngine(EngineHost& host, EncounterModel& model);
  TaskEngine(const TaskEngine&) = delete;
  TaskEngine& operator=(const TaskEngine&) = delete;
  ~TaskEngine();

  /// An engine for a preview, over copies of the model and the running stack, with an empty queue.
  std::unique_ptr<TaskEngine> Clone() const;

  /// Works the queue off from the next frame on, until the encounter ends or a task throws.
  Routine Processor();

  void QueueTask(TaskPtr task) { _taskQueue.push_back(std::move(task)); }
  void QueueTaskList(const TaskList& tasks) { _taskQueue.insert(_taskQueue.end(), tasks.begin(), tasks.end()); }
  template <std::derived_from<ATask> T, class... Arguments>
  void Queue(Arguments&&... arguments) {
    QueueTask(Make<T>(std::forward<Arguments>(arguments)...));
  }
  /// The task in progress stays at the head of the queue until it has finished.
  const std::deque<TaskPtr>& TaskQueue() const { return _taskQueue; }
  bool IsBusy() const { return !_taskQueue.empty(); }
  /// Also outwaits the effects that follow the last task, which run when the queue is already empty.
  WaitInstruction WaitUntilIdle() const {
    return WaitUntil([this] { return !IsBusy() && !_isBetweenTasks; });
  }

  /// Runs a copy of `task` through its trigger points.
  Routine ProcessTask(const TaskPtr& task, bool isSkipView = false);
  Routine ProcessFreshTask(std::unique_ptr<ATask> task, bool isSkipView = false);
  Routine ProcessTaskList(TaskList tasks, bool isSkipView = false);
  template <std::derived_from<ATask> T, class... Arguments>
  Routine Run(Arguments&&... arguments) {
    return ProcessFreshTask(Detail::MakeAs<ATask, T>(std::forward<Arguments>(arguments)...));
  }

  /// Tests the armed effects at a moment, runs those that fire and retires those that end. The testing starts with the
  /// call, so await it at once.
  Routine RunTriggerEffects(Trigger trigger);
  void AddTriggerEffect(TriggerEffect effect);
  void AddTriggerEffect(std::shared_ptr<const TriggerEffect> effect);

  /// Waits `duration` at the encounter's pace. Waits shorter than a frame are free until they add up, and every real
  /// wait makes the next a little shorter, so that a long chain accelerates.
  Routine Wait(float duration);

  /// An effect that sets itself off among its own tasks, this many firings deep, is taken for a chain that feeds
  /// itself for ever: it is held back until its outermost firing has ended, which lets the chain run out. Chains that
  /// end by themselves go a few dozen deep at most.
  static constexpr int DeepestSelfNesting = 1000;

  /// Starts the reckoning of short waits afresh, as a new engine has it.
  void RestartPace() {
    _frameCounter = FreeWaitsPerFrame;
    _frameWaiter = 0;
  }

  /// The next task, whatever it is, is dropped, and until then no effect is tested.
  void SkipNextTask() { _skipNextTask = true; }
  /// From now on this very task is passed over, wherever it is queued or listed.
  void Cancel(TaskPtr task) { _cancelled.push_back(std::move(task)); }
  /// Asks the scoring tasks to cut the queued task in progress short.
  void StopScoreProcess() { _isStopped = true; }
  bool IsStopped() const { return _isStopped; }

  bool IsPreviewMode() const { return _previewModel != nullptr; }
  EngineHost& Host() const { return _host; }
  EncounterModel& Model() const { return _model; }
  RunningStack& Stack() { return _runningStack; }

 private:
  static constexpr int FreeWaitsPerFrame = 30;

  /// An effect whose tasks are running, how many of its firings are running one inside the other, and whether it is
  /// held back.
  struct Nesting {
    const ArmedEffects::Armed* Effect = nullptr;
    int Depth = 0;
    bool IsHeldBack = false;
  };
  /// Counts a firing of an effect for as long as its tasks run.
  class [[nodiscard]] Firing {
   public:
    Firing(TaskEngine& engine, const ArmedEffects::Armed& effect);
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;
    ~Firing();

   private:
    TaskEngine& _engine;
    const ArmedEffects::Armed& _effect;
  };

  TaskEngine(const TaskEngine& source, std::unique_ptr<EncounterModel> model);

  Routine ProcessHeadOfQueue();
  /// `innermost` is the kind of the innermost running task, or null if none runs.
  Routine RunTriggerEffects(Trigger trigger, const Kind* innermost);
  /// The pass, once some armed effect may react.
  Routine PassEffects(Trigger trigger, const Kind* innermost);
  using Retired = std::vector<const ArmedEffects::Armed*>;
  /// Tests the effects from `next` on, up to the first that fires with tasks to run at once, and returns where it
  /// stopped: the end if none did.
  std::size_t TestEffects(const ArmedEffects::Frozen& list, std::span<const ArmedEffects::Watch> watches,
                          std::size_t next, Retired& retired);
  /// Runs the tasks of the effect at `running`, and goes on with the pass from there.
  Routine RunEffects(std::shared_ptr<const ArmedEffects::Frozen> snapshot, std::span<const ArmedEffects::Watch> watches,
                     std::size_t running, Retired retired);
  void RetireEffects(const Retired& retired);
  Nesting* FindNesting(const ArmedEffects::Armed& effect);
  bool IsHeldBack(const ArmedEffects::Armed& effect);
  /// Whether the effect is now as deep inside itself as it may go, in which case it is held back from here on.
  bool HoldsBackIfTooDeep(const ArmedEffects::Armed& effect);
  Routine WaitAndQuicken(float seconds);
  Routine WaitForEndOfFrame();

  EngineHost& _host;
  std::unique_ptr<EncounterModel> _previewModel;
  EncounterModel& _model;
  RunningStack _runningStack;
  std::deque<TaskPtr> _taskQueue;
  TaskList _cancelled;
  // Seldom more than a few effects are running at once.
  std::vector<Nesting> _nesting;
  bool _isBetweenTasks = false;
  bool _skipNextTask = false;
  bool _isStopped = false;
  int _frameCounter = FreeWaitsPerFrame;
  float _frameWaiter = 0;
};

}  // namespace Trovane
