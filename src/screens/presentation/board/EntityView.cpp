#include "screens/presentation/board/EntityView.h"

#include "rules/encounter/EncounterController.h"
#include "screens/common/SoundPlayer.h"
#include "screens/presentation/board/EntityFigure.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

/// The unit of an invader's own moves, whatever the game's speed.
constexpr float GridAnimSpeed = 0.1F;
constexpr float DropHeight = 1500;
constexpr float JumpHeight = 100;
/// Of the tile's height.
constexpr float FigureSize = 0.88F;

const Curve CustomFlyingSpawnEase{{0, 0}, {0.35F, 0.85F}, {0.65F, 1.015F}, {1, 1}};

/// The mist that wraps an invader standing in a cloud; the cell's own cloud lies in front of it.
Node& AddClouds(Node& parent, Vec2 tileSize) {
  Node& clouds = parent.Add().At({0, -0.1F * tileSize.y}).Named("Clouds").Faded(0);
  clouds.Add<Image>("board/Cloud").Sized({0, 0.45F * tileSize.y}).Faded(0.6F);
  return clouds;
}

}  // namespace

EntityView::EntityView(GridView& grid, EntityID entity)
    : AEncounterViewItem(grid.View(), entity),
      _grid(grid),
      _figure(Add<EntityFigure>(Model(), FigureSize * grid.TileSize().y).At({0, 2})),
      _clouds(AddClouds(*this, grid.TileSize())) {
  Sized(grid.TileSize());
  IsHittable = false;
  UpdateView();
}

const EntityModel& EntityView::Model() const { return Encounter().Model().GetEntity(*ItemAs<EntityID>()); }

TileView* EntityView::Tile() const {
  return _grid.FindTileView(Encounter().Model().GridModel.GetEntityCoord(*ItemAs<EntityID>(), false));
}

// Coming and going.

void EntityView::OnCreate(Coord cell, std::optional<Coord> source) {
  if (_figure.Data().SpawnSound != SoundName::None) SoundPlayer::PlaySound(_figure.Data().SpawnSound);
  if (const TileView* origin = source ? _grid.FindTileView(*source) : nullptr) {
    SetWorldPosition(origin->Mediator().WorldPosition());
    Launch(cell);
  } else {
    Drop(cell);
  }
}

void EntityView::SetOutFor(Coord cell) {
  _journey.Kill();
  SetCloud(false, 0.1F);
  SetParent(_grid.GetTileView(cell).Mediator());
  SetActive(true);
}

void EntityView::Drop(Coord cell) {
  SetOutFor(cell);
  _clouds.KillTweens();
  _clouds.Alpha = 0;
  At({0, DropHeight});
  const SpawnType type = _figure.Data().SpawnType;
  const bool isFlying = type == SpawnType::Flying;
  _journey = isFlying ? TweenMove({0, 0}, 0.2F).Ease(CustomFlyingSpawnEase) : TweenMove({0, 0}, 0.05F);
  After(isFlying ? 0.125F : 0.045F, [=, this] { LandAfterSpawn(type == SpawnType::Heavy); });
}

void EntityView::Launch(Coord cell) {
  SoundPlayer::PlaySound(_figure.Data().MoveSound);
  SetOutFor(cell);
  _clouds.KillTweens();
  _clouds.Alpha = 0;
  const float hangTime = GetStage().CosmeticRandom(0, 0.3F);
  _journey = TweenJump({0, 0}, JumpHeight, 1, hangTime + 0.05F);
  After(hangTime + 0.045F, [this] { LandAfterSpawn(_figure.Data().SpawnType == SpawnType::Heavy); });
}

// Whether it is still on the board is asked when it lands, not when it sets off, so an invader taken off the board
// during its fall or its leap raises no dust, no sound and no shockwave; it lands on the cell that it holds by then.
void EntityView::LandAfterSpawn(bool isHeavy) {
  const GridModel& grid = Encounter().Model().GridModel;
  const EntityID entity = *ItemAs<EntityID>();
  if (!grid.IsEntityOnGrid(entity)) return;
  Land(grid.GetEntityCoord(entity, true), isHeavy);
}

void EntityView::Land(Coord cell, bool isHeavy) {
  if (isHeavy) _grid.GridShockwaveAnimation(cell, 0.5F, 0.05F, 1.5F);
  _grid.PlayEffect(cell, GridFX::LandingDust).Scaled(isHeavy ? 1.5F : 1);
  SoundPlayer::PlaySound(_figure.Data().LandingSound);
  SetCloudOnArrival(cell);
}

Tween EntityView::MoveTo(Coord cell, float durationMult) {
  _grid.PlaySoundAtCoord(_figure.Data().MoveSound, cell);
  SetOutFor(cell);
  const float seconds = 0.25F * durationMult * GridAnimSpeed;
  return _journey = TweenMove({0, 0}, seconds).Ease(InOutQuad).OnComplete([=, this] { SetCloudOnArrival(cell); });
}

Tween EntityView::JumpTo(Coord cell) {
  _grid.PlaySoundAtCoord(_figure.Data().MoveSound, cell);
  SetOutFor(cell);
  _journey = TweenJump({0, 0}, JumpHeight, 1, 0.5F * GridAnimSpeed).Ease(InOutQuad);
  return _journey.OnComplete([=, this] { Land(cell, false); });
}

Tween EntityView::FlashEntity() { return _figure.Flash(0.2F * Encounter().SpeedUp); }

void EntityView::SetCloudOnArrival(Coord cell) {
  if (Encounter().Model().GridModel.TryGetTileStatusAtCoord(cell) == TileStatus::Cloud) SetCloud(true, 0.3F);
}

void EntityView::SetCloud(bool isCloud, float seconds) {
  _clouds.KillTweens();
  _clouds.TweenAlpha(isCloud ? 1 : 0, seconds);
}

// Marks.

void EntityView::UpdateView() {
  _figure.SetShielded(Model().IsShielded);
  _figure.SetConstellation(Model().Constellation != ArtifactName::None);
  UpdateShock();
}

void EntityView::UpdateShield() {
  UpdateEntityTooltip();
  _figure.SetShielded(Model().IsShielded);
}

void EntityView::UpdateShock() { _figure.SetShocked(Model().IsShocked && Tile() != nullptr); }

void EntityView::UpdateChargeIcon() {
  UpdateEntityTooltip();
  _figure.SetCharge(Model());
}

void EntityView::UpdateEntityTooltip() {
  if (TileView* tile = Tile()) tile->UpdateTooltip();
}

// A preview paints no ghost over an invader and plays it no clip, so there is no idle pose or ghost to put back here.
void EntityView::ResetPreviews() {
  UpdateEntityTooltip();
  UpdateView();
}

void EntityView::SelectionHighlight() {
  if (TileView* tile = Tile()) tile->SelectionHighlight();
}

}  // namespace Trovane
