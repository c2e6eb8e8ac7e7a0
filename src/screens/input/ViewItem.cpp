#include "screens/input/ViewItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "screens/input/InputHandler.h"
#include "screens/input/ViewItemGroup.h"
#include "stage/ScrollView.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// How awkward it is to get from one rectangle to another by a step; nothing if the other does not lie that way.
/// Straying sideways counts far more than distance, so the focus keeps to its row or column.
std::optional<float> StepCost(const Rect& from, const Rect& to, Vec2 step) {
  const Vec2 across = glm::abs(Perpendicular(step));
  const Vec2 offset = to.Center() - from.Center();
  const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0F;
  const float ahead = glm::dot(offset, step);
  if (ahead < 0.25F * glm::dot(from.Size() + to.Size(), glm::abs(step))) return std::nullopt;

  const float sideGap = std::max(glm::dot(gap, across), 0.0F);
  return std::max(glm::dot(gap, glm::abs(step)), 0.0F) + 10 * sideGap + 0.2F * std::abs(glm::dot(offset, across));
}

/// The closest focusable item below `region` that a step leads to.
AViewItem* NearestWithin(Node& region, const AViewItem& from, const Rect& origin, Coord step) {
  const bool isInList = dynamic_cast<ScrollView*>(&region) != nullptr;
  AViewItem* nearest = nullptr;
  float lowestCost = std::numeric_limits<float>::max();
  for (AViewItem* item : region.FindAll<AViewItem>()) {
    if (item == &from || !item->IsFocusable || !item->IsHoverable()) continue;
    const auto cost = StepCost(origin, item->WorldRect(), Vec2(step.x, step.y));
    if (cost && *cost < lowestCost && (isInList ? item->IsReachable() : item->IsExposed())) {
      nearest = item;
      lowestCost = *cost;
    }
  }
  return nearest;
}

/// Where a link ends, if it can be followed. A link is followed only to an item that the player can see: a covered or
/// scrolled-away one leaves the step to the nearest-item search, as a disabled one does.
AViewItem* Follow(const Handle<AViewItem>& link, const AViewItem& from, Coord step) {
  AViewItem* target = link.Get();
  if (const auto* group = dynamic_cast<DynamicViewItemGroup*>(target)) target = group->GetEntry(from, step);
  return target != nullptr && target->IsReachable() ? target : nullptr;
}

bool IsOnScreen(const Node& node) {
  return Rect::Around({0, 0}, node.GetStage().ViewSize()).Contains(node.WorldRect().Center());
}

/// Whether a blocking item of the type `T` lies in front of a node's centre.
template <class T>
bool IsBehind(const Node& node, const SceneController& scene) {
  bool isBlocked = false;
  for (Node* hit : node.GetStage().HitTest(node.WorldRect().Center())) {
    if (hit->IsWithin(node)) return isBlocked;
    const T* item = hit->FindInParents<T>();
    isBlocked |= item != nullptr && item->BlockOtherViewItems && item->IsWithin(scene) && item->IsHoverable();
  }
  return false;
}

}  // namespace

bool AViewItem::IsHoverable() const {
  // An item is hidden by squashing it to no width, but a mirrored one is still there.
  return IsActiveInHierarchy() && !IsDestroyed() && std::abs(ToCanvas().Scale().x) > 0.001F && !HoverDisabledOverride();
}

bool AViewItem::IsHovered() const { return Hub().IsHovered(*this); }

bool AViewItem::IsExposed() const {
  return IsHoverable() && IsOnScreen(*this) &&
         std::ranges::count(ViewItemsAt(OwnScene(), WorldRect().Center()), this) > 0;
}

bool AViewItem::IsReachable() const {
  const auto* list = Parent()->FindInParents<ScrollView>();
  if (list == nullptr || list->WorldRect().Contains(WorldRect().Center())) return IsExposed();
  return IsHoverable() && IsOnScreen(*list) && !IsBehind<AViewItem>(*list, OwnScene());
}

bool AViewItem::IsBehindBlocker() const { return IsBehind<BlockerViewItem>(*this, OwnScene()); }

// The nearest item that way stands in for a lack of links: a focused item without them never goes back to the start
// item, which would lose the player's place on screens that link few of their items.
AViewItem* AViewItem::TryGetNavItem(Coord step) const {
  if (std::abs(step.x) + std::abs(step.y) != 1) return nullptr;
  const Handle<AViewItem>& link = step.x < 0 ? LeftNav : step.x > 0 ? RightNav : step.y > 0 ? UpNav : DownNav;
  if (AViewItem* target = Follow(link, *this, step)) return target;

  // A list is walked to its end first, and left from within its frame even if it has yet to scroll there.
  Rect origin = WorldRect();
  if (auto* list = Parent()->FindInParents<ScrollView>()) {
    if (AViewItem* next = NearestWithin(*list, *this, origin, step)) return next;
    const Rect frame = list->WorldRect();
    origin = origin.Moved(glm::max(frame.Min - origin.Min, Vec2(0)) + glm::min(frame.Max - origin.Max, Vec2(0)));
  }
  return NearestWithin(OwnScene(), *this, origin, step);
}

SceneController& AViewItem::OwnScene() const { return *Parent()->FindInParents<SceneController>(); }

InputHandler& AViewItem::Hub() const { return OwnScene().Hub(); }

void AViewItem::ShowTooltip() {
  if (Tooltip) Tooltip(*this);
}

void AViewItem::HideTooltip() {
  if (OwnScene().TooltipOwner() == this) OwnScene().HideTooltip();
}

void AViewItem::UpdateTooltip() {
  SceneController& scene = OwnScene();
  if (scene.TooltipOwner() != this) return;
  scene.SetRefillingTooltip(true);
  ShowTooltip();
  scene.SetRefillingTooltip(false);
}

std::vector<AViewItem*> ViewItemsAt(const SceneController& scene, Vec2 point) {
  std::vector<AViewItem*> items;
  std::vector<AViewItem*> onTheirFace;
  for (Node* hit : scene.GetStage().HitTest(point)) {
    auto* item = hit->FindInParents<AViewItem>();
    // An item belongs to the scene that it lies in, rather than to whichever was on top when it was enabled.
    if (item == nullptr || !item->IsWithin(scene) || !item->IsHoverable()) continue;
    if (hit->LocalRect().Contains(hit->ToLocal(point))) onTheirFace.push_back(item);
    if (std::ranges::count(items, item) > 0) continue;
    items.push_back(item);
    // What lies in front of a blocker stays hovered with it: our blockers are the grounds of panels, under buttons.
    if (item->BlockOtherViewItems) break;
  }

  // Buttons stand closer together than their margins reach: one that the point lies on goes before a neighbour that
  // only its margin brings in, whichever is drawn in front. An item that holds the front one is no neighbour.
  if (items.empty() || std::ranges::count(onTheirFace, items.front()) > 0) return items;
  const auto isNeighbourUnderPoint = [&](AViewItem* item) {
    return dynamic_cast<IClickable*>(item) != nullptr && std::ranges::count(onTheirFace, item) > 0 &&
           !items.front()->IsWithin(*item);
  };
  if (const auto under = std::ranges::find_if(items, isNeighbourUnderPoint); under != items.end()) {
    std::rotate(items.begin(), under, under + 1);
  }
  return items;
}

}  // namespace Trovane
