#pragma once

#include <functional>
#include <string>

#include "screens/input/Button.h"
#include "screens/presentation/PictureFeedback.h"
#include "stage/Image.h"

namespace Trovane {

/// A stop on the map of chapters or of challenges.
class DifficultyNode : public ButtonView {
 public:
  struct State {
    bool IsLocked = true;
    bool IsCompleted = false;
    bool IsSelected = false;
  };

  DifficultyNode(std::string picture, bool isChallenge, std::function<void()> onChosen);

  /// The maps set every node whole from the progress at each refresh, so a node needs no unlock of its own.
  void SetState(State state);
  void OnClick() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 protected:
  bool HoverDisabledOverride() const override { return _isChallenge && _isLocked; }

 private:
  std::string _pictureName;
  bool _isChallenge;
  bool _isLocked = true;
  Panel& _disc;
  Image& _picture;
  Node& _star;
  PictureFeedback _feedback{_picture};
};

}  // namespace Trovane
