#pragma once

#include <functional>
#include <utility>

#include "screens/input/ViewItem.h"

namespace Trovane {

class InputHandler;

/// What the keys and the pad's buttons mean in one scene. The hub calls these only while its scene takes input.
/// Tutorial tips show only in the encounter, whose keys put them away themselves, so the base has no tip to click. The
/// bug-report key is heard by the report form in every scene, and no key picks an item by its number.
class KeyInputController {
 public:
  virtual ~KeyInputController() = default;

  /// The hub is made by its scene and hands itself over, so a controller always has its scene.
  void Initialize(InputHandler& hub) { _hub = &hub; }

  /// Clicks the focus; with none, it focuses the start item and clicks that.
  virtual void OnClick();
  virtual void OnCancel() {}
  /// A right click that no item took. Most menus say that it means what cancel does.
  virtual void OnMouseRightClick() {}
  /// Nothing, unless a scene gives the menu key a meaning of its own.
  virtual void OnMenu() {}
  virtual void OnProceed() {}
  virtual void OnReroll() {}
  virtual void OnIncrement() {}
  virtual void OnDecrement() {}
  virtual void OnUINavigation() {}
  virtual void OnNavigateNext() {}
  virtual void OnShowGuide() {}
  virtual void OnFreeze();
  /// For developers: takes an encounter back to its previous turn.
  virtual void OnDebug();
  virtual void OnMoveHoverTowards(Coord step);
  /// Where a step leads from the focused item; null leaves the focus where it is. Every step asks it: a scene that
  /// steers some of its items itself tells them apart here, rather than each item carrying a mark for it.
  virtual AViewItem* TryGetNavItemOverride(AViewItem& item, Coord step) { return item.TryGetNavItem(step); }

 protected:
  InputHandler& Hub() const { return *_hub; }

 private:
  InputHandler* _hub = nullptr;
};

/// A key controller for a scene with only a few keys of its own. It has events for a few keys only, and the other keys
/// keep the base's meaning: no scene of ours gives them one. The right click is among the few, since the credits, which
/// are made of it, are left by it as by cancel.
class GenericKeyInputController : public KeyInputController {
 public:
  struct Events {
    std::function<void()> OnCancel{};
    std::function<void()> OnMenu{};
    std::function<void()> OnMouseRightClick{};
    std::function<void()> OnProceed{};
    std::function<void()> OnIncrement{};
    std::function<void()> OnDecrement{};
    /// Replaces the moving of the focus.
    std::function<void(Coord)> OnMoveHoverTowards{};
  };

  explicit GenericKeyInputController(Events events) : _events(std::move(events)) {}

  void OnCancel() override { Raise(_events.OnCancel); }
  void OnMenu() override { Raise(_events.OnMenu); }
  void OnMouseRightClick() override { Raise(_events.OnMouseRightClick); }
  void OnProceed() override { Raise(_events.OnProceed); }
  void OnIncrement() override { Raise(_events.OnIncrement); }
  void OnDecrement() override { Raise(_events.OnDecrement); }
  void OnMoveHoverTowards(Coord step) override {
    _events.OnMoveHoverTowards ? _events.OnMoveHoverTowards(step) : KeyInputController::OnMoveHoverTowards(step);
  }

 private:
  static void Raise(const std::function<void()>& event) {
    if (event) event();
  }

  Events _events;
};

}  // namespace Trovane
