#pragma once

#include <optional>

#include "rules/core/PilotName.h"
#include "rules/panels/Dice.h"
#include "rules/panels/Panel.h"

namespace Trovane {

class PilotPanelPresenter {
 public:
  virtual ~PilotPanelPresenter() = default;

  /// Sweeps the banner of an entering pilot, or of the final boss, across the screen.
  virtual void ShowPilot(PilotName /*pilot*/) {}
  /// The pilot has changed, or the danger die has taken the place of the ability card.
  virtual void OnContentChanged() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
};

/// The side panel of the tribute's pilot, with the danger die that some pilots roll.
class PilotPanel final : public Presented<PilotPanelPresenter> {
 public:
  explicit PilotPanel(EncounterController& encounter)
      : Presented(encounter), _dangerDice(encounter, Dice::DangerIndex) {}

  /// The number that stands for "[#]" in the pilot's ability text, for the pilots that grow with the act.
  static std::optional<int> GetAbilityNumber(PilotName pilot, int actNumber);
  /// What the pilot multiplies the target of its tribute by as it arrives: 1 for the pilots who leave it alone.
  static float TargetFactorOnArrival(PilotName pilot);

  bool IsShown() const { return _isShown; }
  PilotName Pilot() const { return _pilot; }
  bool IsAbilityCardShown() const { return _isAbilityCardShown; }
  /// The model mirrors its face and its crack.
  Dice& DangerDice() { return _dangerDice; }
  const Dice& DangerDice() const { return _dangerDice; }
  /// The face of the column whose bottom cell Garu's artillery strikes when the turn ends; 0 when none is aimed at.
  int ArtilleryStrikeFace() const;
  /// The face that springs Kaia's booby trap when a die shows it; 0 when no trap is set.
  int BoobyTrapFace() const;

  /// Announces the pilot with the banner. Nothing waits for it.
  void ShowPilot(PilotName pilot) { View().ShowPilot(pilot); }
  void SetPilot(PilotName pilot);
  void Show();
  void Hide();

  /// Rolls the danger die. Storing its face in the model is up to the caller.
  // A pilot fights with one danger die, and every pilot rolls exactly one, so the panel holds one and takes no count.
  void RollDice();
  /// Puts the danger die of a resumed run back, if it had one.
  void RestoreDice();
  void ShowBudgeButtons();
  void HideBudgeButtons() { _dangerDice.HideBudgeButtons(); }

 private:
  void SetAbilityCardShown(bool isShown);

  Dice _dangerDice;
  PilotName _pilot = PilotName::None;
  bool _isShown = false;
  bool _isAbilityCardShown = true;
};

}  // namespace Trovane
