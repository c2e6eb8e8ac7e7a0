#pragma once

#include "rules/encounter/EncounterController.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/engine/SoundPresenter.h"
#include "stage/Node.h"

namespace Trovane {

/// Owns the encounter of a scene, and joins it to the sound, the scene loader and the services.
class LiveRun : public Node, private SoundPresenter, private PlatformPresenter {
 public:
  LiveRun();

  EncounterController& Encounter() { return _encounter; }

 protected:
  void OnDestroy() override;

 private:
  void PlaySound(SoundName sound) override;
  void SetSlowMo(bool isOn) override;
  void FadeIntensity(float intensity, float seconds) override;

  bool IsTransitioning() const override;
  bool IsGamepadOrOnlyKeyboard() const override;
  void LeaveEncounter(RunExit exit) override;
  void RecordReviewWin() override;
  void LaunchTapped() override;
  void TutorialShopPurchase() override;
  void TributeWon(const EncounterModel& run) override;
  void RunFinished(const EncounterModel& run, bool isVictory) override;

  EncounterController _encounter;
  Tween _intensityFade;
};

}  // namespace Trovane
