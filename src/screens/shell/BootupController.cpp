#include "screens/shell/BootupController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "rules/core/DataManager.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/shell/TitleLogo.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float FadeTime = 0.4F;
constexpr double PauseBetweenLogos = 0.8;

constexpr TextStyle LogoName{.Size = 46, .Bold = true, .Spacing = 6};
constexpr TextStyle LogoLine{.Size = 22, .Color = Palette::Quiet};
constexpr TextStyle Prompt{
    .Size = 25, .Color = Palette::Gold, .Bold = true, .MinSize = 15, .Outline = {Palette::Ink, 4}};

bool IsPress(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
         event.type == SDL_CONTROLLERBUTTONDOWN;
}

/// What the arcade machine plays while it waits for a player.
void AddAttractMode(Node& screen) {
  screen.ClipsChildren = true;
  // Pictures share no material here, so the turning vortex needs no copy of its own.
  screen.Add<Image>("title/Vortex", 580).TweenRotation(-360, 24).Ease(Linear).Loops(Tween::Forever);
  Node& swarm = screen.Add<GridLayout>(5, Vec2{68, 68}, Vec2{6, 4}).At({-32, 68});
  for (const EntityName kind : {EntityName::Oculus, EntityName::Martian}) {
    for (int count = 0; count < 5; ++count) swarm.Add<Image>(PictureOf(kind), 66);
  }
  swarm.TweenMoveX(32, 1.6F).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
  Node& die = screen.Add<Image>("icons/Die6", 60).At({0, -58}).Rotated(-12);
  die.TweenRotation(12, 0.8F).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
}

}  // namespace

BootupController::BootupController() : _canvas(Add()) {
  // Only a press on the title itself counts: the bug-report form and the console open over it, and the keys that open,
  // fill in or close them are theirs. The stage hands a press to them first, so the scene on top is asked both when
  // the frame began and now.
  Listen(GetStage().EventReceived, [this](const SDL_Event& event) {
    if (IsPress(event) && _isOnTop && SceneLoader::GetActiveScene() == this) OnPressAnything();
  });
  _startUp = Start(StartUp());
}

Routine BootupController::StartUp() {
  co_await WaitForSeconds(1);
  SoundPlayer::PlayMusicLoop(SoundName::M_DiceMenu);
  SoundPlayer::StartSnapShot(SnapShotName::SlowMo);
  co_await WaitForSeconds(0.1);
  co_await ShowLogo("StudioLogo", 2, 0.5);
  co_await ShowLogo("PublisherLogo", 1.5, 1);
  co_await ShowLogo("AudioLogo", 1.5, 1);
  co_await ShowMainScreen();
}

Routine BootupController::ShowLogo(std::string name, double holdSeconds, double restSeconds) {
  Node& logo = _canvas.Add().Faded(0);
  logo.Add<Image>("title/" + name, 240).At({0, 70});
  logo.Add<LocalizedLabel>(name + "_Misc", LogoName).At({0, -96});
  logo.Add<LocalizedLabel>(name + "Line_Misc", LogoLine).At({0, -146});

  logo.TweenAlpha(1, FadeTime);
  co_await WaitForSeconds(holdSeconds);
  logo.TweenAlpha(0, FadeTime);
  co_await WaitForSeconds(restSeconds + PauseBetweenLogos);
  logo.Destroy();
}

Routine BootupController::ShowMainScreen() {
  Node& machine = _canvas.Add<Image>("title/Cabinet").Faded(0);
  _titleScreen = &machine;
  machine.Add<TitleLogo>().At({0, 263}).Scaled(0.68F);
  Node& screen = machine.Add().Sized({464, 304}).At({0, 4});
  AddAttractMode(screen);
  const char* promptKey = DataManager::IsMobileBuild ? "TapAnywhere_Misc" : "PressAnyButton_Misc";
  _prompt = &screen.Add<LocalizedLabel>(promptKey, Prompt).Sized({440, 44}).At({0, -120}).Faded(0);

  machine.TweenAlpha(1, FadeTime);
  _isTitleShown = true;
  co_await WaitForSeconds(0.5);
  _isPulsing = true;
}

// The prompt joins its wave at a low point instead of jumping in, and after the press it only gets fainter.
void BootupController::Update(float /*deltaTime*/) {
  _isOnTop = SceneLoader::GetActiveScene() == this;
  if (!_isPulsing) return;
  const auto wave = static_cast<float>((std::sin(2 * Clock().Time()) + 1) / 2);
  if (_isEndingScene) {
    _prompt->Alpha = std::min(wave, _prompt->Alpha);
  } else if (_isNewlyShown) {
    _isNewlyShown = wave > 0.01F;
  } else {
    _prompt->Alpha = wave;
  }
}

void BootupController::OnPressAnything() {
  if (!_isTitleShown || std::exchange(_isEndingScene, true)) return;
  _startUp.Stop();  // A press in the title's first half second leaves the prompt unshown, rather than pulsing out.
  SoundPlayer::PlaySound(SoundName::P_InvaderTurn);
  _titleScreen->TweenAlpha(0, 1);
  // The boot scene is one of the loader's own here, so the transition closes it with the rest once the curtain is down.
  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
  // The curtain's scene is loaded within the call, so the fade need not wait for it.
  _canvas.TweenAlpha(0, 0.5F);
}

}  // namespace Trovane
