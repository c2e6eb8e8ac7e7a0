/*
 * Drives the frame and turns the node tree into lists for drawing and for hit testing. A step
 * takes its stages in a fixed order: events, tweens, the clock, node updates, layout, and last the
 * freeing of destroyed nodes. A destroyed node is only marked until then, so the raw node pointers
 * gathered during a frame stay valid. Drawing and hit testing share one walk of the tree, which is
 * what makes a press land on what is seen in front.
 */
#include "stage/Stage.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <ranges>
#include <span>
#include <thread>
#include <vector>

#include <SDL.h>

#include "stage/Guarded.h"
#include "stage/PointerRouter.h"
#include "stage/draw/Painter.h"
#include "stage/draw/Renderer.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a stall the game carries on from where it was instead of leaping ahead.
constexpr Seconds LongestFrame{0.1};
constexpr Seconds IdleFrame{0.05};

// No side is ever less than 1, so a window of no size cannot lead to a division by zero in the
// scale.
Vec2 ToVector(PixelSize size) { return {std::max(size.Width, 1), std::max(size.Height, 1)}; }

float ScaleToFitCanvas(Vec2 size) { return std::min(size.x / CanvasSize.x, size.y / CanvasSize.y); }

// The stronger flash brings its whole record along, and the outer one wins a tie; the other
// effects are then merged from both. Brightness multiplies: 0.5 inside 0.5 gives 0.25.
ColorEffects Combine(const ColorEffects& outer, const ColorEffects& inner) {
  ColorEffects effects = inner.Flash > outer.Flash ? inner : outer;
  effects.Grey = std::max(outer.Grey, inner.Grey);
  effects.Brightness = outer.Brightness * inner.Brightness;
  effects.IsAdditive = outer.IsAdditive || inner.IsAdditive;
  return effects;
}

// Nodes of equal order keep their places in the list. The sorted case allocates nothing but walks
// the list itself, so `visit` must not add or remove nodes.
template <class Visit>
void InDrawOrder(const std::vector<std::unique_ptr<Node>>& nodes, const Visit& visit) {
  if (std::ranges::is_sorted(nodes, {}, &Node::Order)) {
    for (const auto& node : nodes) visit(*node);
    return;
  }
  std::vector<Node*> sorted;
  sorted.reserve(nodes.size());
  for (const auto& node : nodes) sorted.push_back(node.get());
  std::ranges::stable_sort(sorted, {}, &Node::Order);
  for (Node* node : sorted) visit(*node);
}

/// Orders the appearances by layer, each layer's own in the order they came. A scene has only a few layers, so a pass
/// for each costs less than a stable sort with its buffer.
template <class Appearance>
void SortByLayer(std::span<Appearance> appearances, std::vector<Appearance>& scratch) {
  // Appearances on layers 0, 2, 0, 1 give the layers 0, 1, 2 and come out as the first, third,
  // fourth and second.
  std::vector<int> layers;
  for (const Appearance& appearance : appearances) {
    if (std::ranges::find(layers, appearance.Layer) == layers.end()) layers.push_back(appearance.Layer);
  }
  std::ranges::sort(layers);
  scratch.clear();
  for (const int layer : layers) {
    std::ranges::copy_if(appearances, std::back_inserter(scratch),
                         [layer](const Appearance& appearance) { return appearance.Layer == layer; });
  }
  std::ranges::copy(scratch, appearances.begin());
}

}  // namespace

Stage::Stage(const StageOptions& options)
    : _window(options.Title, options.WindowSize),
      _pictures(options.ArtFolder),
      _input(std::make_unique<InputSystem>()),
      _pointer(std::make_unique<PointerRouter>(*this)),
      _root(std::make_unique<Node>(Node::RootTag{}, *this)) {
  _root->Sized(CanvasSize);
}

// Nodes are torn down while every member of the stage still exists, since their callbacks may
// reach for it.
Stage::~Stage() { Clear(); }

// The root stays and can take new scenes. Within a frame this would free nodes that `UpdateNodes`
// still points to.
void Stage::Clear() {
  _root->StopRoutines();
  _root->DestroyChildren();
  FreeDestroyedNodes();
}

void Stage::Run() {
  auto frameStart = std::chrono::steady_clock::now();
  while (!_isQuitting) {
    // Measured from start to start, so drawing and sleeping count towards the next frame's time.
    const auto previousStart = std::exchange(frameStart, std::chrono::steady_clock::now());
    const bool isPaused = !RunsInBackground && !_hasFocus;
    if (isPaused) {
      // Events are still read in a pause, or the returning focus that ends it would never be
      // noticed.
      PumpEvents(0);
    } else {
      Step(std::min<Seconds>(frameStart - previousStart, LongestFrame).count());
    }
    const bool isSeen = !_window.IsMinimized();
    if (isSeen) Draw();

    // Where vertical sync is off or does not work, this keeps the loop from spinning.
    const Seconds shortest{(_window.HasVSync() ? 0.9 : 1.0) / _window.RefreshRate()};
    // Counted from the frame's start, so work shortens the sleep. At 60 Hz it ends after 15 ms
    // with vertical sync, which leaves the rest of the wait to the display, and after 16.7 ms
    // without.
    std::this_thread::sleep_until(frameStart + (isSeen && !isPaused ? shortest : IdleFrame));
  }
}

void Stage::Step(double realSeconds) {
  const auto seconds = static_cast<float>(realSeconds);
  PumpEvents(seconds);
  Guarded([&] { FrameStarted.Emit(seconds); });
  // Tweens go first, so that a routine that waits for one goes on in the very frame in which it ends.
  _tweens.Advance(seconds * _clock.TimeScale(), seconds);
  _clock.BeginFrame(realSeconds);
  UpdateNodes();
  Guarded([&] { _root->LayOut(); });
  _clock.EndFrame();
  // Comes last, when nothing in the frame needs the doomed nodes any more.
  FreeDestroyedNodes();
}

void Stage::PumpEvents(float realSeconds) {
  // Read before the events, so a field that gains the focus from one of them turns typing on at
  // the next pump.
  _window.SetTyping(static_cast<bool>(KeyboardFocus));
  Guarded([&] { _input->BeginFrame(realSeconds, ToVector(_window.Size())); });
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Guarded([&] { Dispatch(event); });
}

void Stage::Dispatch(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Quit();
  // Only the opposite of the present state counts, so a repeated event does not raise
  // `FocusChanged` again.
  if (event.type == SDL_WINDOWEVENT &&
      event.window.event == (_hasFocus ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) {
    _hasFocus = !_hasFocus;
    FocusChanged.Emit(_hasFocus);
  }
  _pointer->Route(event);
  _input->Handle(event);
  EventReceived.Emit(event);
}

// A node that `enters` turns down hides everything below it too.
void Stage::Gather(Node& node, bool (*enters)(const Node&), std::vector<Node*>& nodes) {
  if (!enters(node)) return;
  nodes.push_back(&node);
  for (const auto& child : node._children) Gather(*child, enters, nodes);
}

void Stage::GatherDoomed(Node& node, bool isUnderDoomed, std::vector<Node*>& nodes) {
  const bool isDoomed = isUnderDoomed || node._isDestroyed;
  if (isDoomed) nodes.push_back(&node);
  for (const auto& child : node._children) GatherDoomed(*child, isDoomed, nodes);
}

void Stage::UpdateNodes() {
  // The tree may change in any way meanwhile: no node is freed before the end of the frame. The list is kept from frame
  // to frame; taking it out leaves a fresh one for a frame stepped from within this one.
  std::vector<Node*> nodes = std::move(_updating);
  nodes.clear();
  // Listed once: a node added during the updates has its first one in the next frame.
  Gather(*_root, [](const Node& node) { return node._isLive; }, nodes);
  const float deltaTime = _clock.DeltaTime();
  for (Node* node : nodes) {
    // Checked again for each node, because an earlier one may have switched it off.
    if (node->_isLive) Guarded([&] { node->Update(deltaTime); });
    // The action is copied, so it may replace or clear `_everyFrame` while it runs.
    if (node->_isLive && node->_everyFrame) Guarded([&, action = node->_everyFrame] { action(deltaTime); });
  }
  for (Node* node : nodes) {
    if (node->_isLive) Guarded([&] { node->LateUpdate(); });
  }
  _updating = std::move(nodes);
}

void Stage::FreeDestroyedNodes() {
  // The flag is lowered before the work, so nodes destroyed by an `OnDestroy` raise it again and
  // get a round of their own.
  while (std::exchange(_hasDestroyedNodes, false)) {
    std::vector<Node*> doomed;
    GatherDoomed(*_root, false, doomed);

    // All of these run while the doomed nodes are still whole and in the tree.
    for (Node* node : doomed) Guarded([&] { node->OnDestroy(); });
    for (Node* node : doomed) {
      node->StopRoutines();
      node->_connections.clear();
    }
    for (Node* node : doomed) node->_life.reset();
    // Only the topmost doomed nodes remain. If A and its child B are doomed, both have lost
    // `_life`, so B is dropped here and goes when A is freed.
    std::erase_if(doomed, [](const Node* node) { return !node->_parent->_life; });
    for (Node* node : doomed | std::views::reverse) node->Detach().reset();
  }
}

void Stage::Draw() {
  Paint();
  _renderer->EndFrame(Background, ChromaticAberration);
  _window.Present();
}

Bitmap Stage::Screenshot() {
  // Changes made since the last step have not been laid out yet.
  _root->LayOut();
  Paint();
  return _renderer->Capture(Background, ChromaticAberration);
}

int Stage::DrawCalls() const { return _renderer ? _renderer->DrawCalls() : 0; }

void Stage::Paint() {
  // Made at the first painting, so a stage that is only stepped needs no renderer.
  if (!_renderer) _renderer = std::make_unique<Renderer>();
  const Vec2 pixels = ToVector(_window.SizeInPixels());
  _renderer->BeginFrame({static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
  Painter painter(*_renderer, _fonts, Affine::From(pixels / 2.0f, 0, Vec2(ScaleToFitCanvas(pixels))));
  for (const Appearance& appearance : BackToFront(Purpose::Drawing)) {
    painter.SetState(appearance.State);
    Guarded([&] { appearance.Target->Draw(painter); });
  }
}

std::vector<Stage::Drawn> Stage::DrawingOrder() const {
  std::vector<Drawn> drawn;
  for (const Appearance& appearance : BackToFront(Purpose::Drawing)) {
    drawn.push_back({appearance.Target, appearance.State.Clip, appearance.State.Tint.A});
  }
  return drawn;
}

// Layers are sorted within one scene at a time, so layer 5 of a scene still lies under layer 0 of
// the scene after it.
std::vector<Stage::Appearance> Stage::BackToFront(Purpose purpose) const {
  const Appearance screen{.State = {.ToCanvas = _root->ToParent(), .Clip = Rect::Around({0, 0}, ViewSize())}};
  std::vector<Appearance> list;
  list.reserve(_appearanceCount);
  std::vector<Appearance> scratch;
  InDrawOrder(_root->_children, [&](Node& scene) {
    const auto first = std::ssize(list);
    Collect(scene, screen, purpose, list);
    const std::span appearances(list.begin() + first, list.end());
    if (!std::ranges::is_sorted(appearances, {}, &Appearance::Layer)) SortByLayer(appearances, scratch);
  });
  _appearanceCount = std::max(_appearanceCount, list.size());
  return list;
}

void Stage::Collect(Node& node, const Appearance& parent, Purpose purpose, std::vector<Appearance>& list) const {
  const bool isDrawing = purpose == Purpose::Drawing;
  // Either test cuts off the whole branch. Hit testing ignores `Alpha`, so a node faded to nothing
  // can still be hit unless it is not interactive.
  if (!node._isLive || (isDrawing ? node.Alpha <= 0 : !node.IsInteractive)) return;
  if (!isDrawing && !node.IsHittable && node._children.empty()) return;

  Appearance own{&node, parent.State, node.Layer != 0 ? node.Layer : parent.Layer};
  DrawState& state = own.State;
  state.ToCanvas = state.ToCanvas * node.ToParent();
  // A node squashed flat covers no area, and `HitTest` needs a matrix that can be inverted.
  if (state.ToCanvas.Determinant() == 0) return;
  // A layer of its own lifts a node out of its ancestors' clipping. Layer 0 means the parent's
  // layer.
  if (node.Layer != 0) {
    state.Clip = Rect::Around({0, 0}, ViewSize());
    state.RoundClipRadius = 0;
  }
  if (isDrawing) {
    state.Tint = state.Tint * node.Tint.Faded(std::min(node.Alpha, 1.0f));
    state.Effects = Combine(state.Effects, node.Effects);
  }
  // Listed before its own clip is applied, which binds the children only. An empty clip does not
  // end the walk, since a descendant with its own layer starts from the full view again.
  if ((isDrawing || node.IsHittable) && !state.Clip.IsEmpty()) list.push_back(own);

  if (node._children.empty()) return;
  if (node.ClipsChildren) state.Clip = state.Clip.Intersection(state.ToCanvas.Bounds(node.LocalRect()));
  if (node.ClipsChildren && node.ClipsRound) {
    const Vec2 scale = state.ToCanvas.Scale();
    state.RoundClipCentre = state.ToCanvas(node.LocalRect().Center());
    // Half the shorter side as it is on the canvas: 100 by 60 at scale 2 gives 60.
    state.RoundClipRadius = std::min(node.Size().x * scale.x, node.Size().y * scale.y) / 2;
  }
  InDrawOrder(node._children, [&](Node& child) { Collect(child, own, purpose, list); });
}

std::vector<Node*> Stage::HitTest(Vec2 point) const {
  std::vector<Node*> hits;
  for (const Appearance& appearance : BackToFront(Purpose::HitTesting)) {
    // The margin is in the node's own units, so it grows and shrinks with the node.
    const Rect area = appearance.Target->LocalRect().Grown(appearance.Target->HitMargin());
    if (appearance.State.Clip.Contains(point) && area.Contains(appearance.State.ToCanvas.Inverse()(point))) {
      hits.push_back(appearance.Target);
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

std::vector<Scene*> Stage::Scenes() const {
  std::vector<Scene*> scenes;
  for (Node* child : _root->Children()) {
    if (auto* scene = dynamic_cast<Scene*>(child)) scenes.push_back(scene);
  }
  return scenes;
}

float Stage::WindowUnitsPerCanvasUnit() const { return ScaleToFitCanvas(ToVector(_window.Size())); }

// If the canvas were 1000 by 500, a window of 2000 by 2000 would have scale 2 and show 1000 by
// 1000.
Vec2 Stage::ViewSize() const { return ToVector(_window.Size()) / WindowUnitsPerCanvasUnit(); }

// The canvas has its origin in the middle and y up. At scale 1, the top left corner of a 1280 by
// 720 window is (-640, 360).
Vec2 Stage::WindowToCanvas(Vec2 point) const {
  return (point - ToVector(_window.Size()) / 2.0f) * Vec2{1, -1} / WindowUnitsPerCanvasUnit();
}

Vec2 Stage::CanvasToWindow(Vec2 point) const {
  return point * Vec2{1, -1} * WindowUnitsPerCanvasUnit() + ToVector(_window.Size()) / 2.0f;
}

float Stage::CosmeticRandom(float low, float high) {
  // Unsigned arithmetic wraps here by design. The upper 24 bits are used: the low bits of such a
  // generator repeat soonest, and a float holds 24 bits exactly.
  _randomState = _randomState * 1'664'525 + 1'013'904'223;
  return std::lerp(low, high, static_cast<float>(_randomState >> 8) / (1 << 24));
}

}  // namespace Trovane
