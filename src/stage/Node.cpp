/*
 * Keeps the tree of nodes: ownership, liveness, placement and the order of layout. `Add` announces
 * the parent, the constructor picks it up, and `Adopt` then hands the finished node to its
 * parent's list. Destroying only marks a node and tells the stage, so pointers to it hold for the
 * rest of the frame. Each node stores whether it is live, and `RefreshLiveness` carries changes
 * down the tree. Sizes and transforms are worked out on each call from the node and its ancestors.
 */
#include "stage/Node.h"

#include <algorithm>
#include <stdexcept>

#include "stage/Guarded.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// Carries the parent from `Add` into the base constructor, so that no node class has to pass it along.
thread_local Node* expectantParent = nullptr;

Node* TakeExpectantParent() {
  if (!expectantParent) throw std::logic_error("Nodes are made with Add");
  // Cleared as it is taken, so one announcement serves one node and the constructor can add
  // children of its own.
  return std::exchange(expectantParent, nullptr);
}

}  // namespace

Node::Node() : Node(TakeExpectantParent()) {}

Node::Node(Node* parent) : Node(RootTag{}, parent->_stage) {
  _parent = parent;
  _isLive = parent->_isLive;
}

Node::Node(RootTag, Stage& stage) : _stage(stage), _routines(stage.Clock()) {}

Node::~Node() {
  // Routines may refer to the children, so they stop while the children still exist.
  _routines.StopAll();
  // Later children may lean on earlier ones, as later members do.
  while (!_children.empty()) {
    const std::unique_ptr<Node> last = std::move(_children.back());
    // The child leaves the list before `last` frees it at the end of the pass, so its destructor
    // does not find it among the children.
    _children.pop_back();
  }
}

void Node::ExpectChild() { expectantParent = this; }

void Node::Adopt(std::unique_ptr<Node> child) {
  Node& node = *child;
  // Its constructor may have chosen another parent already.
  node._parent->_children.push_back(std::move(child));
  // Runs before `_isBuilt` is set, so a change of liveness made during construction calls no
  // handler, and `OnEnable` comes exactly once below.
  node.RefreshLiveness();
  node._isBuilt = true;
  if (node._isLive) node.OnEnable();
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // A node still under construction is in no list yet. `SetParent` then only changes `_parent`,
  // and `Adopt` files the node there.
  if (place == siblings.end()) return nullptr;
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::Destroy() {
  // The root has no parent to free it, so only its children go.
  if (!_parent) return DestroyChildren();
  _isDestroyed = true;
  _stage._hasDestroyedNodes = true;
  RefreshLiveness();
}

void Node::DestroyChildren() { std::ranges::for_each(Children(), &Node::Destroy); }

void Node::SetActive(bool isActive) {
  _isActive = isActive;
  RefreshLiveness();
}

// Stops where nothing changed, since liveness below depends on this node's. Handlers run parents
// first. They are guarded so that one that throws does not keep the news from the rest of the
// subtree, and the children are copied to a list because a handler may add or move nodes.
void Node::RefreshLiveness() {
  const bool isLive = _isActive && !_isDestroyed && (!_parent || _parent->_isLive);
  if (isLive == _isLive) return;
  _isLive = isLive;
  if (_isBuilt) Guarded([&] { isLive ? OnEnable() : OnDisable(); });
  std::ranges::for_each(Children(), &Node::RefreshLiveness);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) {
    if (!child->_isDestroyed) children.push_back(child.get());
  }
  return children;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  const auto visit = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node._children) {
      if (!child->_isDestroyed) self(self, *child);
    }
  };
  visit(visit, *this);
  return nodes;
}

void Node::SetParent(Node& parent, bool keepsWorldPosition) {
  if (parent.IsWithin(*this)) throw std::logic_error("A node cannot be moved below itself");
  // Read before the move, while the old parent still defines it.
  const Vec2 world = WorldPosition();
  if (auto self = Detach()) parent._children.push_back(std::move(self));
  _parent = &parent;
  if (keepsWorldPosition) SetWorldPosition(world);
  RefreshLiveness();
}

void Node::SetSiblingIndex(int index) {
  auto self = _parent ? Detach() : nullptr;
  if (!self) return;
  auto& siblings = _parent->_children;
  // The index counts the list without this node: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Node& Node::At(Vec2 position) {
  Position = position;
  return *this;
}

Node& Node::Sized(Vec2 size) {
  _sizing = Sizing::Own;
  _size = size;
  return *this;
}

Node& Node::Dock(Vec2 place, Vec2 offset) {
  Anchor = place;
  return Pivoted(place).At(offset);
}

Node& Node::Pivoted(Vec2 pivot) {
  Pivot = pivot;
  return *this;
}

Node& Node::Stretched(Vec2 margin) {
  _sizing = Sizing::Parent;
  _size = margin;
  return *this;
}

Node& Node::FillingScreen() {
  _sizing = Sizing::Screen;
  return *this;
}

Node& Node::Scaled(float scale) {
  Scale = {scale, scale};
  return *this;
}

Node& Node::Rotated(float degrees) {
  Rotation = degrees;
  return *this;
}

Node& Node::Tinted(Color tint) {
  Tint = tint;
  return *this;
}

Node& Node::Faded(float alpha) {
  Alpha = alpha;
  return *this;
}

Node& Node::Hidden() {
  SetActive(false);
  return *this;
}

Node& Node::Hittable() {
  IsHittable = true;
  return *this;
}

Node& Node::Named(std::string name) {
  Name = std::move(name);
  return *this;
}

Vec2 Node::Box() const {
  if (_sizing == Sizing::Own) return _size;
  // When stretched, `_size` is the margin on each side: a parent 300 wide with a margin of 20
  // leaves 260, and never less than 0.
  return _sizing == Sizing::Screen ? _stage.ViewSize() : glm::max(_parent->Size() - 2.0f * _size, 0.0f);
}

Vec2 Node::Size() const {
  const Vec2 box = Box();
  if (box.x > 0 && box.y > 0) return box;
  // Asked only when a side is open. An override of `ContentSize` may use `Box`, but calling `Size`
  // there would recurse without end.
  const Vec2 content = ContentSize();
  return {box.x > 0 ? box.x : content.x, box.y > 0 ? box.y : content.y};
}

Affine Node::ToParent() const {
  Affine transform = Affine::From({Position.x + _shakeOffset.x, Position.y + _shakeOffset.y}, Rotation + _shakeAngle,
                                  Scale + _shakeScale);
  // Position counts from the anchor, while the origin must be the node's centre, so the pivot's
  // turned and scaled offset is taken off. A node 60 wide, docked left in a parent 200 wide, gets
  // -100 + 30 = -70, and its left edge meets the parent's at -100.
  if (_parent && (Anchor.x != 0 || Anchor.y != 0)) transform.Origin += Anchor * _parent->Size();
  if (Pivot.x != 0 || Pivot.y != 0) transform.Origin -= transform.Turn(Pivot * Size());
  return transform;
}

// Where the pivot lies on the canvas, without this node's own shake, so that `PositionFor` can
// undo it exactly.
Vec2 Node::WorldPosition() const { return _parent ? _parent->ToWorld(Anchor * _parent->Size() + Position) : Position; }

Vec2 Node::PositionFor(Vec2 world) const {
  return _parent ? _parent->ToLocal(world) - Anchor * _parent->Size() : world;
}

void Node::LayOut() {
  // Children go first because `Arrange` needs their final sizes. The loop counts by index, as an
  // `Arrange` that adds nodes here could invalidate iterators.
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (Node& child = *_children[i]; child._isActive && !child._isDestroyed) child.LayOut();
  }
  Arrange();
}

}  // namespace Trovane
