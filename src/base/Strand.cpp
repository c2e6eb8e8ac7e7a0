#include "base/Strand.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Pool.h"

namespace Trovane {
namespace {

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

void Routine::await_suspend(Frame parent) {
  _strand = parent.promise().Owner;
  _strand->Push(*this);
}

void Routine::RethrowFailure() const { _strand->RethrowFailure(); }

bool WaitInstruction::IsMet() const {
  if (For == Kind::RoutineEnd) return Awaited == nullptr || !Awaited->IsRunning();
  return For == Kind::Condition && IsOver();
}

void WaitInstruction::await_suspend(Routine::Frame waiter) const { waiter.promise().Owner->Await(*this); }

Strand::Strand(const Scheduler& scheduler, Routine routine, RunPolicy policy)
    : _scheduler(scheduler), _policy(std::move(policy)) {
  _frames.reserve(UsualChainLength);
  if (routine._frame) Push(routine);
}

void Strand::Resume() {
  using Clock = std::chrono::steady_clock;
  const bool isSliced = _policy.IsSliced && _scheduler.WorkSlice.has_value();
  const auto sliceEnd = isSliced ? Clock::now() + *_scheduler.WorkSlice : Clock::time_point{};

  _isWaiting = false;
  Forget(_wait);
  _isResuming = true;
  while (IsRunning() && !_isWaiting) {
    Step();
    if (++_steps > _policy.StepLimit) {
      Abort(std::make_exception_ptr(std::runtime_error(_policy.DescribeEndlessLoop())));
    } else if (isSliced && !_isWaiting && _steps % StepsPerSliceCheck == 0 && Clock::now() > sliceEnd) {
      Await(NextFrame());
    }
  }
  _isResuming = false;

  if (_isStopped) TearDown();
  if (_frames.empty() && _failure) Abort(std::exchange(_failure, nullptr));
}

void Strand::Step() {
  const Routine::Frame frame = _frames.back();
  frame.resume();
  if (frame.done()) {
    _frames.pop_back();
    frame.destroy();
  }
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

double Strand::TimeLeft() const {
  if (_wait.For == WaitInstruction::Kind::RealTime) return _dueTime - _scheduler.RealTime();
  if (_wait.For != WaitInstruction::Kind::GameTime) return 0;

  const double left = _dueTime - _scheduler.Time();
  if (_scheduler.TimeScale() > 0) return left / _scheduler.TimeScale();
  return left > 0 ? std::numeric_limits<double>::infinity() : 0;
}

void Strand::Push(Routine& child) {
  _frames.push_back(child._frame);
  std::exchange(child._frame, nullptr).promise().Owner = this;
}

void Strand::Await(const WaitInstruction& wait) {
  _wait = wait;
  _dueTime = wait.Seconds + (wait.For == WaitInstruction::Kind::RealTime ? _scheduler.RealTime() : _scheduler.Time());
  _isWaiting = true;
}

void Strand::Fail(std::exception_ptr failure) {
  if (!_policy.ForgivesErrors) _failure = std::move(failure);
}

void Strand::RethrowFailure() {
  if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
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
