#pragma once

#include <array>
#include <string>

#include "stage/Node.h"

namespace Trovane {

class Image;
class Label;
class Panel;

/// The dice that will land in one column.
struct DicePreview {
  /// With the Kraken's and the phantom ones.
  int Dice = 0;
  int Kraken = 0;
  int Chrono = 0;
  int Phantom = 0;
  /// Shamby sends the chrono dice to every column that gets a die.
  bool ChronoJoins = false;
};

/// Stands for one or two pending phantom dice; for more it shows nothing.
class PhantomMark : public Node {
 public:
  explicit PhantomMark(Color tint);
  void SetCount(int count);

 private:
  std::array<Node*, 2> _ghosts{};
};

/// The strip under a column: its dice, and the power that they score with.
class DiceIndicator : public Node {
 public:
  explicit DiceIndicator(int face);

  void SetPreviewDice(const DicePreview& preview);
  /// False if it shows that power already.
  bool SetDicePower(int dicePower);
  /// While the column scores the number grows, and a label names the dice: a pair, a triple.
  void SetScoring(bool isScoring);
  void Pulse(float delay);

  /// Where a launched die lands, on the canvas.
  Vec2 GetDiceJumpPosition() const;

 private:
  static constexpr int MostDiceShown = 8;

  int _currentDicePreview = -1;
  std::string _facePicture;
  Node& _pulser;
  Node& _beatGlow;
  Image& _vacantDie;
  Node& _bumper;
  Label& _power;
  PhantomMark& _phantoms;
  Node& _pairHolder;
  Label& _pairLabel;
  std::array<Image*, MostDiceShown> _dice{};
};

}  // namespace Trovane
