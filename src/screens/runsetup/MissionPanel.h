#pragma once

#include <functional>
#include <string>

#include "rules/runsetup/Missions.h"
#include "screens/input/Button.h"

namespace Trovane {

class EndgameContentController;

/// What the next chapter takes, and the button that opens it. Past the last chapter it shows the streaks instead.
class MissionPanel : public Node {
 public:
  MissionPanel(Vec2 size, std::function<void()> onComplete);

  void Show(const Mission& mission);
  void FollowCommander();
  /// Active only while the mission is met.
  Button& CompleteButton() const { return _completeButton; }

 private:
  void AddText(std::string text, const TextStyle& style);
  void AddGoals(const Mission& mission);

  Node& _content;
  Button& _completeButton;
  Handle<EndgameContentController> _endgame;
};

}  // namespace Trovane
