#pragma once

#include <array>
#include <vector>

#include "base/Enum.h"
#include "base/Scheduler.h"
#include "rules/core/ArtifactModel.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// The screens between two acts, in order. The Overseer has a level-up screen of its own.
TROVANE_ENUM(RewardScreen, None, LevelUp, OverseerLevelUp, PilotDraft, LegendaryDraft)

class SpecialRewardPanelPresenter : public BottomPanelPresenter {
 public:
  /// Brings a screen in, at the panel's `Speed`. After a reroll the legendary draft is brought in anew.
  virtual void OnScreenEntered(RewardScreen /*screen*/) {}
  /// Its choice has been made, or its offer is being rerolled.
  virtual void OnScreenLeft(RewardScreen /*screen*/) {}
  virtual void SetRerollCrossedOut(bool /*isCrossedOut*/) {}
  /// Drops the tap that has chosen a button, and the hover of everything on the panel.
  virtual void ResetRewardInteraction() {}
};

/// The rewards for beating a pilot: a level for the commander's artifact, tokens and a heart, and a power while a
/// legendary slot is free. Each screen takes one choice.
class SpecialRewardPanel final : public ABottomPanel<SpecialRewardPanelPresenter> {
 public:
  static constexpr int BudgeReward = 3;
  static constexpr int ChronoReward = 2;
  static constexpr int OfferSize = 3;
  /// What a skip for money gives: the first of these that the run lacks, or nothing once it holds all three. They
  /// earn alike.
  static constexpr std::array IncomeTokens{ArtifactName::Income, ArtifactName::Income2, ArtifactName::Income3};

  using ABottomPanel::ABottomPanel;

  /// The screen that waits for a choice; `None` between two screens.
  RewardScreen Screen() const { return _screen; }
  /// Animation times are multiplied by this.
  float Speed() const { return _speed; }
  /// The artifacts that can gain a level, as they would then be: one, or the Overseer's two.
  std::vector<ArtifactModel> GetLevelUpPreviews() const;
  /// Under scarcity the player takes one of the pilot's three rewards instead of all.
  bool IsChooseOne() const;
  bool CanReceiveHeart() const;
  /// The powers on offer. There may be fewer than three.
  const std::vector<ArtifactName>& Artifacts() const { return _artifacts; }
  /// Whether the run's rules forbid rerolling the powers.
  bool IsRerollBarred() const;
  /// Only the legendary draft can be rerolled.
  bool CanReroll() const { return _screen == RewardScreen::LegendaryDraft && !IsRerollBarred(); }

  // What the player does.

  void OnPressLevelUpProceed();
  void OnPressOverseerChoice(int index);
  void OnPressReceiveBudge();
  void OnPressReceiveChrono();
  void OnPressReceiveHeart();
  void OnPressReceiveAllButton();
  void OnPressArtifactSelect(int index);
  /// Takes an income artifact instead of a power.
  void OnPressSkipForMoney();
  /// The proceed key: it takes the screen's way on, where there is one that needs no choosing.
  void OnSpecialRewardProceed();
  // No button of the panel starts the next turn by itself: the choice that ends the last screen queues it.

  // What the rules do.

  void Hide(bool isInstant) override;
  Routine SetupLevelUp(bool waitForAnimation);
  Routine Reroll();
  /// The final boss's draft uses the same mark.
  void SetRerollCrossedOut(bool isCrossedOut) { View().SetRerollCrossedOut(isCrossedOut); }

 private:
  void ResetRewardInteraction() { View().ResetRewardInteraction(); }
  void EnterScreen(RewardScreen screen);
  void LeaveScreen();
  Routine AnnounceAfter(float duration);
  void StartTransition(Routine transition);
  void TakeLevelUp(TaskPtr levelUp);
  Routine SetupPilotDraft();
  void TakePilotReward(int budges, int chronos, bool withHeart);
  Routine OnProceedFromPilotDraft();
  Routine CreateNewDraft();
  bool AwaitsLegendaryChoice() const;
  void TakeLegendary(ArtifactName artifact);

  RewardScreen _screen = RewardScreen::None;
  std::vector<ArtifactName> _artifacts;
  float _speed = 0.8F;
  RoutineHandle _transition;
};

}  // namespace Trovane
