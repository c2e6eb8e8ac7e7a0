#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Routine.h"

namespace Trovane {

/// How a started routine, and everything that it awaits, is run.
struct RunPolicy {
  /// Long stretches of work pause for a frame when the scheduler's `WorkSlice` is used up.
  bool IsSliced = false;
  /// An exception ends only the routine that threw it, silently, and its parent goes on.
  bool ForgivesErrors = false;
  /// Past this many steps the routine ends with the error that `DescribeEndlessLoop` words.
  long StepLimit = std::numeric_limits<long>::max();
  std::function<std::string()> DescribeEndlessLoop;
};

/// Refers to a started routine without keeping it going. `co_await` it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Strand> strand) : _strand(std::move(strand)) {}

  bool IsRunning() const;
  /// Whether it ended with an exception, which has then been logged.
  bool HasFailed() const;
  void Stop() const;

  // A wait of its own kind, which a frame tests without calling through a std::function.
  WaitInstruction operator co_await() const { return {.For = WaitInstruction::Kind::RoutineEnd, .Awaited = _strand}; }

 private:
  std::shared_ptr<Strand> _strand;
};

/// Keeps the game's time and resumes waiting routines. It has no clock of its own: the window feeds it real frames,
/// and tests and tools feed it virtual ones.
class Scheduler {
 public:
  static constexpr double VirtualFrameTime = 1.0 / 60;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Lets time pass and resumes what is due: timers in the order they fell due, then the rest in the order started.
  void BeginFrame(double realSeconds);
  /// Resumes the routines that wait for the end of the frame.
  void EndFrame();
  void RunFrame(double realSeconds = VirtualFrameTime);
  /// Runs one frame, long enough to reach the next timer if nothing can happen sooner. False if nothing ever can.
  bool RunUntilNextEvent();

  double Time() const { return _time; }
  double RealTime() const { return _realTime; }
  float DeltaTime() const { return _deltaTime; }
  float RealDeltaTime() const { return _realDeltaTime; }
  std::uint64_t FrameCount() const { return _frameCount; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0F); }

  /// How much wall-clock time a sliced routine may take in one frame. Unset, as on a virtual clock, there is no limit.
  std::optional<std::chrono::milliseconds> WorkSlice;

 private:
  friend class RoutineScope;

  RoutineHandle Start(Routine routine, RunPolicy policy, std::vector<RoutineHandle>& owned);

  std::vector<std::shared_ptr<Strand>> _strands;
  // Kept between frames so that a frame allocates nothing.
  std::vector<std::pair<double, std::size_t>> _dueTimers;
  std::vector<Strand*> _dueAtEndOfFrame;
  double _time = 0;
  double _realTime = 0;
  float _deltaTime = VirtualFrameTime;
  float _realDeltaTime = VirtualFrameTime;
  float _timeScale = 1;
  std::uint64_t _frameCount = 0;
};

/// Starts routines and stops them when it dies. Declare it last in its owner, so that it dies first.
class RoutineScope {
 public:
  explicit RoutineScope(Scheduler& scheduler) : _scheduler(scheduler) {}
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;
  ~RoutineScope() { StopAll(); }

  /// Runs `routine` up to its first wait before returning. An exception ends it and is logged.
  RoutineHandle Start(Routine routine, RunPolicy policy = {});
  /// Calls `action` after some seconds of game time.
  RoutineHandle After(double seconds, std::function<void()> action);
  void StopAll();

  Scheduler& Clock() const { return _scheduler; }

 private:
  static constexpr std::size_t FirstPruning = 16;

  Scheduler& _scheduler;
  std::vector<RoutineHandle> _started;
  std::size_t _pruneAt = FirstPruning;
};

}  // namespace Trovane
