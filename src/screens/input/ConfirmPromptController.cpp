/*
 * Shows a yes-or-no question in a scene loaded over the others and runs an action on a yes. The
 * static calls load the scene, which starts with an empty title, and then hand it the text and the
 * action. The buttons, the cancel key and the countdown all end in `Answer`, which lets one answer
 * through, starts the closing animation and then runs the action.
 */
#include "screens/input/ConfirmPromptController.h"

#include <memory>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/input/Dialog.h"
#include "screens/input/KeyInputController.h"
#include "stage/Image.h"

namespace Trovane {
namespace {

constexpr Vec2 ButtonSize{220, 68};
constexpr float ExitTime = 0.2F;

}  // namespace

ConfirmPromptController::ConfirmPromptController()
    : _background(AddDimmer(*this)),
      _panel(AddDialogPlate(*this, {600, 300}, Palette::Danger)),
      _titleText(_panel.Add<Label>("", Look::Heading.WithSize(29)).Sized({540, 120}).At({0, 30})) {
  TakeInput(std::make_unique<GenericKeyInputController>(
      GenericKeyInputController::Events{.OnCancel = [this] { OnClickNo(); }}));
  _panel.Add<Image>("icons/Warning", 92).At({0, 148});
  _panel.Add<Button>(LocalizeMisc("ConfirmYes"), ButtonSize, Buttons::Red, [this] { OnClickYes(); }).At({-124, -86});
  auto& no = _panel.Add<Button>(LocalizeMisc("ConfirmNo"), ButtonSize, Buttons::Quiet, [this] { OnClickNo(); });
  ViewItemsToStartAt = {no.At({124, -86}).WithPrompt("Cancel")};

  _background.Faded(0).TweenAlpha(1, 1);
  SoundPlayer::PlaySound(SoundName::P_WarningAlarm);
}

void ConfirmPromptController::Ask(std::string_view localizationKeyToShow, std::function<void()> actionToPerform) {
  AskText(LocalizeMisc(localizationKeyToShow), std::move(actionToPerform));
}

void ConfirmPromptController::AskText(std::string text, std::function<void()> actionToPerform) {
  auto& prompt =
      dynamic_cast<ConfirmPromptController&>(SceneLoader::LoadSceneAdditive(SceneName::ConfirmPromptSceneAdditive));
  prompt._titleText.SetText(std::move(text));
  prompt._actionToPerform = std::move(actionToPerform);
}

// The key and the callback come by value, because a coroutine's reference parameters could dangle
// once it has suspended.
Routine ConfirmPromptController::OpenAndWait(std::string localizationKey, std::function<void(bool)> onCompleted,
                                             std::optional<int> secondsToNo) {
  // Shared, because the prompt may outlive this routine.
  const auto confirmed = std::make_shared<bool>(false);
  // The action only notes the yes; `onCompleted` runs later, once the scene is no longer loaded.
  Ask(localizationKey, [confirmed] { *confirmed = true; });
  if (secondsToNo) {
    auto& prompt =
        dynamic_cast<ConfirmPromptController&>(*SceneLoader::FindScene(SceneName::ConfirmPromptSceneAdditive));
    prompt.Start(prompt.CountDown(LocalizeMisc(localizationKey), *secondsToNo));
  }
  co_await WaitWhile([] { return SceneLoader::IsSceneLoaded(SceneName::ConfirmPromptSceneAdditive); });
  onCompleted(*confirmed);
}

void ConfirmPromptController::Answer(bool isYes) {
  // During a transition the answer is dropped before `_isClosing` is touched, so the question
  // stays open. After an accepted answer, the flag stops any other.
  if (SceneLoader::IsTransitioning() || std::exchange(_isClosing, true)) return;
  Start(Exit());  // First, so that the prompt closes even if the action fails.
  if (isYes && _actionToPerform) _actionToPerform();
}

// From 3, the text shows 3, 2 and 1 for a second each, then the answer is no; 0 answers at once.
// Each step fills in the original text, since the label has lost its "[#]".
Routine ConfirmPromptController::CountDown(std::string text, int seconds) {
  for (int left = seconds; left > 0; --left) {
    _titleText.SetText(Replaced(text, "[#]", std::to_string(left)));
    co_await WaitForSeconds(1);
  }
  Answer(false);
}

Routine ConfirmPromptController::Exit() {
  // The opening fade lasts a second and may still be running against the closing one.
  _background.KillTweens();
  _panel.KillTweens();
  _background.TweenAlpha(0, ExitTime);
  _panel.TweenScale(0, ExitTime).Ease(InBack);
  co_await WaitForSeconds(ExitTime);
  SceneLoader::UnloadScene(SceneName::ConfirmPromptSceneAdditive);
}

}  // namespace Trovane
