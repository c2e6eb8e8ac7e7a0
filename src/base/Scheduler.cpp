#include "base/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "base/Pool.h"
#include "base/Strand.h"

namespace Trovane {
namespace {

/// Sums of frame times are inexact; a timer this close to its time is due.
constexpr double TimerTolerance = 1e-9;
/// Up to this many due timers are sorted by insertion.
constexpr std::size_t FewDue = 8;

Routine CallAfter(double seconds, std::function<void()> action) {
  co_await WaitForSeconds(seconds);
  action();
}

}  // namespace

bool RoutineHandle::IsRunning() const { return _strand && _strand->IsRunning(); }

bool RoutineHandle::HasFailed() const { return _strand && _strand->HasFailed(); }

void RoutineHandle::Stop() const {
  // The copy matters: this handle may live in a frame that the stop destroys.
  if (const auto strand = _strand) strand->Stop();
}

Scheduler::~Scheduler() {
  for (const auto& strand : std::exchange(_strands, {})) strand->Stop();
}

void Scheduler::BeginFrame(double realSeconds) {
  ++_frameCount;
  _realTime += realSeconds;
  _time += realSeconds * _timeScale;
  _realDeltaTime = static_cast<float>(realSeconds);
  _deltaTime = _realDeltaTime * _timeScale;

  std::erase_if(_strands, [](const auto& strand) { return !strand->IsRunning(); });
  // The list is kept for the next frame, unless a routine runs a frame of its own meanwhile.
  auto due = std::exchange(_dueTimers, {});
  due.clear();
  for (std::size_t index = 0; index < _strands.size(); ++index) {
    const Strand& strand = *_strands[index];
    if (strand.WaitsForEndOfFrame()) continue;
    if (const double left = strand.TimeLeft(); left <= TimerTolerance) due.emplace_back(std::min(left, 0.0), index);
  }
  // Seldom more than a few are due at once, and for those a plain insertion sort costs less than the general one.
  if (due.size() > FewDue) {
    std::ranges::sort(due);
  } else {
    for (std::size_t sorted = 1; sorted < due.size(); ++sorted) {
      for (std::size_t at = sorted; at > 0 && due[at] < due[at - 1]; --at) std::swap(due[at], due[at - 1]);
    }
  }

  for (const auto& [left, index] : due) {
    Strand& strand = *_strands[index];
    if (strand.IsRunning() && (!strand.WaitsForCondition() || strand.IsConditionMet())) strand.Resume();
  }
  _dueTimers = std::move(due);
}

void Scheduler::EndFrame() {
  // Most frames have no strand that waits for their end, and those need no list.
  if (std::ranges::none_of(_strands, [](const auto& strand) { return strand->WaitsForEndOfFrame(); })) return;

  auto due = std::exchange(_dueAtEndOfFrame, {});
  due.clear();
  for (const auto& strand : _strands) {
    if (strand->WaitsForEndOfFrame()) due.push_back(strand.get());
  }
  for (Strand* strand : due) {
    if (strand->IsRunning()) strand->Resume();
  }
  _dueAtEndOfFrame = std::move(due);
}

void Scheduler::RunFrame(double realSeconds) {
  BeginFrame(realSeconds);
  EndFrame();
}

bool Scheduler::RunUntilNextEvent() {
  double soonest = std::numeric_limits<double>::infinity();
  for (std::size_t index = 0; index < _strands.size() && soonest > 0; ++index) {
    Strand& strand = *_strands[index];
    if (strand.IsRunning() && (!strand.WaitsForCondition() || strand.IsConditionMet())) {
      soonest = std::min(soonest, strand.TimeLeft());
    }
  }
  if (std::isinf(soonest)) return false;
  RunFrame(std::max(soonest, VirtualFrameTime));
  return true;
}

RoutineHandle Scheduler::Start(Routine routine, RunPolicy policy, std::vector<RoutineHandle>& owned) {
  // Every queued task starts two strands, so they come from the pool.
  auto strand = std::allocate_shared<Strand>(PoolAllocator<Strand>(), *this, std::move(routine), std::move(policy));
  _strands.push_back(strand);
  owned.emplace_back(strand);  // Before the first step, which may already stop its owner.
  strand->Resume();
  return RoutineHandle(std::move(strand));
}

// Finished routines are let go whenever the list has doubled, so that a start costs the same however many are kept.
RoutineHandle RoutineScope::Start(Routine routine, RunPolicy policy) {
  if (_started.size() >= _pruneAt) {
    std::erase_if(_started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    _pruneAt = std::max(FirstPruning, 2 * _started.size());
  }
  return _scheduler.Start(std::move(routine), std::move(policy), _started);
}

RoutineHandle RoutineScope::After(double seconds, std::function<void()> action) {
  return Start(CallAfter(seconds, std::move(action)));
}

void RoutineScope::StopAll() {
  for (const RoutineHandle& handle : std::exchange(_started, {})) handle.Stop();
}

}  // namespace Trovane
