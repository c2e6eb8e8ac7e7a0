#pragma once

#include <array>

#include "rules/encounter/HudPresenter.h"
#include "stage/Ui.h"

namespace Trovane {

class EncounterModel;
class EncounterView;

/// How near the turn's score has come to twice the target, from 0 to 1.
float GetBlastIntensity(const EncounterModel& model);

/// The light behind the board: a blast that grows with the turn's score, a pilot's aura, and the beast's glare and
/// arms.
class Atmosphere : public Node, public HudPresenter {
 public:
  explicit Atmosphere(EncounterView& view);

  void UpdateTextEverywhere() override;
  void FadePilotAura(bool isOn) override;
  void SetBeastVisuals(bool isBeast) override;

 private:
  const EncounterModel& _model;
  Node& _blast;
  Node& _pilotAura;
  Node& _beastGlare;
  std::array<Node*, 2> _beastArms{};
};

}  // namespace Trovane
