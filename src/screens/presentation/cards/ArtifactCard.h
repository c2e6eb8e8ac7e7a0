#pragma once

#include "stage/Ui.h"

namespace Trovane {

struct ArtifactModel;

/// The face of an artifact: its picture on a plate edged in its rarity's colour. It takes no input.
class ArtifactCard : public Node {
 public:
  static constexpr Vec2 UsualSize{92, 118};

  explicit ArtifactCard(Vec2 size = UsualSize);
  explicit ArtifactCard(const ArtifactModel& artifact, Vec2 size = UsualSize);

  /// Shows the artifact, without dice marks. The level badge stays as it is.
  void SetModel(const ArtifactModel& artifact);
  /// The badge shows from level 2.
  void SetLevel(int level);
  /// Marks the dice that the artifact needs in the column of that face. A count of -1 shows the special mark.
  void SetDiceIndicator(int count, int face);

  /// Grows or shrinks to that scale in a fifth of a second, whatever the game's speed.
  void Swell(float scale);
  /// The light frame of a card under the pointer.
  void ShowHoverFrame(bool isShown) { _hoverFrame.SetActive(isShown); }
  const Panel& HoverFrame() const { return _hoverFrame; }

  Node& DiceIndicator() const { return _dice; }
  Image& Picture() const { return _picture; }

 protected:
  void Update(float deltaTime) override;

 private:
  Panel& _plate;
  Image& _picture;
  RowLayout& _dice;
  Panel& _badge;
  Label& _level;
  Panel& _hoverFrame;
  bool _isAstral = false;
};

}  // namespace Trovane
