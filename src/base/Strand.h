#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

#include "base/Pool.h"
#include "base/Routine.h"
#include "base/Scheduler.h"

namespace Trovane {

/// A started routine with the chain of routines that it is waiting on. The chain is a list on the heap. A routine that
/// awaits another, or ends, hands over to the next frame by a tail call (a coroutine's symmetric transfer), and the
/// chain is torn down in a loop, so nesting of any depth uses no native stack. Only the scheduler deals in strands.
class Strand {
 public:
  Strand(const Scheduler& scheduler, Routine routine, RunPolicy policy);
  Strand(const Strand&) = delete;
  Strand& operator=(const Strand&) = delete;
  ~Strand() { TearDown(); }

  /// Runs the innermost routines until one waits or the outermost ends.
  void Resume();
  /// Ends the chain: at once, or at its next `co_await` if it is the one running.
  void Stop();

  bool IsRunning() const { return !_frames.empty() && !_isStopped; }
  bool HasFailed() const { return _hasFailed; }
  bool WaitsForEndOfFrame() const { return _wait.For == WaitInstruction::Kind::EndOfFrame; }
  bool WaitsForCondition() const {
    return _wait.For == WaitInstruction::Kind::Condition || _wait.For == WaitInstruction::Kind::RoutineEnd;
  }
  /// A condition that throws ends the strand.
  bool IsConditionMet();
  /// Real seconds until the timer that it waits for is due: negative once overdue, 0 when it waits for no timer.
  /// Inline, since every frame asks every strand.
  double TimeLeft() const {
    if (_wait.For == WaitInstruction::Kind::RealTime) return _dueTime - _scheduler.RealTime();
    if (_wait.For != WaitInstruction::Kind::GameTime) return 0;

    const double left = _dueTime - _scheduler.Time();
    if (_scheduler.TimeScale() > 0) return left / _scheduler.TimeScale();
    return left > 0 ? std::numeric_limits<double>::infinity() : 0;
  }

  /// Takes `child` into the chain and gives the frame to run next: the child, or one that does nothing if the strand
  /// stops or pauses.
  std::coroutine_handle<> Enter(Routine& child);
  /// Lets go of the innermost frame, which has ended, and tells which frame runs next.
  std::coroutine_handle<> Leave(Routine::Frame finished) noexcept;
  void Await(WaitInstruction&& wait);
  void Fail(std::exception_ptr failure);

 private:
  void Push(Routine& child);
  /// `frame` if the strand may go on into it; else a frame that does nothing, and the strand stops or pauses.
  std::coroutine_handle<> StepInto(Routine::Frame frame);
  std::coroutine_handle<> StepOrPause(Routine::Frame frame);
  void TearDown();
  void Abort(const std::exception_ptr& failure);

  const Scheduler& _scheduler;
  RunPolicy _policy;
  std::vector<Routine::Frame, PoolAllocator<Routine::Frame>> _frames;
  WaitInstruction _wait;
  double _dueTime = 0;
  std::exception_ptr _failure;
  long _steps = 0;
  /// When a sliced strand pauses for the next frame, if it is sliced now.
  std::optional<std::chrono::steady_clock::time_point> _sliceEnd;
  bool _isWaiting = false;
  bool _isResuming = false;
  bool _isStopped = false;
  bool _hasFailed = false;
};

}  // namespace Trovane
