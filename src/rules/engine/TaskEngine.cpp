#include "rules/engine/TaskEngine.h"

#include "base/Log.h"
#include "rules/core/EncounterModel.h"
#include "rules/engine/EnumeratorRunner.h"
#include "rules/engine/TaskEngineLogger.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {
namespace {

/// The faster the pace already is, the less a wait adds to it.
float Acceleration(float speedUp) {
  if (speedUp <= 0.1F) return 0.995F;
  if (speedUp <= 0.5F) return 0.99F;
  return speedUp <= 0.75F ? 0.985F : 0.98F;
}

}  // namespace

// An engine always starts with an empty queue: nothing makes one with tasks already in it.
TaskEngine::TaskEngine(EngineHost& host, EncounterModel& model) : _host(host), _model(model) {
  TaskEngineLogger::ClearLogHistory();
}

// A preview passes over the tasks that the encounter passes over. No rule of the game cancels a task, so a save, which
// is of the model and not of the engine, has no such marks to keep.
TaskEngine::TaskEngine(const TaskEngine& source, std::unique_ptr<EncounterModel> model)
    : _host(source._host),
      _previewModel(std::move(model)),
      _model(*_previewModel),
      _runningStack(source._runningStack),
      _cancelled(source._cancelled) {}

TaskEngine::~TaskEngine() = default;

std::unique_ptr<TaskEngine> TaskEngine::Clone() const {
  return std::unique_ptr<TaskEngine>(new TaskEngine(*this, std::make_unique<EncounterModel>(_model)));
}

Routine TaskEngine::Processor() {
  while (!_host.EncounterEnded) {
    // The queue is looked at once a frame, from the next one on: a task queued now, or one that follows another,
    // starts at the earliest on the frame after.
    co_await NextFrame();
    co_await WaitUntil([this] { return IsBusy(); });
    if (_host.EncounterEnded) break;

    _host.StartWaitForInfinite();
    // A runner of its own for each queued task: a runner keeps nothing between tasks, as its slice of work starts
    // afresh whenever it is resumed, so one kept for the engine's life would run the same.
    const RoutineHandle process = RunEnumeratorProcess(*this, ProcessHeadOfQueue());
    co_await process;
    if (process.HasFailed()) {
      // An endless loop fails the process as an error does, and shows the same tip: either way the engine is stopped
      // for good, and the player is told so rather than left before a board that no longer answers.
      // The engine runs nothing more in this scene, so it offers no stop button half a minute later either.
      _host.StopWaitForInfinite();
      _host.OnEngineCrashed();
      break;
    }
    if (!IsBusy() && !_host.EncounterEnded) _host.OnQueueEmptied();
    _host.StopWaitForInfinite();
    _isStopped = false;
  }
}

// Nothing takes tasks back out of the queue, so there is no operation for it: a task is cancelled instead.
Routine TaskEngine::ProcessHeadOfQueue() {
  co_await ProcessTask(_taskQueue.front());
  _taskQueue.pop_front();
  _isBetweenTasks = true;
  co_await RunTriggerEffects(Trigger::BetweenSeperateTasks);
  _isBetweenTasks = false;
}

Routine TaskEngine::ProcessTask(const TaskPtr& task, bool isSkipView) {
  if (std::ranges::find(_cancelled, task) != _cancelled.end()) return {};
  return ProcessFreshTask(task->DeepClone(), isSkipView);
}

Routine TaskEngine::ProcessFreshTask(std::unique_ptr<ATask> task, bool isSkipView) {
  const auto running = _runningStack.Push(*task);
  const bool isEffectable = task->IsTriggerEffectable();

  // At each of these points the task is again the innermost on the stack, as whatever it ran has ended.
  const Kind* kind = &task->GetKind();

  if (isEffectable) co_await RunTriggerEffects(Trigger::PreSkipTask, kind);
  if (std::exchange(_skipNextTask, false)) co_return;
  if (isEffectable) co_await RunTriggerEffects(Trigger::PreInit, kind);
  task->Initialize(*this, isSkipView);
  if (isEffectable) co_await RunTriggerEffects(Trigger::PreTask, kind);
  co_await task->Execute();
  if (isEffectable) co_await RunTriggerEffects(Trigger::PostTask, kind);
}

// The walk has a copy of the list of its own, so a change to the list meanwhile can neither reach it nor need an error.
Routine TaskEngine::ProcessTaskList(TaskList tasks, bool isSkipView) {
  for (const TaskPtr& task : tasks) co_await ProcessTask(task, isSkipView);
}

Routine TaskEngine::RunTriggerEffects(Trigger trigger) {
  const ATask* task = _runningStack.TryGetTop();
  return RunTriggerEffects(trigger, task != nullptr ? &task->GetKind() : nullptr);
}

// Most moments concern no armed effect, and this test is kept small enough to be made in place.
Routine TaskEngine::RunTriggerEffects(Trigger trigger, const Kind* innermost) {
  return _model.ActiveTriggerEffects.AnyMayReact(trigger, innermost) ? PassEffects(trigger, innermost) : Routine();
}

// Most passes run no tasks at once, and are made without a routine: one is only made for the effect that runs tasks,
// and goes on with the rest of the pass.
Routine TaskEngine::PassEffects(Trigger trigger, const Kind* innermost) {
  const ArmedEffects& armed = _model.ActiveTriggerEffects;
  const ArmedEffects::Frozen& list = armed.Current();
  const auto watches = list.Concerned(trigger, innermost);
  Retired retired;
  const std::size_t running = TestEffects(list, watches, 0, retired);
  if (running == watches.size()) {
    RetireEffects(retired);
    return {};
  }
  return RunEffects(armed.Snapshot(), watches, running, std::move(retired));
}

// The pass walks a snapshot, and in it only the effects that watch this moment and this kind of task: an effect armed
// during it waits for the next, and one that a nested pass has retired still gets its turn in this one.
std::size_t TaskEngine::TestEffects(const ArmedEffects::Frozen& list, std::span<const ArmedEffects::Watch> watches,
                                    std::size_t next, Retired& retired) {
  ArmedEffects& effects = _model.ActiveTriggerEffects;
  for (; next < watches.size(); ++next) {
    const ArmedEffects::Watch& watch = watches[next];
    const std::shared_ptr<const ArmedEffects::Armed>& armed = list.All()[watch.Place];
    if (_skipNextTask || effects.HasFired(*armed)) continue;
    const TriggerEffect& effect = *armed->Effect;
    if (effect.IsSkipPreview && IsPreviewMode()) continue;

    const auto testing = _runningStack.PushTriggerEffect();
    if (!IsHeldBack(*armed) && watch.StartHolds(*this) && !HoldsBackIfTooDeep(*armed)) {
      if (effect.IsSelfRemoving) {
        retired.push_back(armed.get());
        effects.MarkFired(armed);
      }
      if (!effect.IsQueued) return next;
      QueueTaskList(effect.TaskList);
    }
    if (watch.EndHolds(*this)) retired.push_back(armed.get());
  }
  return next;
}

// Nothing happens between the test of the running effect and this routine, so the effect is marked afresh for its
// tasks and its end test. The snapshot keeps the effects, so their lists are walked where they stand.
Routine TaskEngine::RunEffects(std::shared_ptr<const ArmedEffects::Frozen> snapshot,
                               std::span<const ArmedEffects::Watch> watches, std::size_t running, Retired retired) {
  for (; running < watches.size(); running = TestEffects(*snapshot, watches, running + 1, retired)) {
    const ArmedEffects::Watch& watch = watches[running];
    const ArmedEffects::Armed& armed = *snapshot->All()[watch.Place];
    const auto testing = _runningStack.PushTriggerEffect();
    const Firing firing(*this, armed);
    for (const TaskPtr& task : armed.Effect->TaskList) co_await ProcessTask(task);
    if (watch.EndHolds(*this)) retired.push_back(&armed);
  }
  RetireEffects(retired);
}

void TaskEngine::RetireEffects(const Retired& retired) {
  for (const auto* armed : retired) _model.ActiveTriggerEffects.Remove(*armed);
}

TaskEngine::Nesting* TaskEngine::FindNesting(const ArmedEffects::Armed& effect) {
  const auto found = std::ranges::find(_nesting, &effect, &Nesting::Effect);
  return found != _nesting.end() ? &*found : nullptr;
}

bool TaskEngine::IsHeldBack(const ArmedEffects::Armed& effect) {
  if (_nesting.empty()) return false;
  const Nesting* nesting = FindNesting(effect);
  return nesting != nullptr && nesting->IsHeldBack;
}

// Some cards feed each other for ever as they are written: Universe follows the card in the first slot at the cost of
// a budge, and Sunflower Dial there gives that budge back for every chrono that the card it picked gains. Past this
// depth such a chain is ended where it stands; every chain that ends by itself before it plays as written.
bool TaskEngine::HoldsBackIfTooDeep(const ArmedEffects::Armed& effect) {
  if (_nesting.empty()) return false;
  Nesting* nesting = FindNesting(effect);
  if (nesting == nullptr || nesting->Depth < DeepestSelfNesting) return false;
  if (!std::exchange(nesting->IsHeldBack, true)) {
    Log::Info("An effect has set itself off {} times over, and is held back until the chain has run out",
              DeepestSelfNesting);
  }
  return true;
}

TaskEngine::Firing::Firing(TaskEngine& engine, const ArmedEffects::Armed& effect) : _engine(engine), _effect(effect) {
  if (Nesting* nesting = engine.FindNesting(effect)) {
    ++nesting->Depth;
  } else {
    engine._nesting.push_back({.Effect = &effect, .Depth = 1});
  }
}

TaskEngine::Firing::~Firing() {
  Nesting* nesting = _engine.FindNesting(_effect);
  if (--nesting->Depth == 0) _engine._nesting.erase(_engine._nesting.begin() + (nesting - _engine._nesting.data()));
}

void TaskEngine::AddTriggerEffect(TriggerEffect effect) { _model.ActiveTriggerEffects.Add(std::move(effect)); }

void TaskEngine::AddTriggerEffect(std::shared_ptr<const TriggerEffect> effect) {
  _model.ActiveTriggerEffects.Add(std::move(effect));
}

// Most waits are free, so the reckoning is a plain call, and only a wait that really waits makes a routine. Every
// caller awaits the result at once, so the reckoning happens when it would in a routine.
Routine TaskEngine::Wait(float duration) {
  const float seconds = duration * _host.SpeedUp;
  _frameWaiter += seconds;

  if (_frameWaiter > _host.Routines().Clock().DeltaTime()) return WaitAndQuicken(seconds);
  if (_frameCounter > 0) {
    --_frameCounter;
    return {};
  }
  return WaitForEndOfFrame();
}

// The pace is the encounter's, so a preview, which only shows what might be, leaves it as it was.
Routine TaskEngine::WaitAndQuicken(float seconds) {
  co_await WaitForSeconds(seconds);
  _frameWaiter = 0;
  if (!IsPreviewMode()) _host.SpeedUp *= Acceleration(_host.SpeedUp);
}

Routine TaskEngine::WaitForEndOfFrame() {
  co_await EndOfFrame();
  _frameCounter = FreeWaitsPerFrame;
}

}  // namespace Trovane
