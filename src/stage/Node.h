#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Routine.h"
#include "base/Scheduler.h"
#include "base/Signal.h"
#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/Handle.h"
#include "stage/Tween.h"
#include "stage/draw/Paint.h"

namespace Trovane {

class Painter;
class Stage;

/// What the mouse's left button, its wheel or the first finger does, for the controls that follow it by themselves.
struct PointerEvent {
  enum class Kind { Press, Drag, Release, Wheel };

  Kind What = Kind::Press;
  Vec2 Position{0, 0};  ///< On the canvas.
  Vec2 Wheel{0, 0};
};

/// How a shake moves: `Vibrato` swings a second, each straying up to `Randomness` degrees from straight back. A
/// harmonic shake strays to either side in turn, so that its swings stay balanced; a full one strays at random.
struct ShakeStyle {
  int Vibrato = 10;
  float Randomness = 90;
  bool FadesOut = true;
  bool Harmonic = false;
  /// Rounds the offset to whole units.
  bool Snaps = false;
};

template <class T>
class Chained;

/// A rectangle in the tree of things on the screen. Its own coordinates have their origin at its centre.
///
/// A node is made only by `Add`, and is part of the tree from the first line of its constructor. It owns its children,
/// routines, tweens and listeners, and they die with it, at the end of the frame in which it is destroyed.
class Node {
  struct RootTag {};

 public:
  Node();
  /// The root of a stage's tree.
  Node(RootTag, Stage& stage);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  std::string Name;
  Vec2 Position{0, 0};  ///< From the parent's anchor point to this node's pivot.
  Vec2 Scale{1, 1};
  float Rotation = 0;           ///< Degrees, anticlockwise.
  Vec2 Anchor = Align::Center;  ///< A place on the parent.
  Vec2 Pivot = Align::Center;   ///< A place on this node, about which it turns and scales.

  // These three also apply to everything below the node.
  float Alpha = 1;
  Color Tint = Color::White;
  ColorEffects Effects;

  int Order = 0;  ///< Among siblings, higher is in front; equals are drawn in the order they were added.
  int Layer =
      0;  ///< Other than 0, lifts the subtree over all of its scene that has a lower layer, and out of clipping.
  bool ClipsChildren = false;
  /// With `ClipsChildren`, clips to the disc that fits in the node's rectangle instead. One disc at a time: a round
  /// clip inside another replaces it, and hit tests keep to the rectangle.
  bool ClipsRound = false;
  bool IgnoresLayout = false;

  bool IsHittable = false;    ///< Found by `Stage::HitTest`, however transparent it is.
  bool IsInteractive = true;  ///< False hides the whole subtree from hit tests.
  /// How far beyond its rectangle a hit still counts.
  Vec2 HitPadding{0, 0};
  /// The margin that hit tests use: `HitPadding`, unless the node works out one of its own.
  virtual Vec2 HitMargin() const { return HitPadding; }

  // The tree.

  template <std::derived_from<Node> T = Node, class... Args>
  auto& Add(Args&&... args);

  /// Hides the node at once, and frees it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return _isDestroyed || (_parent && _parent->IsDestroyed()); }

  /// An inactive subtree is not drawn, hit, laid out or updated. Its routines and tweens go on.
  void SetActive(bool isActive);
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isLive; }

  Stage& GetStage() const { return _stage; }
  Node* Parent() const { return _parent; }
  std::vector<Node*> Children() const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsWithin(ancestor)); }

  /// Becomes the parent's last child. Scale and rotation stay as they are.
  void SetParent(Node& parent, bool keepsWorldPosition = true);
  void SetSiblingIndex(int index);

  /// This node or the nearest ancestor that is a `T`.
  template <class T>
  T* FindInParents() {
    if (T* match = dynamic_cast<T*>(this)) return match;
    return _parent ? _parent->FindInParents<T>() : nullptr;
  }

  /// Every `T` in the subtree, active or not, parents first.
  template <class T>
  std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (Node* node : Subtree()) {
      if (T* match = dynamic_cast<T*>(node)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  T* Find() {
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.front();
  }

  // Placing. On what `Add` returns, these chain without losing the node's type.

  Node& At(Vec2 position);
  /// A side of 0 follows the content: a label's text, a layout's children, a picture's shape.
  Node& Sized(Vec2 size);
  /// Puts this node's `place` at the parent's `place`, moved by `offset`.
  Node& Dock(Vec2 place, Vec2 offset = {0, 0});
  Node& Pivoted(Vec2 pivot);
  /// Keeps the parent's size, less a margin on each side. A layout leaves such a child alone: it is the background.
  Node& Stretched(Vec2 margin = {0, 0});
  /// Keeps the size of the whole window, which may show more than the canvas.
  Node& FillingScreen();
  Node& Scaled(float scale);
  Node& Rotated(float degrees);
  Node& Tinted(Color tint);
  Node& Faded(float alpha);
  Node& Hidden();
  Node& Hittable();
  Node& Named(std::string name);

  Vec2 Size() const;
  /// The size that was asked for with `Sized`, or that stretching gives.
  Vec2 Box() const;
  bool IsStretched() const { return _sizing != Sizing::Own; }
  Rect LocalRect() const { return Rect::Around({0, 0}, Size()); }

  Affine ToParent() const;
  Affine ToCanvas() const { return _parent ? _parent->ToCanvas() * ToParent() : ToParent(); }
  Vec2 ToWorld(Vec2 local) const { return ToCanvas()(local); }
  Vec2 ToLocal(Vec2 world) const { return ToCanvas().Inverse()(world); }
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world) { Position = PositionFor(world); }
  /// The `Position` that would put the pivot at a point of the canvas.
  Vec2 PositionFor(Vec2 world) const;
  Rect WorldRect() const { return ToCanvas().Bounds(LocalRect()); }

  /// Runs the subtree's layouts now. The stage does so every frame; call it to measure what was only just built.
  void LayOut();

  // Time.

  RoutineHandle Start(Routine routine) { return _routines.Start(std::move(routine)); }
  RoutineHandle After(double seconds, std::function<void()> action) {
    return _routines.After(seconds, std::move(action));
  }
  void StopRoutines() { _routines.StopAll(); }
  Scheduler& Clock() const { return _routines.Clock(); }

  /// Calls `action` with the frame's game time, as `Update` is called, for a node that has no class of its own.
  void EveryFrame(std::function<void(float)> action) { _everyFrame = std::move(action); }

  template <class... Args, class Listener>
  void Listen(Signal<Args...>& signal, Listener listener) {
    Keep(signal.Connect(std::move(listener)));
  }
  void Keep(Connection connection) { _connections.push_back(std::move(connection)); }

  // Tweens. Each starts from the value that it finds when its delay is over.

  Tween TweenMove(Vec2 to, float seconds) { return TweenField(Position, to, seconds); }
  Tween TweenMoveX(float to, float seconds) { return TweenField(Position.x, to, seconds); }
  Tween TweenMoveY(float to, float seconds) { return TweenField(Position.y, to, seconds); }
  Tween TweenMoveWorld(Vec2 to, float seconds) { return TweenMove(PositionFor(to), seconds); }
  Tween TweenJump(Vec2 to, float height, int jumps, float seconds);
  Tween TweenScale(float to, float seconds) { return TweenField(Scale, {to, to}, seconds); }
  Tween TweenScale(Vec2 to, float seconds) { return TweenField(Scale, to, seconds); }
  /// Adds to the scale, so that several of these can overlap.
  Tween TweenScaleBy(Vec2 amount, float seconds);
  Tween TweenRotation(float to, float seconds) { return TweenField(Rotation, to, seconds); }
  Tween TweenAlpha(float to, float seconds) { return TweenField(Alpha, to, seconds); }
  Tween TweenTint(Color to, float seconds) { return TweenField(Tint, to, seconds); }
  Tween TweenFlash(float to, float seconds) { return TweenField(Effects.Flash, to, seconds); }
  Tween TweenSize(Vec2 to, float seconds) { return TweenField(_size, to, seconds); }
  Tween TweenValue(double from, double to, float seconds, std::function<void(double)> show);

  /// The field must live as long as this node.
  Tween TweenField(float& field, float to, float seconds);
  Tween TweenField(Vec2& field, Vec2 to, float seconds);
  Tween TweenField(Color& field, Color to, float seconds);

  /// Shakes lie on top of `Position` and `Rotation`, and leave nothing behind however they end.
  Tween ShakePosition(float seconds, Vec2 strength, ShakeStyle style = {});
  Tween ShakePosition(float seconds, float strength, ShakeStyle style = {}) {
    return ShakePosition(seconds, {strength, strength}, style);
  }
  Tween ShakeRotation(float seconds, float degrees, ShakeStyle style = {});
  Tween ShakeScale(float seconds, Vec2 strength, ShakeStyle style = {});

  TweenSequence Sequence();
  void KillTweens();
  void CompleteTweens();
  bool IsTweening() const;

  std::weak_ptr<const void> Lifetime() const { return _life; }

 protected:
  /// Called once a frame while the node is active, parents first. `LateUpdate` follows when all have been updated.
  virtual void Update(float /*deltaTime*/) {}
  virtual void LateUpdate() {}
  /// Called when the node becomes active in the hierarchy (first right after its constructor), and when that ends.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Called just before the node is freed, while its whole subtree is still there.
  virtual void OnDestroy() {}

  virtual void Draw(Painter& /*painter*/) {}
  /// Places the children, after they have placed theirs.
  virtual void Arrange() {}
  virtual Vec2 ContentSize() const { return {0, 0}; }
  /// Offered a press or a wheel turn that hit this node or one below it. Whoever takes a press gets its drags and
  /// release.
  virtual bool OnPointer(const PointerEvent& /*event*/) { return false; }

 private:
  friend class Stage;
  friend class PointerRouter;

  enum class Sizing { Own, Parent, Screen };

  explicit Node(Node* parent);

  void ExpectChild();
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshLiveness();
  std::vector<Node*> Subtree();
  Tween Shake(float seconds, ShakeStyle style, std::function<void(Vec2)> nudge);

  Stage& _stage;
  Node* _parent = nullptr;
  Vec2 _size{0, 0};  // The margin, while the node is stretched.
  Sizing _sizing = Sizing::Own;
  Vec2 _shakeOffset{0, 0};
  float _shakeAngle = 0;
  Vec2 _shakeScale{0, 0};
  bool _isActive = true;
  bool _isLive = true;
  bool _isBuilt = false;
  bool _isDestroyed = false;
  std::shared_ptr<const void> _life = std::make_shared<char>();
  std::function<void(float)> _everyFrame;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<Connection> _connections;
  RoutineScope _routines;
};

/// What `Add<T>` makes: a `T` whose placing calls return it as a `T`.
template <class T>
class Chained final : public T {
 public:
  template <class... Args>
  explicit Chained(Args&&... args) : T(std::forward<Args>(args)...) {}

  Chained& At(Vec2 position) { return Self(Node::At(position)); }
  Chained& Sized(Vec2 size) { return Self(Node::Sized(size)); }
  Chained& Dock(Vec2 place, Vec2 offset = {0, 0}) { return Self(Node::Dock(place, offset)); }
  Chained& Pivoted(Vec2 pivot) { return Self(Node::Pivoted(pivot)); }
  Chained& Stretched(Vec2 margin = {0, 0}) { return Self(Node::Stretched(margin)); }
  Chained& FillingScreen() { return Self(Node::FillingScreen()); }
  Chained& Scaled(float scale) { return Self(Node::Scaled(scale)); }
  Chained& Rotated(float degrees) { return Self(Node::Rotated(degrees)); }
  Chained& Tinted(Color tint) { return Self(Node::Tinted(tint)); }
  Chained& Faded(float alpha) { return Self(Node::Faded(alpha)); }
  Chained& Hidden() { return Self(Node::Hidden()); }
  Chained& Hittable() { return Self(Node::Hittable()); }
  Chained& Named(std::string name) { return Self(Node::Named(std::move(name))); }

 private:
  Chained& Self(Node&) { return *this; }
};

template <std::derived_from<Node> T, class... Args>
auto& Node::Add(Args&&... args) {
  using Made = std::conditional_t<std::is_final_v<T>, T, Chained<T>>;
  ExpectChild();
  auto child = std::make_unique<Made>(std::forward<Args>(args)...);
  Made& made = *child;
  Adopt(std::move(child));
  return made;
}

}  // namespace Trovane
