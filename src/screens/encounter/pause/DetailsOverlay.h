#pragma once

#include "base/Enum.h"
#include "rules/encounter/HudPresenter.h"
#include "stage/Node.h"

namespace Trovane {

class ArtifactSlots;
class EncounterModel;
class EncounterView;
class GridView;

TROVANE_ENUM(DetailType, AllUnitSTR = 0, AttackMultScoredLastTurn, TriggeredLastTurn)

/// Writes over the board what each invader and artifact is worth, or did last turn, and darkens all around it.
/// During a scoring the figures are those of the turn in progress.
class DetailsOverlay : public Node, public HudPresenter {
 public:
  /// The board and the artifact slots must be there already.
  explicit DetailsOverlay(EncounterView& view);

  bool IsDetailsVisible() const { return _isDetailsVisible; }
  void SetVisible(bool isVisible);

  DetailType CurrentDetailType() const { return _currentDetailType; }
  void Cycle(int delta);

  void UpdateDetails() override;

 private:
  void ResetAllDetail();
  void FillTiles();
  void FillArtifacts();

  const EncounterModel& _model;
  GridView& _grid;
  ArtifactSlots& _slots;
  Node& _vignette;
  DetailType _currentDetailType = DetailType::AttackMultScoredLastTurn;
  bool _isDetailsVisible = false;
};

}  // namespace Trovane
