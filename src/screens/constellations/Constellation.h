#pragma once

#include <functional>
#include <string>

#include "rules/core/ArtifactName.h"
#include "screens/constellations/ConstellationShape.h"
#include "stage/Label.h"
#include "stage/Panel.h"

namespace Trovane {

/// One constellation's panel: its stars, its name, and the artifacts or the invader that it brings.
class Constellation : public Panel {
 public:
  static constexpr Vec2 PanelSize{340, 500};

  Constellation();

  /// Shows the name and draws the stars; what it brings stays hidden until `ShowPanel`.
  void SetConstellationToArtifact(ArtifactName name);
  /// Takes the stars away while the screen is out of sight; the next show draws them again.
  void ClearStars() { _stars.Clear(); }
  void SetLocked(std::string reason);
  /// The cover that the player presses to learn what it brings.
  void AddCover(std::function<void()> onPress);
  void ShakeOffCover();
  void ShowPanel();
  void HidePanel() { _content.TweenScale(0, 0.2F).Ease(InBack); }

 private:
  ArtifactName _name = ArtifactName::None;
  ConstellationShapeVisualizer& _stars;
  Label& _title;
  Node& _content;
};

}  // namespace Trovane
