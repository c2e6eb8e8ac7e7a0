#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/core/EncounterModel.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Label.h"
#include "stage/Layout.h"
#include "stage/Panel.h"
#include "stage/Particles.h"

namespace Trovane {

class ResultPanel;

/// A number on nine flaps, which flip as their digits change. Each digit and each mark is a label of its own on its
/// place, so the number needs no rich text to space its digits evenly and draw its marks small.
class FlapNumber : public Node {
 public:
  explicit FlapNumber(Color color);

  void AnimateText(std::string_view text);

 private:
  struct Flap {
    Label* Digit;
    Label* Separator;
  };

  std::vector<Flap> _flaps;
};

/// How the tribute stands: its score, its target and the turns that are left.
class ScorePanel : public TooltipTriggerView, public HudPresenter {
 public:
  explicit ScorePanel(EncounterView& view);

  void UpdateUI(EncounterValue counter) override;
  void UpdateTextEverywhere() override;

 private:
  FlapNumber& AddNumber(std::string_view captionKey, Color color, float y);
  void UpdateFlames();
  void CheckUpdateScore();
  void UpdateTurns(int turns);
  void Bop();

  const EncounterModel& _model;
  const ResultPanel& _result;
  Panel& _plate;
  Particles& _flames;
  Label& _title;
  FlapNumber& _attackText;
  FlapNumber& _defenseText;
  ColumnLayout& _hourglasses;
  Label& _turnsText;
  BigCounter _attack;
  BigCounter _defense;
  struct ShownTurns {
    int Turns = 0;
    bool IsFinalBoss = false;
    bool AreSkipped = false;
    bool operator==(const ShownTurns&) const = default;
  };
  std::optional<ShownTurns> _shownTurns;
};

}  // namespace Trovane
