#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Trovane {

class Strand;

/// A piece of work that can wait: for another routine, a frame, a time or a condition.
///
/// It does nothing until it is awaited or started (see `RoutineScope`). An empty routine, `{}`, is already finished and
/// costs nothing. Routines take their parameters by value, and a capturing lambda is never one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Strand* Owner = nullptr;

    // Frames come from a pool, since every task and every test of its effects makes a few.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    // At its end a routine hands the thread straight back to the one that awaits it, through its strand.
    struct Finish {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Awaiting hands the frame to the parent's strand, which runs it at once. An exception in the child is thrown again
  // in the parent.
  bool await_ready() const noexcept { return !_frame; }
  std::coroutine_handle<> await_suspend(Frame parent);
  void await_resume() const {
    if (_failure != nullptr && *_failure) RethrowFailure();
  }

 private:
  friend class Strand;

  explicit Routine(Frame frame) : _frame(frame) {}
  void RethrowFailure() const;

  Frame _frame;
  /// The failure slot of the strand that ran it, once it has been awaited.
  std::exception_ptr* _failure = nullptr;
};

/// Something other than a routine to `co_await`. The functions below make them.
struct [[nodiscard]] WaitInstruction {
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition, RoutineEnd };

  Kind For = Kind::NextFrame;
  double Seconds = 0;
  std::function<bool()> IsOver;
  /// For `RoutineEnd`: the started routine to outwait. Holding it keeps it alive, as a handle does.
  std::shared_ptr<const Strand> Awaited;

  /// Whether a condition, or the end of a routine, that it waits for has come. Any other wait is never over at once.
  bool IsMet() const;

  // Awaiting gives the instruction away. A named one is copied first, so that it can be awaited again; a temporary is
  // awaited as it is.
  WaitInstruction operator co_await() const& { return *this; }
  WaitInstruction&& operator co_await() && { return std::move(*this); }

  bool await_ready() const { return (For == Kind::Condition || For == Kind::RoutineEnd) && IsMet(); }
  /// Moves the instruction into the waiting strand, so that its condition and its handle are not copied.
  void await_suspend(Routine::Frame waiter);
  void await_resume() const noexcept {}
};

inline WaitInstruction NextFrame() { return {}; }

inline WaitInstruction EndOfFrame() { return {.For = WaitInstruction::Kind::EndOfFrame}; }

/// Waits in game time, which the time scale stretches. However short, it lasts until the next frame.
inline WaitInstruction WaitForSeconds(double seconds) {
  return {.For = WaitInstruction::Kind::GameTime, .Seconds = seconds};
}

inline WaitInstruction WaitForRealSeconds(double seconds) {
  return {.For = WaitInstruction::Kind::RealTime, .Seconds = seconds};
}

/// Tests `condition` now and then once a frame.
inline WaitInstruction WaitUntil(std::function<bool()> condition) {
  return {.For = WaitInstruction::Kind::Condition, .IsOver = std::move(condition)};
}

inline WaitInstruction WaitWhile(std::function<bool()> condition) {
  return WaitUntil(std::not_fn(std::move(condition)));
}

}  // namespace Trovane
