#pragma once

#include <functional>
#include <string_view>

#include "base/Signal.h"
#include "rules/encounter/HudPresenter.h"
#include "screens/input/Button.h"
#include "stage/Image.h"
#include "stage/Label.h"

namespace Trovane {

class EncounterController;
class EncounterView;
class LocalizedLabel;

/// A button that spends a token, and shows how many are left.
class TokenButton : public Button {
 public:
  TokenButton(std::string_view icon, std::string_view titleKey, const ButtonStyle& style,
              std::function<void()> onClick);

  void SetTitle(std::string_view icon, std::string_view titleKey);
  void SetCount(int count);
  const Label& Count() const { return _count; }

  void OnHoverEnter() override;
  /// The pointer or the focus has come to it. It lies where Tippy's cover of the buttons goes.
  Signal<> Hovered;

 private:
  Image& _icon;
  LocalizedLabel& _title;
  Label& _count;
};

/// Budge, reroll and launch, and the stop button that an endless scoring brings up. The launch button steps aside
/// outside a turn, so the shop and the result may use its place.
class ActionButtons : public Node, public HudPresenter {
 public:
  explicit ActionButtons(EncounterView& view);

  AViewItem& RerollButton() const { return _reroll; }
  TokenButton& BudgeButton() const { return _budge; }
  TokenButton& RerollTokenButton() const { return _reroll; }
  AViewItem& StopButton() const { return _stop; }

  void UpdateUI(EncounterValue counter) override;
  void SetCanUndoBudge(bool canUndo) override;
  void SetStopButtonVisible(bool isVisible) override;

 private:
  void UpdateLaunch();
  void Jolt(float intensity);
  void SetLaunchShown(bool isShown);

  EncounterController& _encounter;
  Node& _abilities;
  TokenButton& _budge;
  TokenButton& _reroll;
  Node& _undoPrompt;
  Button& _launch;
  Button& _stop;
  bool _isLaunchShown = true;
};

}  // namespace Trovane
