#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "stage/Easing.h"

namespace Trovane {

class Node;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// Refers to a change that plays out over time. Nodes make them (`TweenScale`, `ShakePosition`, ...), and they run
/// whether or not the handle is kept. An empty or finished handle ignores every call. `co_await` one to wait for its
/// end.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  /// The default is `OutQuad`.
  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  /// Plays `count` times in all. A sequence always restarts.
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  /// Runs in real time, whatever the time scale.
  Tween Unscaled() const;
  Tween OnComplete(std::function<void()> action) const;

  /// Jumps to the end and calls `OnComplete`. An endless loop has no end and is killed.
  void Complete() const;
  /// Stops where it is, without calling `OnComplete`.
  void Kill() const;
  bool IsPlaying() const;

  WaitInstruction operator co_await() const {
    return WaitWhile([tween = *this] { return tween.IsPlaying(); });
  }

 private:
  friend class TweenSequence;

  std::weak_ptr<TweenState> _state;
};

/// Tweens and calls on one timeline, which plays, completes and is killed as a whole.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// Starts when everything so far has ended.
  TweenSequence Append(const Tween& tween) const;
  /// Starts together with the tween appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence Insert(float seconds, const Tween& tween) const;
  TweenSequence Wait(float seconds) const;
  TweenSequence Call(std::function<void()> action) const;
};

/// Plays all the tweens of a stage.
class Tweener {
 public:
  /// Sets what is tweened, given the eased progress from 0 to 1.
  using Apply = std::function<void(float)>;
  /// Called when the tween's delay is over, to read the value that it starts from.
  using Begin = std::function<Apply()>;

  /// `tidyUp` runs when the tween ends in any way, unless its owner is gone.
  Tween Start(Node& owner, float seconds, Begin begin, std::function<void()> tidyUp = {});
  TweenSequence StartSequence(Node& owner);
  std::vector<Tween> TweensOf(const Node& owner) const;

  void Advance(float gameSeconds, float realSeconds);

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Trovane
