#pragma once

#include "screens/input/InputHandler.h"
#include "screens/shell/settings/OptionViews.h"
#include "screens/shell/settings/SettingsSceneController.h"

namespace Trovane {

class SettingsKeyInputController : public KeyInputController {
 public:
  explicit SettingsKeyInputController(SettingsSceneController& settings) : _settings(settings) {}

  void OnClick() override {
    KeyInputController::OnClick();
    if (auto* option = dynamic_cast<OptionView*>(Hub().Focus())) option->OnSelectPressed();
  }

  void OnCancel() override { _settings.SaveAndExit(); }
  void OnMouseRightClick() override { OnCancel(); }
  void OnMenu() override { OnCancel(); }
  void OnReroll() override { _settings.OnResetDataPressed(); }
  void OnUINavigation() override { OnIncrement(); }

  void OnIncrement() override {
    _settings.OnNextTab();
    Hub().ResetHover();
  }

  void OnDecrement() override {
    _settings.OnPreviousTab();
    Hub().ResetHover();
  }

  void OnMoveHoverTowards(Coord step) override {
    if (OptionView* option = AdjustedBy(Hub().Focus(), step)) {
      step.x < 0 ? option->OnLeftPressed() : option->OnRightPressed();
    } else {
      KeyInputController::OnMoveHoverTowards(step);
    }
  }

  AViewItem* TryGetNavItemOverride(AViewItem& item, Coord step) override {
    return AdjustedBy(&item, step) != nullptr ? nullptr : item.TryGetNavItem(step);
  }

 private:
  /// A row with a link that way is left by it; otherwise left and right change its value. Our items find a neighbour
  /// by where they stand when no link is set, so only a link of the row's own stops the change, and rows with no value
  /// to change (toggles, keys) leave left and right to that search: it is how the focus crosses the two columns.
  static OptionView* AdjustedBy(AViewItem* item, Coord step) {
    auto* option = dynamic_cast<OptionView*>(item);
    if (option == nullptr || !option->IsAdjustable() || step.x == 0) return nullptr;
    return (step.x < 0 ? option->LeftNav : option->RightNav) ? nullptr : option;
  }

  SettingsSceneController& _settings;
};

}  // namespace Trovane
