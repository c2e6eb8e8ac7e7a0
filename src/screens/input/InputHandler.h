#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "screens/input/KeyInputController.h"
#include "screens/input/MouseInputController.h"
#include "screens/input/SceneController.h"
#include "screens/input/ViewItem.h"
#include "stage/input/InputAction.h"

namespace Trovane {

/// A scene's input hub. It keeps the list of hovered items, which under keys is the one focused item, and hands the
/// player's actions to the pointer and key controllers while its scene is the active one.
class InputHandler : public Node {
 public:
  InputHandler(SceneController& scene, std::unique_ptr<KeyInputController> keys);

  SceneController& OwnScene() const { return _scene; }
  KeyInputController& Keys() const { return *_keys; }
  const GenericMouseInputController& Pointer() const { return _pointer; }
  /// An overlay within the scene brings its own keys; null returns to the scene's.
  void SwapKeyInputController(KeyInputController* next);

  /// Front to back.
  std::vector<AViewItem*> CurrentHoveredViewItems() const;
  bool IsHovered(const AViewItem& item) const;
  AViewItem* Focus() const;
  template <class T>
  T* FindHovered() const {
    for (AViewItem* item : CurrentHoveredViewItems()) {
      if (auto* match = dynamic_cast<T*>(item)) return match;
    }
    return nullptr;
  }

  /// Makes exactly these the hovered items, as far as they may be hovered.
  void Hover(const std::vector<AViewItem*>& items);
  /// Focuses an item, and scrolls it into sight.
  void OnHoverViewItemByKey(AViewItem& item);
  void OnViewItemHoverExit(AViewItem& item);
  void ClearViewItems() { Hover({}); }
  /// Under keys, sends the focus back to the scene's start item.
  void ResetHover();
  /// Focuses the start item, or failing that anything that can be reached.
  void FocusSomething();
  /// Under keys, refreshes the look and the tooltip of the focused item.
  void RehoverCurrentViewItem();

  virtual void ClickViewItems(const std::vector<AViewItem*>& items) { ProcessViewItemsOnClick(items); }
  /// The secondary action. False if nothing took it.
  virtual bool OnMoreInfo() { return false; }
  /// Whether a first tap has chosen this item, so that a second one must reach it.
  virtual bool IsAwaitingSecondTap(const AViewItem& item) const;

  virtual bool MayClick(const AViewItem& /*item*/) const { return true; }
  /// Whether a touch on the tooltip puts it away, rather than reaching what lies under it.
  virtual bool IsTooltipDismissable() const { return false; }

  /// From the first repeat of a held direction until it is let go.
  bool IsHoldingDirection() const { return _holdIterationNum > 0; }
  void StopAllHolds();

 protected:
  void Update(float deltaTime) override;

  /// Clicks the first item that can be clicked.
  bool ProcessViewItemsOnClick(const std::vector<AViewItem*>& items);
  virtual bool MayHover(const AViewItem& /*item*/) const { return true; }
  virtual bool WantsAutomaticFocus() const { return true; }

 private:
  void RegisterInputs();
  void UpdateFocus();
  void LogRegistration(std::string_view what) const;
  void OnDeviceChanged();
  void OnMove(const InputContext& context);
  Routine HoldDirectional(InputContext context);

  SceneController& _scene;
  std::unique_ptr<KeyInputController> _sceneKeys;
  KeyInputController* _keys;
  GenericMouseInputController _pointer{*this};
  std::vector<Handle<AViewItem>> _hovered;
  RoutineHandle _hold;
  Coord _heldNavigationVec;
  int _holdIterationNum = 0;
  bool _wasTakingInput = false;
};

}  // namespace Trovane
