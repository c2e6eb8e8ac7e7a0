#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/input/SceneController.h"
#include "stage/Label.h"

namespace Trovane {

/// A yes-or-no question over whichever scene asks it. Cancelling means no, and the focus starts there too.
class ConfirmPromptController : public SceneController {
 public:
  ConfirmPromptController();

  /// Opens the prompt with an interface text. `actionToPerform` runs at most once, on a yes.
  static void Ask(std::string_view localizationKeyToShow, std::function<void()> actionToPerform);
  /// The same with a text already localized, for a question that names something.
  static void AskText(std::string text, std::function<void()> actionToPerform);
  /// Asks, and calls back with the answer once the prompt has gone: for code that must wait rather than hand over an
  /// action. A prompt that another question replaces counts as a no.
  /// With `secondsToNo`, the prompt answers no by itself once they have passed, and counts them down in the "[#]" of
  /// its text: for a question that the player may not be able to see or reach, such as one about the window itself.
  static Routine OpenAndWait(std::string localizationKey, std::function<void(bool)> onCompleted,
                             std::optional<int> secondsToNo = {});

  void OnClickYes() { Answer(true); }
  void OnClickNo() { Answer(false); }

 private:
  void Answer(bool isYes);
  Routine Exit();
  Routine CountDown(std::string text, int seconds);

  Node& _background;
  Node& _panel;
  Label& _titleText;
  std::function<void()> _actionToPerform;
  bool _isClosing = false;
};

}  // namespace Trovane
