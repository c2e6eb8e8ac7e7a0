#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/Coord.h"
#include "stage/Node.h"

namespace Trovane {

class InputHandler;
class SceneController;

class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void OnClick() = 0;
};

/// Has a secondary action: the right click, a long press, the freeze key.
class IMoreInfoable {
 public:
  virtual ~IMoreInfoable() = default;
  virtual void OnMoreInfo() = 0;
};

/// A die, which a finger drags up (+1) or down (-1) and holds to freeze.
class IBudgeable : public IMoreInfoable {
 public:
  virtual bool CanPreviewBudge(int direction) const = 0;
  /// 0 clears it.
  virtual void SetBudgePreview(int direction) = 0;
  virtual void Budge(int direction) = 0;
};

/// Anything that can be hovered, focused or clicked. The scene's input hub decides when it is.
class AViewItem : public Node {
 public:
  AViewItem() { IsHittable = true; }

  /// Nothing behind it can be pointed at or reached with keys.
  bool BlockOtherViewItems = false;
  /// Keys can move the focus onto it. The nearest-item search below needs it: a blocker or a budge arrow lies in the
  /// way of the steps without being a place to stop.
  bool IsFocusable = true;
  bool ShowCursor = true;
  /// The focus cursor's picture on this item; empty for the usual arrow.
  std::string CursorSpriteOverride;
  float CursorScaleMult = 1;
  /// The focus cursor points near the lower right corner, unless it is given a node to point at.
  Handle<Node> CursorPosition;
  /// Where keys lead from here. Failing the link, to the nearest item that way: that stands in for lists of fallback
  /// links, which every screen would have to keep up as its items come and go.
  Handle<AViewItem> LeftNav;
  Handle<AViewItem> RightNav;
  Handle<AViewItem> UpNav;
  Handle<AViewItem> DownNav;
  /// Opens its tooltip when it is hovered.
  std::function<void(AViewItem&)> Tooltip;

  bool IsHoverable() const;
  bool IsHovered() const;
  /// Hoverable, on screen, and not behind anything that blocks: keys go only where the player can see.
  bool IsExposed() const;
  /// Exposed, or only scrolled out of a list that is, so that keys can walk a list past what it shows.
  bool IsReachable() const;
  /// A `BlockerViewItem`, such as the dimmer of a dialogue box, lies over it.
  bool IsBehindBlocker() const;
  /// The item that a step of the focus leads to, if any.
  AViewItem* TryGetNavItem(Coord step) const;

  SceneController& OwnScene() const;
  InputHandler& Hub() const;

  virtual void OnHoverEnter() { ShowTooltip(); }
  virtual void OnHoverExit() { HideTooltip(); }
  void ShowTooltip();
  void HideTooltip();
  /// Rebuilds its tooltip if that is the one on show.
  void UpdateTooltip();

 protected:
  virtual bool HoverDisabledOverride() const { return false; }
};

/// A sheet that swallows the pointer: the ground of a panel, or a dimmer behind a prompt.
class BlockerViewItem : public AViewItem {
 public:
  BlockerViewItem() {
    BlockOtherViewItems = true;
    IsFocusable = false;
  }
};

/// Something that only explains itself. Ours explain themselves under every device; none is for fingers only.
class TooltipTriggerView : public AViewItem, public IClickable {
 public:
  TooltipTriggerView() = default;
  explicit TooltipTriggerView(std::function<void(AViewItem&)> tooltip) { Tooltip = std::move(tooltip); }

  void OnClick() override { ShowTooltip(); }

  /// A click during a selection only explains, and the selection goes on. No flag silences it: it has no hover sound.
  bool PreserveSelectionOnClick = true;
};

/// The items of a scene at a point of the canvas, front to back, as far as the first that blocks.
std::vector<AViewItem*> ViewItemsAt(const SceneController& scene, Vec2 point);

}  // namespace Trovane
