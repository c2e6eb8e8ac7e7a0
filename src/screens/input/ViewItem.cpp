#include "screens/input/ViewItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "screens/input/InputHandler.h"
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

}  // namespace

bool AViewItem::IsHoverable() const {
  return IsActiveInHierarchy() && !IsDestroyed() && ToCanvas().Scale().x > 0.001F && !HoverDisabledOverride();
}

bool AViewItem::IsHovered() const { return Hub().IsHovered(*this); }

bool AViewItem::IsExposed() const {
  const Vec2 centre = WorldRect().Center();
  return IsHoverable() && Rect::Around({0, 0}, GetStage().ViewSize()).Contains(centre) &&
         std::ranges::count(ViewItemsAt(OwnScene(), centre), this) > 0;
}

AViewItem* AViewItem::TryGetNavItem(Coord step) const {
  const Handle<AViewItem>& link = step.x < 0 ? LeftNav : step.x > 0 ? RightNav : step.y > 0 ? UpNav : DownNav;
  if (link && link->IsExposed()) return link.Get();

  AViewItem* nearest = nullptr;
  float lowestCost = std::numeric_limits<float>::max();
  for (AViewItem* item : OwnScene().FindAll<AViewItem>()) {
    if (item == this || !item->IsFocusable || !item->IsHoverable()) continue;
    const auto cost = StepCost(WorldRect(), item->WorldRect(), Vec2(step.x, step.y));
    if (cost && *cost < lowestCost && item->IsExposed()) {
      nearest = item;
      lowestCost = *cost;
    }
  }
  return nearest;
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
  if (OwnScene().TooltipOwner() == this) ShowTooltip();
}

std::vector<AViewItem*> ViewItemsAt(const SceneController& scene, Vec2 point) {
  std::vector<AViewItem*> items;
  for (Node* hit : scene.GetStage().HitTest(point)) {
    auto* item = hit->FindInParents<AViewItem>();
    if (item == nullptr || !item->IsWithin(scene) || !item->IsHoverable() || std::ranges::count(items, item) > 0)
      continue;
    items.push_back(item);
    if (item->BlockOtherViewItems) break;
  }
  return items;
}

}  // namespace Trovane
