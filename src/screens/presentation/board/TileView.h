#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/BigValue.h"
#include "rules/core/GridModel.h"
#include "screens/presentation/EncounterViewItem.h"

namespace Trovane {

struct EntityModel;
class GridView;
class Label;
class Panel;

/// One cell of the board: its face once it is built, its marks and its cloud. It takes the pointer and the focus for
/// the invader that stands on it.
class TileView : public AEncounterViewItem {
 public:
  TileView(GridView& grid, Coord cell);

  Coord Cell() const { return _cell; }
  std::optional<EntityID> TryGetEntityOnTile() const;
  /// Carries the invader. It lies in a layer above all the faces, so that nobody slides under a neighbouring tile.
  Node& Mediator() const { return _mediator; }

  void SetTileBuilt(bool isBuilt, bool withRandomStart);
  bool IsShownBuilt() const { return _isBuilt; }

  /// Nothing in the game marks a cell for abduction, warns of it, gilds it, shows a move across it or marks it as the
  /// end of a move, so a tile has no such marks: the target mark is the one that previews and warped invaders use.
  void EnableTargetTile() { _targetMark.SetActive(true); }
  void DisableTargetTile() { _targetMark.SetActive(false); }
  void SetDangerZone(bool isInDanger) { _dangerZone.SetActive(isInDanger); }
  /// Brings the cloud in line with the model.
  void ResetTileEffect();

  void Pulse(float delay);
  /// Dips and tips away from a shockwave's source, then springs back.
  void Ripple(float strength, Coord source);

  // The last turn's figures, which the pause menu lays over the board. A figure of 0 is left out.
  void SetAttackDetail(const BigValue& attack) { SetDetail(0, "Attack", attack, false); }
  void SetMultDetail(const BigValue& mult) { SetDetail(1, "Mult", mult, true); }
  void SetScoredDetail(const BigValue& scored) { SetDetail(2, "DicePower", scored, false); }
  void ResetDetailPanel();

  void OnHoverEnter() override;
  void OnHoverExit() override;
  void ResetPreviews() override;
  /// Whether it is marked as a pick is the encounter view's to answer, which keeps the list of picks.
  void SelectionHighlight() override;
  void SelectionUnhighlight() override;
  /// A tile that is itself the source only wears the ring: a ribbon from it to itself would have no length.
  void ContextHighlight(Node& source) override;
  void ContextUnhighlight() override;

 protected:
  void LateUpdate() override;

 private:
  const GridModel& Grid() const;
  const EntityModel* Occupant() const;
  void AddDetailPanel();
  void SetDetail(std::size_t line, std::string_view icon, const BigValue& value, bool withDecimal);
  void ShowEntityTooltip();
  bool ShouldSuppressDraftTargetTooltip() const;
  void ExitHoverVisuals();
  void MoveMediator(Tween motion);

  GridView& _grid;
  Coord _cell;
  bool _isBuilt = false;
  bool _isLifted = false;
  bool _isOverBlockedInvader = false;
  TileStatus _currentTileStatus = TileStatus::None;
  std::vector<RoutineHandle> _builds;
  Tween _motion;

  Node& _plot;
  Node& _underside;  // Follows the mediator, among the faces.
  Panel& _face;
  Node& _dangerZone;
  Node& _contextRing;
  Node& _pickRing;
  Node& _outline;
  Node& _stand;
  Node& _mediator;
  Node& _front;
  Node& _cloud;
  Node& _targetMark;
  Node& _buildMark;
  Node& _selectionArrow;
  Node* _detail = nullptr;
  std::array<Label*, 3> _detailLines{};
  Handle<Node> _ribbon;
};

}  // namespace Trovane
