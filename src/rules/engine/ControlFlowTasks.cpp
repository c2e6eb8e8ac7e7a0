/*
 * Steers other tasks: some of these run lists by condition, count or queue, others change a
 * running task's arguments or have the engine queue, skip, cancel or arm something. Operands are
 * mostly stored under argument keys by the constructors and read back in Execute. Tasks that run a
 * list wait for it, while those that only instruct the engine finish at once.
 */
#include "rules/engine/ControlFlowTasks.h"

#include "rules/engine/OperationRunner.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

ConditionalTask::ConditionalTask(const ConditionPtr& condition, TaskList ifTasks, TaskList elseTasks,
                                 bool isSkipPreview)
    : Task({{ArgKey::Condition, condition},
            {ArgKey::IfTaskList, std::move(ifTasks)},
            {ArgKey::ElseTaskList, std::move(elseTasks)}}),
      _isSkipPreview(isSkipPreview) {}

Routine ConditionalTask::Execute() {
  // Leaves before the condition is read, so a skipped preview neither evaluates it nor runs the
  // else list.
  if (_isSkipPreview && Engine().IsPreviewMode()) return {};
  return Run(GetArg<TaskList>(GetArg<bool>(ArgKey::Condition) ? ArgKey::IfTaskList : ArgKey::ElseTaskList));
}

LoopTask::LoopTask(TaskList tasks, Arg loopAmount)
    : Task({{ArgKey::TaskList, std::move(tasks)}, {ArgKey::Value, std::move(loopAmount)}}) {}

Routine LoopTask::Execute() {
  // Zero or a negative number runs nothing. The list is fetched again for each pass.
  for (int left = GetArg<int>(ArgKey::Value); left > 0; --left) co_await Run(GetArg<TaskList>(ArgKey::TaskList));
}

ModTask::ModTask(ArgKey key, Operation operation, Arg value, Arg taskToModify)
    : Task({{ArgKey::ArgKey, key},
            {ArgKey::Operation, operation},
            {ArgKey::Value, std::move(value)},
            {ArgKey::TaskToModify, std::move(taskToModify)}}) {}

Routine ModTask::Execute() {
  const auto given = TryGetArg<ATask*>(ArgKey::TaskToModify);
  ATask& target = given ? **given : Engine().Stack().GetTop(1);
  const auto key = GetArg<ArgKey>(ArgKey::ArgKey);
  const auto operation = GetArg<Operation>(ArgKey::Operation);
  // Affects only later reads of the argument: a LoopTask already under way has copied its count
  // and keeps to it.
  target.SetArg(key, OperationRunner::DoOperation(target.GetArg(key), GetArg(ArgKey::Value), operation));
  co_return;
}

TaskQueueTask::TaskQueueTask(TaskList tasksToQueue) : Task({{ArgKey::TasksToQueue, std::move(tasksToQueue)}}) {}

Routine TaskQueueTask::Execute() {
  TasksToPerform = GetArg<TaskList>(ArgKey::TasksToQueue);
  // A nested task finds another at the bottom of the stack and hands over a clone. When the
  // outermost comes to that clone, it is nested still, but the flag sends it on to run its list.
  if (auto* outermost = Engine().Stack().TryGetBottom<TaskQueueTask>(); outermost != this && !_isAddedToQueue) {
    // Set before cloning, so that the clone carries it; otherwise the clone would queue itself
    // again without end.
    _isAddedToQueue = true;
    // Appending may move the elements of a list that the outermost is working through, so its loop
    // goes by index and rereads the size.
    outermost->TasksToPerform.emplace_back(DeepClone());
    co_return;
  }
  // The list can grow while it is worked off.
  for (std::size_t next = 0; next < TasksToPerform.size(); ++next) co_await Engine().ProcessTask(TasksToPerform[next]);
}

// An operand can hold a list of tasks but not a single waiting one, hence the list of one.
QueueTaskTask::QueueTaskTask(TaskPtr task) : Task({{ArgKey::Task, TaskList{std::move(task)}}}) {}

Routine QueueTaskTask::Execute() {
  // Nothing is queued while a preview is shown.
  if (!IsPreviewModeView()) Engine().QueueTaskList(GetArg<TaskList>(ArgKey::Task));
  co_return;
}

Routine SkipNextTask::Execute() {
  Engine().SkipNextTask();
  co_return;
}

CancelTask::CancelTask(TaskPtr task) : Task({{ArgKey::TaskToModify, TaskList{std::move(task)}}}) {}

Routine CancelTask::Execute() {
  for (const TaskPtr& task : GetArg<TaskList>(ArgKey::TaskToModify)) Engine().Cancel(task);
  co_return;
}

AddTriggerEffectTask::AddTriggerEffectTask(TriggerEffect effect)
    : _effect(std::make_shared<const TriggerEffect>(std::move(effect))) {}

AddTriggerEffectTask::AddTriggerEffectTask(std::shared_ptr<const TriggerEffect> effect) : _effect(std::move(effect)) {}

Routine AddTriggerEffectTask::Execute() {
  Engine().AddTriggerEffect(_effect);
  co_return;
}

AddTriggerEffectListTask::AddTriggerEffectListTask(SharedList<TriggerEffect> effects) : _effects(std::move(effects)) {}

Routine AddTriggerEffectListTask::Execute() {
  // Each effect is armed by a task of its own, awaited before the next, so they are armed in list
  // order.
  for (std::size_t index = 0; index < _effects.size(); ++index)
    co_await Run<AddTriggerEffectTask>(_effects.Share(index));
}

Routine PlaySoundTask::Execute() {
  Sound().PlaySound(_soundName);
  co_return;
}

Routine EmptyTask::Execute() { return {}; }

}  // namespace Trovane
