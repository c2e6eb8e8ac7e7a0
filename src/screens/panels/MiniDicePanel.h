#pragma once

#include <memory>
#include <vector>

#include "screens/presentation/EncounterView.h"
#include "stage/Label.h"
#include "stage/draw/Painter.h"

namespace Trovane {

/// The jar in which the banked mini dice pile up, and their number.
class MiniDicePanel : public TooltipTriggerView, public HudPresenter {
 public:
  explicit MiniDicePanel(EncounterView& view);
  ~MiniDicePanel() override;

  void OnClick() override;
  void UpdateUI(EncounterValue counter) override;
  /// Whether the dice in the jar have come to rest, and cost nothing a frame until something stirs them.
  bool IsPileAsleep() const;

  /// The dice in the jar, and those owed to it while it is full.
  int PileCount() const;
  int OwedCount() const { return _toSpawn; }
  /// The dice in the jar that can be seen.
  int InSightCount() const;

 protected:
  void Update(float deltaTime) override;

 private:
  class Pile;

  void SetMiniDice(int count);
  void GainBlob();
  void LoseBlob();
  void DrawPile(Painter& painter) const;

  EncounterView& _view;
  std::unique_ptr<Pile> _pile;
  Node& _jar;
  Node& _glow;
  Label& _number;
  int _currentMiniDice = 0;
  /// Dice owed to a full jar.
  int _toSpawn = 0;
  /// The counts that came before the encounter view was ready, each shown in turn once it is.
  std::vector<int> _waitingCounts;
};

}  // namespace Trovane
