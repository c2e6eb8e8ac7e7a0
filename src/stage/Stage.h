#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Scheduler.h"
#include "base/Signal.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Tween.h"
#include "stage/Window.h"
#include "stage/draw/Bitmap.h"
#include "stage/draw/Pictures.h"
#include "stage/text/Fonts.h"

union SDL_Event;

namespace Trovane {

class InputSystem;
class PointerRouter;
class Renderer;

struct StageOptions {
  std::string Title;
  std::filesystem::path ArtFolder;
  PixelSize WindowSize{1280, 720};
};

/// The window, the clock and the tree of scenes. `Run` plays in real time; tests and tools call `Step` instead, and
/// draw only when they care to.
class Stage {
 public:
  explicit Stage(const StageOptions& options);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  /// Raised for every SDL event, after the input system has seen it.
  Signal<const SDL_Event&> EventReceived;
  Signal<bool> FocusChanged;
  /// Raised with the frame's real seconds, after its events and before anything moves.
  Signal<float> FrameStarted;

  Color Background = 0x0b0824_rgb;
  float ChromaticAberration = 0;
  bool RunsInBackground = true;
  /// The text field that is being typed in, if any.
  Handle<Node> KeyboardFocus;

  /// Plays until `Quit` is called or the window is closed.
  void Run();
  void Quit() { _isQuitting = true; }
  bool IsQuitting() const { return _isQuitting; }

  /// One frame without drawing: events, tweens, routines, updates, late updates, layouts, destruction.
  void Step(double realSeconds = Scheduler::VirtualFrameTime);
  void Draw();
  Bitmap Screenshot();
  int DrawCalls() const;

  /// A node as the next frame draws it.
  struct Drawn {
    const Node* Target = nullptr;
    Rect Clip{};        ///< On the canvas; nothing of it is drawn outside.
    float Opacity = 1;  ///< Of its ancestors and itself.
  };
  /// Everything that the next frame draws, back to front.
  std::vector<Drawn> DrawingOrder() const;

  /// Opens a scene over those that are loaded.
  template <std::derived_from<Scene> T = Scene, class... Args>
  auto& Load(Args&&... args) {
    return _root->Add<T>(std::forward<Args>(args)...);
  }
  /// In the order they were loaded.
  std::vector<Scene*> Scenes() const;
  /// The parent of the scenes, and the owner of whatever must outlive them.
  Node& Root() { return *_root; }
  /// Frees every scene now, for an owner whose other parts must outlive them. Never call it from within a frame.
  void Clear();

  /// The hittable nodes at a point of the canvas, front to back.
  std::vector<Node*> HitTest(Vec2 point) const;

  /// How much of the canvas's plane the window shows: at least `CanvasSize`.
  Vec2 ViewSize() const;
  /// Window coordinates are those of the input devices: from the top left corner, y down.
  Vec2 WindowToCanvas(Vec2 point) const;
  Vec2 CanvasToWindow(Vec2 point) const;

  /// A number between `low` and `high`, for looks only: the rules draw from generators of their own.
  float CosmeticRandom(float low, float high);

  Scheduler& Clock() { return _clock; }
  Window& GetWindow() { return _window; }
  InputSystem& Input() { return *_input; }
  Pictures& Art() { return _pictures; }
  Fonts& GetFonts() { return _fonts; }
  Tweener& Tweens() { return _tweens; }

 private:
  friend class Node;

  /// A node as it appears in this frame.
  struct Appearance {
    Node* Target = nullptr;
    DrawState State{};
    int Layer = 0;
  };

  enum class Purpose { Drawing, HitTesting };

  void PumpEvents(float realSeconds);
  void Dispatch(const SDL_Event& event);
  void UpdateNodes();
  void FreeDestroyedNodes();
  void Paint();
  std::vector<Appearance> BackToFront(Purpose purpose) const;
  void Collect(Node& node, const Appearance& parent, Purpose purpose, std::vector<Appearance>& list) const;
  static void Gather(Node& node, bool (*enters)(const Node&), std::vector<Node*>& nodes);
  /// Every node that is destroyed or lies under one, parents first.
  static void GatherDoomed(Node& node, bool isUnderDoomed, std::vector<Node*>& nodes);
  float WindowUnitsPerCanvasUnit() const;

  Window _window;
  Fonts _fonts;
  Pictures _pictures;
  Scheduler _clock;
  Tweener _tweens;
  std::unique_ptr<InputSystem> _input;
  std::unique_ptr<PointerRouter> _pointer;
  std::unique_ptr<Renderer> _renderer;
  std::uint32_t _randomState = 1;
  bool _isQuitting = false;
  bool _hasFocus = true;
  bool _hasDestroyedNodes = false;
  /// The most that a frame has drawn or hit, which the next one makes room for at once.
  mutable std::size_t _appearanceCount = 0;
  std::vector<Node*> _updating;
  std::unique_ptr<Node> _root;
};

}  // namespace Trovane
