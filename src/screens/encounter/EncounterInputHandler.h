#pragma once

#include <optional>
#include <vector>

#include "rules/core/Ids.h"
#include "rules/core/Phase.h"
#include "screens/input/InputHandler.h"

namespace Trovane {

class AEncounterViewItem;
class ButtonView;
class EncounterController;
class EncounterScene;

/// The encounter's input hub. It routes presses around a running selection, and holds them to what the tips allow.
class EncounterInputHandler : public InputHandler {
 public:
  explicit EncounterInputHandler(EncounterScene& scene);

  void ClickViewItems(const std::vector<AViewItem*>& items) override;
  bool OnMoreInfo() override;
  bool IsAwaitingSecondTap(const AViewItem& item) const override;
  bool MayClick(const AViewItem& item) const override;
  bool IsTooltipDismissable() const override { return true; }

 protected:
  void Update(float deltaTime) override;
  bool MayHover(const AViewItem& item) const override;
  bool WantsAutomaticFocus() const override;

 private:
  using Items = std::vector<AViewItem*>;

  bool IsExemptFromTips(const AViewItem& item) const;
  void OnPhaseChanged(Phase phase);
  void ChooseStartItems();

  bool ClickOutsideSelection(const Items& items);
  bool ProcessSelectViewItems(const Items& items);
  bool TrySelect(AEncounterViewItem& item);
  /// Whether the pick waits for the player's word.
  bool AskBeforeReplacing(const AEncounterViewItem& item);
  bool TryCancelFor(AViewItem& item);
  void CancelSelection();
  bool IsSelectedDraftChoice(const AViewItem& item) const;
  bool ShouldHideMobileSelectionTooltip() const;
  bool ShouldExitHoverAfterPick(const AEncounterViewItem& item, bool hidesTooltip) const;
  Routine ClickWhenReady(Handle<AViewItem> item);

  void PreviewHoveredTarget();

  bool TryToggleHoveredDraftFreeze();
  void ResetMobileTapSelection();
  void TryResetTippyOnBackgroundTap(const Items& items);
  void ResetCovers();

  EncounterScene& _scene;
  EncounterController& _encounter;
  /// The candidate whose preview was asked for last, and in which selection.
  std::optional<ID> _previewedTarget;
  int _previewedSelection = 0;
};

}  // namespace Trovane
