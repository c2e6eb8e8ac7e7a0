/*
 * Drives coroutine routines with a clock that moves when a test tells it to, so order and timing
 * are exact. Routines record their resumption in Notes, and LiveFrames counts the coroutine frames
 * that are still open. A scope owns the routines started in it and ends them with itself; the
 * scheduler wakes them frame by frame.
 */
#include <gmock/gmock.h>

#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "support/LogCapture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;

class RoutineTest : public testing::Test {
 protected:
  Routine Note(std::string text, WaitInstruction wait) {
    co_await wait;
    Notes.push_back(text);
  }

  // Opens a chain of frames in which just the innermost one waits. The guard counts down both when
  // a frame finishes and when it is destroyed while suspended.
  Routine Nest(int depth) {
    ++LiveFrames;
    const ScopeExit leave([this] { --LiveFrames; });
    if (depth > 1) {
      co_await Nest(depth - 1);
    } else {
      co_await WaitForSeconds(1);
    }
  }

  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("Out of dice");
  }

  Routine NoteAfter(Routine child) {
    co_await child;
    Notes.emplace_back("parent");
  }

  std::vector<std::string> Notes;
  int LiveFrames = 0;
  Scheduler Clock;
  // Declared last so that it is destroyed first: frames that die with it still write to LiveFrames
  // and need the clock.
  RoutineScope Scope{Clock};
};

TEST_F(RoutineTest, OneLongFrameResumesTimersInTheOrderTheyFellDue) {
  Scope.Start(Note("end", EndOfFrame()));
  Scope.Start(Note("frame", NextFrame()));
  Scope.Start(Note("late", WaitForSeconds(0.5)));
  Scope.Start(Note("early", WaitForSeconds(0.2)));
  Scope.Start(Note("never", WaitForSeconds(2)));
  // Both short timers fall due within this one frame. They resume by due time and not by start,
  // and the end of the frame comes last although it was started first.
  Clock.RunFrame(1);
  EXPECT_THAT(Notes, ElementsAre("early", "late", "frame", "end"));
}

TEST_F(RoutineTest, TheVirtualClockJumpsFromTimerToTimerAtTheTimeScale) {
  Clock.SetTimeScale(0.5F);
  // At half speed 100 game seconds take 200 real ones, so the real timer of 150 seconds fires
  // first.
  const RoutineHandle game = Scope.Start(Note("game", WaitForSeconds(100)));
  Scope.Start(Note("real", WaitForRealSeconds(150)));
  Scope.Start(Note("watcher", game.operator co_await()));
  // A condition that stays false must not count as a coming event, or the loop below would not
  // end.
  Scope.Start(Note("never", WaitUntil([] { return false; })));
  while (Clock.RunUntilNextEvent()) ASSERT_LT(Clock.FrameCount(), 4U);
  EXPECT_THAT(Notes, ElementsAre("real", "game", "watcher"));
  EXPECT_NEAR(Clock.RealTime(), 200, 0.02);
}

TEST_F(RoutineTest, ANamedWaitWaitsAgainWhenItIsAwaitedAgain) {
  // Takes its data as parameters, which are copied into the coroutine's frame; captures would stay
  // in the lambda object.
  const auto twice = [](WaitInstruction wait, std::vector<std::string>* notes) -> Routine {
    co_await wait;
    notes->emplace_back("once");
    co_await wait;
    notes->emplace_back("twice");
  };
  Scope.Start(twice(WaitForSeconds(1), &Notes));
  Clock.RunFrame(1);
  // The first wait ended at 1 second, so the second one is due at 2, and 1.5 is too early.
  Clock.RunFrame(0.5);
  EXPECT_THAT(Notes, ElementsAre("once"));
  Clock.RunFrame(0.5);
  EXPECT_THAT(Notes, ElementsAre("once", "twice"));
}

TEST_F(RoutineTest, AVeryDeepChainRunsToItsEndOrDiesMidwayWithItsOwner) {
  constexpr int Depth = 100'000;
  Scope.Start(Nest(Depth));
  {
    RoutineScope doomed(Clock);
    doomed.Start(NoteAfter(Nest(Depth)));
    // Start runs a routine up to its first wait at once, so both chains are already fully open.
    EXPECT_EQ(LiveFrames, 2 * Depth);
  }
  EXPECT_EQ(LiveFrames, Depth);
  Clock.RunFrame(1);
  EXPECT_EQ(LiveFrames, 0);
  EXPECT_TRUE(Notes.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  const auto quit = [](RoutineScope* scope, Routine rest) -> Routine {
    // The scope ends the routine that is calling it. Its rest must not run afterwards, which would
    // note "parent".
    scope->StopAll();
    co_await rest;
  };
  EXPECT_FALSE(Scope.Start(quit(&Scope, NoteAfter({}))).IsRunning());
  EXPECT_TRUE(Notes.empty());
}

TEST_F(RoutineTest, AnExceptionEndsTheChainAndIsLoggedUnlessForgiven) {
  LogCapture log;
  const RoutineHandle strict = Scope.Start(NoteAfter(Throw()));
  const RoutineHandle forgiving = Scope.Start(NoteAfter(Throw()), {.ForgivesErrors = true});
  Clock.RunFrame();
  EXPECT_TRUE(strict.HasFailed());
  EXPECT_FALSE(forgiving.HasFailed());
  // The single note comes from the forgiving chain, whose parent goes on after the child's
  // exception.
  EXPECT_THAT(Notes, ElementsAre("parent"));
  EXPECT_THAT(log.Errors, ElementsAre("Out of dice"));
}

TEST_F(RoutineTest, EndlessWorkIsSlicedOverFramesAndThenStopped) {
  LogCapture log;
  const auto spin = []() -> Routine {
    while (true) co_await []() -> Routine { co_return; }();
  };
  // A slice of negative length is used up from the start, which forces the work to spread over
  // frames.
  Clock.WorkSlice = std::chrono::milliseconds(-1);
  const RoutineHandle handle =
      Scope.Start(spin(), {.IsSliced = true, .StepLimit = 5000, .DescribeEndlessLoop = [] { return "Spinning"; }});
  EXPECT_TRUE(handle.IsRunning());
  while (Clock.RunUntilNextEvent()) ASSERT_LT(Clock.FrameCount(), 100U);
  EXPECT_THAT(log.Errors, ElementsAre("Spinning"));
}

TEST_F(RoutineTest, AScopeLetsGoOfMostRoutinesThatHaveEnded) {
  constexpr int Started = 100;
  // The closure of a started routine holds one reference, so the use count tells how many ended
  // routines are still kept.
  const auto token = std::make_shared<int>();
  for (int index = 0; index < Started; ++index) {
    Scope.Start(Routine(), {.DescribeEndlessLoop = [token] { return std::string(); }});
  }
  Clock.RunFrame();
  EXPECT_LT(token.use_count(), Started / 2);
}

}  // namespace
}  // namespace Trovane
