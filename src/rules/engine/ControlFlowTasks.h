#pragma once

#include "rules/core/Operation.h"
#include "rules/core/SoundName.h"
#include "rules/engine/Task.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {

/// Runs one of two lists. The condition is tested once, with this task as the innermost.
class ConditionalTask final : public Task<ConditionalTask> {
 public:
  using Task::Task;
  ConditionalTask(const ConditionPtr& condition, TaskList ifTasks, TaskList elseTasks = {}, bool isSkipPreview = false);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_isSkipPreview); }

 private:
  bool _isSkipPreview = false;
};

/// Runs a list a number of times. The number is fixed before the first pass.
class LoopTask final : public Task<LoopTask> {
 public:
  using Task::Task;
  LoopTask(TaskList tasks, Arg loopAmount);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Changes an argument of a running task: the one given, or else the one just outside this.
class ModTask final : public Task<ModTask> {
 public:
  using Task::Task;
  ModTask(ArgKey key, Operation operation, Arg value, Arg taskToModify = {});
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Runs a list, unless it is inside another of its kind: then it waits behind all that the outermost has to do.
class TaskQueueTask final : public Task<TaskQueueTask> {
 public:
  using Task::Task;
  explicit TaskQueueTask(TaskList tasksToQueue);
  Routine Execute() override;
  auto Fields() { return std::tie(TasksToPerform, _isAddedToQueue); }

  TaskList TasksToPerform;

 private:
  bool _isAddedToQueue = false;
};

/// Puts a task at the end of the engine's queue.
class QueueTaskTask final : public Task<QueueTaskTask> {
 public:
  using Task::Task;
  explicit QueueTaskTask(TaskPtr task);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Has the engine drop the next task that it comes to.
class SkipNextTask final : public Task<SkipNextTask> {
 public:
  using Task::Task;
  SkipNextTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Has the engine pass over a task that is still waiting in its queue or in a list.
class CancelTask final : public Task<CancelTask> {
 public:
  using Task::Task;
  explicit CancelTask(TaskPtr task);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

class AddTriggerEffectTask final : public Task<AddTriggerEffectTask> {
 public:
  using Task::Task;
  explicit AddTriggerEffectTask(TriggerEffect effect);
  /// Arms the effect itself, which never changes, so the task and its running copies need not copy it.
  explicit AddTriggerEffectTask(std::shared_ptr<const TriggerEffect> effect);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_effect); }

 private:
  std::shared_ptr<const TriggerEffect> _effect;
};

class AddTriggerEffectListTask final : public Task<AddTriggerEffectListTask> {
 public:
  using Task::Task;
  explicit AddTriggerEffectListTask(SharedList<TriggerEffect> effects);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_effects); }

 private:
  SharedList<TriggerEffect> _effects;
};

class PlaySoundTask final : public Task<PlaySoundTask> {
 public:
  using Task::Task;
  explicit PlaySoundTask(SoundName sound) : _soundName(sound) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_soundName); }

 private:
  SoundName _soundName{};
};

class EmptyTask final : public Task<EmptyTask> {
 public:
  using Task::Task;
  EmptyTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

}  // namespace Trovane
