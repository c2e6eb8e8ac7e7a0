#include "rules/panels/VictoryPanel.h"

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"

namespace Trovane {

Ending VictoryPanel::GetEnding() const {
  const RunChoice& choice = Encounter().Model().Choice;
  if (choice.IsChallenge(ChallengeName::UltimateEnding) || choice.IsChallenge(ChallengeName::ChapterX)) {
    return Ending::Ultimate;
  }
  return choice.CurrentDifficulty == DifficultyName::Chapter6 ? Ending::True : Ending::Normal;
}

bool VictoryPanel::IsEndlessOffered() const { return !Encounter().Model().IsTrueFinalTribute(); }

void VictoryPanel::OnPressHide() {
  if (!Encounter().IsHandlingVictoryAction()) HidePanel();
}

void VictoryPanel::OnPressEndless() {
  if (!_isTransitioning) Encounter().RequestVictoryAction(true);
}

void VictoryPanel::OnPressExitGame() {
  if (!_isTransitioning) Encounter().RequestVictoryAction(false);
}

void VictoryPanel::ShowPanel() {
  // A panel that is shown already has nothing to show again, and its details box must not close and open anew.
  if (_isShown || _isTransitioning) return;
  _isShown = true;
  BeginTransition(ShowTime);
  Encounter().SetPhase(Phase::VictoryPanel);
  if (Encounter().Model().IsTrueFinalTribute()) DataManager::LoggerDataSO().HasWonEndless = true;
  View().OnShown();
}

// A hide asked for while the panel is on its way in is ignored, but it still puts out the fireworks. A panel that is
// not shown has nothing to hide, and its hide would put the phase back to the victory screen's from wherever it stands.
void VictoryPanel::HidePanel() {
  View().OnHideAsked();
  if (!_isShown || _isTransitioning) return;
  _isShown = false;
  BeginTransition(HideTime);
  View().OnHidden();
  Encounter().SetPhase(Phase::Victory);
}

Routine VictoryPanel::HideAndWait() {
  const auto isMoving = [this] { return _isTransitioning; };
  co_await WaitWhile(isMoving);
  HidePanel();
  co_await WaitWhile(isMoving);
}

void VictoryPanel::BeginTransition(double seconds) {
  _isTransitioning = true;
  Encounter().Routines().After(seconds, [this] { _isTransitioning = false; });
}

}  // namespace Trovane
