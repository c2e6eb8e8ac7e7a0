#pragma once

#include "rules/encounter/RunExit.h"

namespace Trovane {

class EncounterModel;

/// What the encounter asks of the application around it: scenes, analytics, the store. This default does nothing.
class PlatformPresenter {
 public:
  virtual ~PlatformPresenter() = default;

  virtual bool IsTransitioning() const { return false; }
  virtual bool IsGamepadOrOnlyKeyboard() const { return false; }
  /// Starts the transition out of a finished run.
  virtual void LeaveEncounter(RunExit /*exit*/) {}

  /// Counts a win for the store review, and asks for the review if it is due.
  virtual void RecordReviewWin() {}
  // Milestones for the analytics.
  virtual void LaunchTapped() {}
  virtual void TutorialShopPurchase() {}
  virtual void TributeWon(const EncounterModel& /*run*/) {}
  virtual void RunFinished(const EncounterModel& /*run*/, bool /*isVictory*/) {}
};

}  // namespace Trovane
