/*
 * Carries the rules' requests for sound and platform effects to the sound player, the scene
 * loader, the device manager and the services. The constructor enters this object in the
 * encounter's Show, and from then on the rules reach the private overrides through those
 * interfaces. It also starts the loops that OnDestroy stops.
 */
#include "screens/encounter/LiveRun.h"

#include <array>
#include <string_view>

#include "screens/common/GamePieces.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "services/Services.h"

namespace Trovane {
namespace {

constexpr std::string_view Intensity = "Intensity";
// The constructor and OnDestroy both walk this list, so a loop added here is started and stopped
// alike.
constexpr std::array AmbientLoops{SoundName::P_ShopLoop, SoundName::D_SolarVisualizerHum};

}  // namespace

LiveRun::LiveRun() : _encounter(Clock()) {
  // These point back at the owner of the encounter; EncounterScene::OnDestroy empties Show when
  // the scene goes.
  _encounter.Show.Sound = this;
  _encounter.Show.Platform = this;
  SoundPlayer::SetParameter(Intensity, 0.5F);
  SoundPlayer::PlayMusicLoop(SoundName::M_DiceTheme);
  for (const SoundName loop : AmbientLoops) SoundPlayer::PlayAmbientLoop(loop);
}

// A scene that closes during a selection or a scoring must not leave the menus muffled or humming.
void LiveRun::OnDestroy() {
  SoundPlayer::StopSnapShot();
  SoundPlayer::SetParameter("chain", 0);
  for (const SoundName loop : AmbientLoops) SoundPlayer::StopAmbientLoop(loop);
}

void LiveRun::PlaySound(SoundName sound) { SoundPlayer::PlaySound(sound); }

void LiveRun::SetSlowMo(bool isOn) {
  isOn ? SoundPlayer::StartSnapShot(SnapShotName::SlowMo) : SoundPlayer::StopSnapShot();
}

void LiveRun::FadeIntensity(float intensity, float seconds) {
  // Two fades at once would both write the parameter. The new one starts from the value reached: a
  // fade from 0.5 to 1 that is cut off at 0.7 goes on from 0.7.
  _intensityFade.Kill();
  _intensityFade = TweenValue(SoundPlayer::GetParameter(Intensity), intensity, seconds,
                              [](double now) { SoundPlayer::SetParameter(Intensity, static_cast<float>(now)); });
}

bool LiveRun::IsTransitioning() const { return SceneLoader::IsTransitioning(); }

bool LiveRun::IsGamepadOrOnlyKeyboard() const { return DeviceManager::IsGamepadOrOnlyKeyboard(); }

// Credits is the one exit with a scene of its own; every other exit leads to the character
// selection.
void LiveRun::LeaveEncounter(RunExit exit) {
  SceneLoader::LoadSceneWithTransition(exit == RunExit::Credits ? SceneName::CreditsScene
                                                                : SceneName::CharacterSelectionScene);
}

void LiveRun::RecordReviewWin() {
  MobileStoreReview& review = GamePieces::GetServices().Review();
  if (review.RecordWin()) review.RequestNow();
}

void LiveRun::LaunchTapped() { GamePieces::GetServices().Analytics().LaunchTapped(); }

void LiveRun::TutorialShopPurchase() { GamePieces::GetServices().Analytics().TutorialShopPurchase(); }

void LiveRun::TributeWon(const EncounterModel& run) { GamePieces::GetServices().Analytics().TributeWon(run); }

void LiveRun::RunFinished(const EncounterModel& run, bool isVictory) {
  GamePieces::GetServices().Analytics().RunFinished(run, isVictory);
}

}  // namespace Trovane
