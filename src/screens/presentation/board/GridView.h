#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Signal.h"
#include "rules/core/SoundName.h"
#include "rules/encounter/BoardPresenter.h"
#include "stage/Node.h"

namespace Trovane {

class BulletController;
class EncounterController;
class EncounterView;
class EntityView;
class GridColumn;
class PhantomMark;
class TileView;

/// The board on screen. It shows the run as it finds it, and from then on what the rules tell it.
/// Its origin is the canvas's. The board itself is no item of the encounter view's register: nothing is found, marked
/// or reset through it, so only its tiles and invaders join. Of the board's moves, those that no effect of the game
/// asks for are not built: a floating command point, an instant move, a push into a neighbour, a removal without the
/// flash, a detonation at a cell or at a point, a pushed tile with the heading of its push, a ripple along one row and
/// the endless shake of every tile.
class GridView : public Node, public BoardPresenter {
 public:
  explicit GridView(EncounterView& view);

  EncounterView& View() const { return _view; }
  EncounterController& Encounter() const;
  BulletController& Bullets() const { return _bullets; }

  int RowCount() const;
  Vec2 TileSize() const;
  Vec2 GridCoordToPosition(Coord cell) const;

  /// `index` counts from 0.
  GridColumn& Column(int index) const { return *_columns.at(static_cast<std::size_t>(index)); }
  /// Where a die that is launched at a column lands, on the canvas.
  Vec2 GetDiceJumpPosition(int column) const;
  /// Throws for a cell outside the board, where `FindTileView` gives null.
  TileView& GetTileView(Coord cell) const;
  TileView* FindTileView(Coord cell) const;
  /// Built or not; the keys' navigation picks out the built ones for itself.
  std::vector<TileView*> GetTileViews() const;
  EntityView* FindEntityView(EntityID entity) const;

  // For its tiles and invaders.
  Node& RibbonLayer() const { return _ribbons; }
  Node& InvaderLayer() const { return _invaders; }
  Node& PlayEffect(Coord cell, GridFX effect);
  void PlaySoundAtCoord(SoundName sound, Coord cell) const;
  /// Ripples the tiles within `maxDistance`, each later and more weakly the farther away it lies.
  void GridShockwaveAnimation(Coord source, float power, float distanceDelay, float maxDistance);

  /// The hover has come to, or left, an invader that Tippy covers.
  Signal<bool> BlockedInvaderHovered;

  // BoardPresenter.
  void UpdateDicePreview() override;
  void ShowDicePower() override;
  void SetDicePowerTriggering(int column, bool isScoring) override;
  void SetHoney(int column, bool hasHoney) override;
  void OnGridUpdated() override;

  Routine CreateEntityView(EntityID entity, Coord coord, std::optional<Coord> source) override;
  Routine DestroyEntity(EntityID entity) override;
  Routine MoveEntity(EntityID entity, Coord coord, float durationMult) override;
  Routine MoveJumpEntity(EntityID entity, Coord coord) override;
  Routine FlashEntity(EntityID entity) override;
  void StrikeEntity(EntityID entity) override;
  void UpdateChargeIcon(EntityID entity) override;
  void UpdateShield(EntityID entity) override;
  void UpdateShock(EntityID entity) override;
  void UpdateTooltip(EntityID entity) override;

  void BuildTile(Coord coord, bool withRandomStart) override;
  void UnbuildTile(Coord coord) override;
  void HideAllTiles() override;
  void ResetTileEffect(Coord coord) override;
  void EnableTargetTile(Coord coord) override;
  /// A scored cell shows nothing of its own: its gains rise from it.
  void StartTriggerAnim(Coord /*cell*/) override {}
  Routine StrikeTile(Coord coord, bool hasAfterEffect) override;
  void StartStrikeTile(Coord coord, bool hasAfterEffect) override { Start(StrikeTile(coord, hasAfterEffect)); }

  void StartFXAtCoord(Coord coord, GridFX effect) override;
  void CreateBullet(const ID& source, const ID& target, BulletType type) override;
  void StartFloatingUpTextAtCoord(Coord coord, FloatingUpType type) override;
  void ShowNoRoom() override;
  void StartFloatingScoreEffectAtCoord(Coord cell, const BigValue& score) override;
  void StartFloatingMultEffectAtCoord(Coord cell, const BigValue& mult) override;
  void StartFloatingTokensAtCoord(Coord cell, EncounterValue token, int amount) override;

 private:
  void ShowModel();
  EntityView& AddEntityView(EntityID entity);
  void UpdateDangerMarks();
  void PulseDiceColumns();
  /// Where an item is on the canvas; for a dead invader, where it died.
  std::optional<Vec2> PositionOf(const ID& item) const;

  EncounterView& _view;
  Node& _ground;
  Node& _ribbons;
  Node& _invaders;
  Node& _effects;
  BulletController& _bullets;
  PhantomMark& _chronoPhantoms;
  std::array<GridColumn*, ColumnCount> _columns{};
  std::unordered_map<EntityID, Handle<EntityView>> _entityViews;
};

}  // namespace Trovane
