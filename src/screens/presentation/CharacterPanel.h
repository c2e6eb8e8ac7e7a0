#pragma once

#include <array>

#include "rules/encounter/HudPresenter.h"
#include "stage/Ui.h"

namespace Trovane {

class EncounterModel;
class EncounterView;

/// A row of five icons, lit from the left by a bar whose width shows an amount.
class PipBar : public Node {
 public:
  PipBar(std::string_view picture, float side);

  /// An amount that the row cannot show leaves it as it is.
  void Show(int amount);
  int Shown() const { return _shown; }
  /// How much of the row is lit, from 0 to 1.
  float LitFraction() const;

 private:
  Node& _lit;
  std::array<Image*, 5> _pips{};
  int _shown = 0;
};

/// The commander's portrait, hearts and rage, and above them the purse of shop tokens.
class CharacterPanel : public Node, public HudPresenter {
 public:
  explicit CharacterPanel(EncounterView& view);

  void UpdateUI(EncounterValue counter) override;
  void UpdateTextEverywhere() override;
  void SetBeastVisuals(bool isBeast) override;

 private:
  void AddPortrait();
  void AddVitals();
  void AddPurse();
  void TakeDamage();
  void Beat();

  const EncounterModel& _model;
  Image* _portrait = nullptr;
  PipBar* _hearts = nullptr;
  PipBar* _rage = nullptr;
  Node* _beastHeart = nullptr;
  Label* _beastTurnText = nullptr;
  Label* _shopTokens = nullptr;
  int _previousHearts = 0;
};

}  // namespace Trovane
