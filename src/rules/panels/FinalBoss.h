#pragma once

#include <vector>

#include "rules/core/ArtifactName.h"
#include "rules/panels/Panel.h"

namespace Trovane {

class FinalBossDraftPresenter : public BottomPanelPresenter {
 public:
  virtual void OnDealt() {}
  virtual void OnSelected(int /*draftNumber*/) {}
};

/// Between the final boss's turns the player must hand it one of three star cards.
class FinalBossDraft final : public ABottomPanel<FinalBossDraftPresenter> {
 public:
  static constexpr int OfferSize = 3;

  using ABottomPanel::ABottomPanel;

  const std::vector<ArtifactName>& StarCards() const { return _starCards; }
  /// A card of this offer has been taken.
  bool IsSelected() const { return _isSelected; }

  void CreateDraft();
  /// Takes the card at that place of the offer, and opens the shop.
  void OnSelect(int draftNumber);

 private:
  std::vector<ArtifactName> _starCards;
  bool _isSelected = false;
};

class FinalBossPanelPresenter {
 public:
  virtual ~FinalBossPanelPresenter() = default;

  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// `None` is an empty slot.
  virtual void SetStarCard(int /*index*/, ArtifactName /*card*/) {}
  /// From 0, unhurt, to 1, beaten.
  virtual void SetPanicBar(float /*panic*/) {}
};

/// The side panel with the final boss's star cards and its panic bar.
class FinalBossPanel final : public Presented<FinalBossPanelPresenter> {
 public:
  static constexpr int StarCardCount = 5;
  /// The final boss's hearts when it arrives.
  static constexpr int HeartCount = 3;

  using Presented::Presented;

  bool IsShown() const { return _isShown; }
  void Show();
  void Hide();
  void SetStarCard(int index, ArtifactName card) { View().SetStarCard(index, card); }
  void UpdateFromSave();
  /// Shows the boss's hearts as the model now has them.
  void LoseHeart();

 private:
  bool _isShown = false;
};

}  // namespace Trovane
