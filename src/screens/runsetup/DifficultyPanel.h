#pragma once

#include <vector>

#include "screens/runsetup/DifficultyNode.h"

namespace Trovane {

class CharacterSelectionController;

/// The overlay on which a chapter or a challenge is chosen: the two maps, and beside them what the choice means.
class DifficultyPanel : public Node {
 public:
  explicit DifficultyPanel(CharacterSelectionController& controller);

  void Show();
  void Hide();
  bool IsOpen() const { return _dismissBackground.IsActive(); }
  /// Follows the progress and the run choice.
  void Refresh();

  AViewItem& FirstNode() const { return *_chapterNodes.front(); }

 private:
  void AddMaps(CharacterSelectionController& controller);
  void AddRoad(Vec2 from, Vec2 to, bool isTravelled);
  void RefreshMaps();
  void RefreshDetails();

  Node& _dismissBackground;
  Node& _plate;
  Node& _roads;
  Node& _details;
  Node& _titleArrows;
  Node& _challengesNew;
  Node& _challengesHint;
  std::vector<DifficultyNode*> _chapterNodes;
  std::vector<DifficultyNode*> _challengeNodes;
};

/// The chosen chapter or challenge at a glance, with the button that opens the panel.
class DifficultyArea : public Node {
 public:
  DifficultyArea(Vec2 size, std::function<void()> onOpen);

  void Refresh();

 private:
  Image& _emblem;
  Label& _title;
  Node& _runModIcons;
  Node* _challengesNew;
};

}  // namespace Trovane
