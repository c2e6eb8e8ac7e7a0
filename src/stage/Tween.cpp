/*
 * Plays values over time, singly or arranged in sequences. The `Tweener` shares ownership of the
 * states, while the `Tween` handles refer to them weakly, so a call on one that is gone does
 * nothing. `Advance` adds up each tween's time and passes the total to `Seek`, which shows the
 * tween as of that moment; a sequence seeks its steps in the same way. Each tween leaves the
 * playing phase through `End`, whether it completes or is killed.
 */
#include "stage/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stage/Guarded.h"
#include "stage/Handle.h"
#include "stage/Node.h"

namespace Trovane {
namespace {

/// Sums of frame times are inexact; a tween this close to its end has reached it.
constexpr double Tolerance = 1e-5;

}  // namespace

struct TweenState {
  enum class Phase { Playing, Completed, Killed };

  struct Step {
    double At = 0;
    std::shared_ptr<TweenState> Tween;
  };

  // `Tweener` fills these first four fields by position, so their order matters.
  Handle<Node> Owner;
  double Duration = 0;
  Tweener::Begin Begin;
  std::function<void()> TidyUp;

  Tweener::Apply Apply;
  Easing Ease = OutQuad;
  std::function<void()> OnComplete;
  double Delay = 0;
  // Negative for a tween without end.
  int Loops = 1;
  LoopMode Mode = LoopMode::Restart;
  bool IsUnscaled = false;

  // Sorted by start; steps with the same start keep the order they were added in.
  std::vector<Step> Steps;
  // Where `Join` puts its tween: the start of the last appended one.
  double LastAppendedAt = 0;
  bool IsInSequence = false;

  Phase State = Phase::Playing;
  double Elapsed = 0;
  // The lap that a sequence's steps are in; `PlaySteps` moves it on.
  int Lap = 0;
  bool IsSeeking = false;  // A callback may ask to complete the very tween that is calling it.

  bool IsPlaying() const { return State == Phase::Playing && Owner; }
  bool IsEndless() const { return Loops < 0; }
  // The delay counts once, not for each lap: 0.5 of delay and 3 laps of 1 second make 3.5.
  double Length() const { return IsEndless() ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops; }

  /// Shows the tween as it is `time` seconds after its start, and completes it if that is past its end.
  void Seek(double time) {
    if (!IsPlaying() || IsSeeking || time < Delay - Tolerance) return;
    const bool isOver = time >= Length() - Tolerance;
    const double played = std::max(time - Delay, 0.0);
    // With those numbers, 2.7 seconds is lap 2 at 0.2. The end counts as the full last lap, not
    // the start of another, and a tween of no duration skips the division.
    const int lap = isOver ? Loops - 1 : Duration > 0 ? static_cast<int>(played / Duration) : 0;
    const double inLap = isOver ? Duration : played - lap * Duration;
    IsSeeking = true;
    // A sequence has no `Begin`. If the call fails, the tween is killed, and the `End` below then
    // does nothing.
    if (!Guarded([&] { Begin ? Show(lap, inLap) : PlaySteps(lap, inLap); })) End(Phase::Killed);
    IsSeeking = false;
    if (isOver) End(Phase::Completed);
  }

  void Show(int lap, double time) {
    // Left until the tween first shows, after its delay and any earlier steps, so it starts from
    // the state of that moment. Later laps reuse the result.
    if (!Apply) Apply = Begin();
    auto progress = static_cast<float>(time < Duration ? time / Duration : 1);
    // Odd laps run backwards, so a yoyo of two laps ends where it began.
    if (Mode == LoopMode::Yoyo && lap % 2 == 1) progress = 1 - progress;
    // Some easings miss their end by a hair, and a value that is tweened to 1 must not stop at 0.999.
    const float eased = Ease(progress);
    Apply(progress == 1 && std::abs(eased - 1) < 0.01f ? 1 : eased);
  }

  void PlaySteps(int lap, double time) {
    // A long frame may pass several laps. Each is played to its end so that its callbacks run,
    // then rewound; a callback that kills the sequence stops the loop.
    for (; Lap < lap && IsPlaying(); ++Lap) {
      SeekSteps(Duration);
      for (const Step& step : Steps) step.Tween->Rewind();
    }
    SeekSteps(time);
  }

  void SeekSteps(double time) {
    // Goes through a copy, since a callback may add steps. A step still to come gets a negative
    // time, which `Seek` ignores.
    for (const Step& step : std::vector(Steps)) step.Tween->Seek(time - step.At);
  }

  void Rewind() {
    // A step that was killed stays so in the laps that follow.
    if (State != Phase::Completed) return;
    State = Phase::Playing;
    Lap = 0;
    for (const Step& step : Steps) step.Tween->Rewind();
  }

  void End(Phase phase) {
    if (State != Phase::Playing) return;
    // Set before any callback, so one that completes or kills this tween again finds it already
    // ended.
    State = phase;
    for (const Step& step : Steps) step.Tween->End(Phase::Killed);
    // Without its owner a tween ends silently. Otherwise `TidyUp` runs after a kill too, but
    // `OnComplete` does not.
    if (!Owner) return;
    if (TidyUp) TidyUp();
    if (phase == Phase::Completed && OnComplete) Guarded(OnComplete);
  }

  void AddStep(double at, const std::shared_ptr<TweenState>& tween) {
    if (!tween || tween->IsInSequence || tween.get() == this) return;
    tween->IsInSequence = true;
    // An endless step would leave the sequence without an end.
    if (tween->IsEndless()) tween->Loops = 1;
    Steps.insert(std::ranges::upper_bound(Steps, at, {}, &Step::At), {at, tween});
    // The length is read now, so set a tween's delay and loops before adding it.
    Duration = std::max(Duration, at + tween->Length());
  }
};

Tween Tween::Ease(Easing easing) const {
  if (const auto state = _state.lock()) state->Ease = std::move(easing);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = _state.lock()) state->Delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
  if (const auto state = _state.lock()) {
    state->Loops = count == 0 ? 1 : count;
    state->Mode = mode;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (const auto state = _state.lock()) state->IsUnscaled = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto state = _state.lock()) state->OnComplete = std::move(action);
  return *this;
}

void Tween::Complete() const {
  // An endless tween has no last value to show, so it is killed instead.
  if (const auto state = _state.lock()) state->IsEndless() ? Kill() : state->Seek(state->Length());
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->End(TweenState::Phase::Killed);
}

bool Tween::IsPlaying() const {
  const auto state = _state.lock();
  return state && state->IsPlaying();
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  // Append A of 1 second, join B, append C: A and B start at 0, and C at 1 if B is no longer than
  // A.
  if (const auto state = _state.lock()) state->LastAppendedAt = state->Duration;
  return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  if (const auto state = _state.lock()) state->AddStep(state->LastAppendedAt, tween._state.lock());
  return *this;
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& tween) const {
  if (const auto state = _state.lock()) state->AddStep(seconds, tween._state.lock());
  return *this;
}

TweenSequence TweenSequence::Wait(float seconds) const {
  // Moves the next `Append` or `Call`, but not a `Join`, which still starts with the last appended
  // tween.
  if (const auto state = _state.lock()) state->Duration += seconds;
  return *this;
}

TweenSequence TweenSequence::Call(std::function<void()> action) const {
  if (const auto state = _state.lock()) {
    // A step of no length that shows nothing: reaching it completes it, and that runs the action.
    state->AddStep(state->Duration,
                   std::make_shared<TweenState>(TweenState{.Owner = state->Owner, .OnComplete = std::move(action)}));
  }
  return *this;
}

Tween Tweener::Start(Node& owner, float seconds, Begin begin, std::function<void()> tidyUp) {
  return Tween(_tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{owner, std::max(seconds, 0.0f), std::move(begin), std::move(tidyUp)})));
}

TweenSequence Tweener::StartSequence(Node& owner) {
  return TweenSequence(_tweens.emplace_back(std::make_shared<TweenState>(TweenState{owner})));
}

std::vector<Tween> Tweener::TweensOf(const Node& owner) const {
  std::vector<Tween> tweens;
  for (const auto& tween : _tweens) {
    if (tween->Owner == &owner && tween->IsPlaying()) tweens.emplace_back(tween);
  }
  return tweens;
}

void Tweener::Advance(float gameSeconds, float realSeconds) {
  // Tweens that are started from in here wait for the next frame.
  for (const auto& tween : std::vector(_tweens)) {
    if (!tween->Owner) tween->End(TweenState::Phase::Killed);
    // Its sequence seeks it instead; its own clock would play it twice.
    if (tween->IsInSequence) continue;
    tween->Elapsed += tween->IsUnscaled ? realSeconds : gameSeconds;
    tween->Seek(tween->Elapsed);
  }
  // A finished step stays listed while its sequence holds it, since a loop may play it again.
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying() && tween.use_count() == 1; });
}

}  // namespace Trovane
