#pragma once

#include <vector>

#include "rules/panels/FinalBoss.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "screens/panels/OpponentPanel.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Image.h"

namespace Trovane {

/// A pilot that serves as a star card has the number of the current act in its text.
Tooltip StarCardTooltip(ArtifactName card, const EncounterModel& model);

/// The three star cards of which the final boss must be given one.
class FinalBossDraftView : public BottomPanelView<FinalBossDraftPresenter> {
 public:
  explicit FinalBossDraftView(EncounterView& view);

  std::vector<AViewItem*> FocusItems() override { return _cards->FindAll<AViewItem>(); }
  void ResetMobileTapSelection() override { _cards->ResetSelection(); }
  void OnDealt() override;

 private:
  Handle<MobileTapConfirmGroup> _cards;
};

/// The final boss, its panic and the star cards that it has been given.
class FinalBossPanelView : public OpponentPanel, public FinalBossPanelPresenter {
 public:
  explicit FinalBossPanelView(EncounterView& view);

  void OnShown() override;
  void OnHidden() override { SlideOut(); }
  void SetStarCard(int index, ArtifactName card) override;
  void SetPanicBar(float panic) override;

 private:
  void ShowHearts();

  EncounterController& _encounter;
  Node& _portrait;
  Handle<Node> _panicBar;
  std::vector<Node*> _slots;
  std::vector<Image*> _hearts;
};

}  // namespace Trovane
