#include "base/Strand.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Pool.h"

namespace Trovane {
namespace {

using Clock = std::chrono::steady_clock;

/// Reading the wall clock costs more than a step, so the slice is checked only this often.
constexpr long StepsPerSliceCheck = 256;
/// Room for the chain of a task that runs a few nested tasks, so that it seldom grows.
constexpr std::size_t UsualChainLength = 16;

/// Lets go of what a wait holds. Cheaper than assigning a fresh one, which builds a whole instruction and moves it in.
void Forget(WaitInstruction& wait) {
  wait.For = WaitInstruction::Kind::NextFrame;
  wait.Seconds = 0;
  wait.IsOver = nullptr;
  wait.Awaited.reset();
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return TakeBlock(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { GiveBlock(frame, size); }

void Routine::promise_type::unhandled_exception() const { Owner->Fail(std::current_exception()); }

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame finished) const noexcept {
  return finished.promise().Owner->Leave(finished);
}

std::coroutine_handle<> Routine::await_suspend(Frame parent) { return parent.promise().Owner->Enter(*this); }

void Routine::RethrowFailure() const { std::rethrow_exception(std::exchange(*_failure, nullptr)); }

bool WaitInstruction::IsMet() const {
  if (For == Kind::RoutineEnd) return Awaited == nullptr || !Awaited->IsRunning();
  return For == Kind::Condition && IsOver();
}

void WaitInstruction::await_suspend(Routine::Frame waiter) { waiter.promise().Owner->Await(std::move(*this)); }

Strand::Strand(const Scheduler& scheduler, Routine routine, RunPolicy policy)
    : _scheduler(scheduler), _policy(std::move(policy)) {
  _frames.reserve(UsualChainLength);
  if (routine._frame) Push(routine);
}

void Strand::Resume() {
  _sliceEnd.reset();
  if (_policy.IsSliced && _scheduler.WorkSlice.has_value()) _sliceEnd = Clock::now() + *_scheduler.WorkSlice;

  _isWaiting = false;
  Forget(_wait);
  _isResuming = true;
  // Each frame hands over to the next itself, so this runs once, unless a frame pauses the strand.
  while (IsRunning() && !_isWaiting) StepInto(_frames.back()).resume();
  _isResuming = false;

  if (_isStopped) TearDown();
  if (_frames.empty() && _failure) Abort(std::exchange(_failure, nullptr));
}

// Most steps only count. The rest, and so the wall clock, are seen to out of the way.
std::coroutine_handle<> Strand::StepInto(Routine::Frame frame) {
  const bool mayPause = _sliceEnd.has_value() && _steps % StepsPerSliceCheck == StepsPerSliceCheck - 1;
  if (_isStopped || ++_steps > _policy.StepLimit || mayPause) return StepOrPause(frame);
  return frame;
}

std::coroutine_handle<> Strand::StepOrPause(Routine::Frame frame) {
  if (_isStopped) return std::noop_coroutine();
  if (_steps > _policy.StepLimit) {
    Abort(std::make_exception_ptr(std::runtime_error(_policy.DescribeEndlessLoop())));
    return std::noop_coroutine();
  }
  if (_sliceEnd && Clock::now() > *_sliceEnd) {
    // The next frame and not the end of this one: a frame ends before it is drawn, so work that went on there would
    // keep the screen from changing until it was done.
    Await(NextFrame());
    return std::noop_coroutine();
  }
  return frame;
}

std::coroutine_handle<> Strand::Enter(Routine& child) {
  const Routine::Frame frame = child._frame;
  Push(child);
  return StepInto(frame);
}

std::coroutine_handle<> Strand::Leave(Routine::Frame finished) noexcept {
  // The frame is suspended at its very end, where it may destroy itself: nothing of it is touched after this.
  _frames.pop_back();
  finished.destroy();
  if (_frames.empty()) return std::noop_coroutine();
  return StepInto(_frames.back());
}

void Strand::Stop() {
  _isStopped = true;
  if (!_isResuming) TearDown();
}

bool Strand::IsConditionMet() {
  try {
    return _wait.IsMet();
  } catch (...) {
    Abort(std::current_exception());
    return false;
  }
}

void Strand::Push(Routine& child) {
  _frames.push_back(child._frame);
  std::exchange(child._frame, nullptr).promise().Owner = this;
  child._failure = &_failure;
}

// Most waits are for a frame or a time, and hold no condition and no handle: those two are only moved when they are
// there, which costs less than moving the whole instruction.
void Strand::Await(WaitInstruction&& wait) {
  _dueTime = wait.Seconds + (wait.For == WaitInstruction::Kind::RealTime ? _scheduler.RealTime() : _scheduler.Time());
  _wait.For = wait.For;
  _wait.Seconds = wait.Seconds;
  if (wait.IsOver) {
    _wait.IsOver = std::move(wait.IsOver);
  } else {
    _wait.IsOver = nullptr;
  }
  if (wait.Awaited) {
    _wait.Awaited = std::move(wait.Awaited);
  } else {
    _wait.Awaited.reset();
  }
  _isWaiting = true;
}

void Strand::Fail(std::exception_ptr failure) {
  if (!_policy.ForgivesErrors) _failure = std::move(failure);
}

void Strand::TearDown() {
  Forget(_wait);
  // A frame's destructors may stop this strand again, so the chain is taken out first.
  for (auto frames = std::exchange(_frames, {}); !frames.empty(); frames.pop_back()) frames.back().destroy();
}

void Strand::Abort(const std::exception_ptr& failure) {
  _hasFailed = true;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  } catch (...) {
    Log::Error("A routine ended with an unknown error");
  }
  Stop();
}

}  // namespace Trovane
