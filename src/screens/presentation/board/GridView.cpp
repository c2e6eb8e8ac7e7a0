#include "screens/presentation/board/GridView.h"

#include <algorithm>
#include <stdexcept>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Floating.h"
#include "screens/presentation/board/BulletController.h"
#include "screens/presentation/board/DiceIndicator.h"
#include "screens/presentation/board/EntityFigure.h"
#include "screens/presentation/board/EntityView.h"
#include "screens/presentation/board/GridColumn.h"
#include "screens/presentation/board/GridEffects.h"
#include "screens/presentation/board/TileView.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// Canvas units to one unit of the space in which sounds are placed.
constexpr float SoundScale = 80;
constexpr float BeatStagger = 0.25F;
constexpr Vec2 ChronoPhantomPlace = {342, EncounterLayout::DicePreview(0).Center.y};
/// An effect on a cell is placed from the cell one row above it, and its own offset brings it back down: on the usual
/// board, onto the cell itself.
constexpr Vec2 EffectOffset = {0, -EncounterLayout::RowPitch(3)};
/// Gains rise from well above their cell, over the invader's head.
constexpr Vec2 FloatingFeedbackOffset = {0, 140};

float GridAnimSpeed() { return DataManager::SettingsData().GridAnimationSpeed; }

}  // namespace

GridView::GridView(EncounterView& view)
    : _view(view),
      _ground(Add()),
      _ribbons(Add()),
      _invaders(Add()),
      _effects(Add()),
      _bullets(Add<BulletController>()),
      _chronoPhantoms(Add<PhantomMark>(Palette::Chrono).At(ChronoPhantomPlace)) {
  for (int index = 0; GridColumn * &column : _columns) column = &_ground.Add<GridColumn>(*this, index++);
  ShowModel();
  Listen(view.On4Beat, [this] { PulseDiceColumns(); });
  Encounter().Show.Board = this;
}

// The clouds and the warped marks are brought in line with the model as the board is built, so a resumed board shows
// them from its first frame instead of once the resume gets to them.
void GridView::ShowModel() {
  const GridModel& grid = Encounter().Model().GridModel;
  for (TileView* tile : GetTileViews()) {
    if (grid.IsCoordBuilt(tile->Cell())) tile->SetTileBuilt(true, true);
    tile->ResetTileEffect();
  }
  for (const EntityID entity : grid.GetAllEntities()) {
    EntityView& invader = AddEntityView(entity);
    if (grid.IsEntityOnGrid(entity)) {
      invader.OnCreate(grid.GetEntityCoord(entity, false), std::nullopt);
    } else {
      invader.SetActive(false);  // One that is set aside is kept out of sight until it comes back to a cell.
    }
  }
  for (TileView* tile : GetTileViews()) tile->SetTileBuilt(grid.IsCoordBuilt(tile->Cell()), false);
  OnGridUpdated();
}

// Finding things.

EncounterController& GridView::Encounter() const { return _view.Encounter(); }

int GridView::RowCount() const { return Encounter().Model().GridModel.GridShape().y; }

Vec2 GridView::TileSize() const { return EncounterLayout::Tile({}, RowCount()).Size; }

Vec2 GridView::GridCoordToPosition(Coord cell) const { return EncounterLayout::Tile(cell, RowCount()).Center; }

Vec2 GridView::GetDiceJumpPosition(int column) const { return Column(column).Indicator().GetDiceJumpPosition(); }

TileView* GridView::FindTileView(Coord cell) const {
  if (!Encounter().Model().GridModel.IsCoordInGridRange(cell)) return nullptr;
  return Column(cell.x).TileViews()[static_cast<std::size_t>(cell.y)];
}

TileView& GridView::GetTileView(Coord cell) const {
  if (TileView* tile = FindTileView(cell)) return *tile;
  throw std::out_of_range("There is no tile at " + cell.ToString());
}

std::vector<TileView*> GridView::GetTileViews() const {
  std::vector<TileView*> tiles;
  for (const GridColumn* column : _columns)
    tiles.insert(tiles.end(), column->TileViews().begin(), column->TileViews().end());
  return tiles;
}

EntityView* GridView::FindEntityView(EntityID entity) const {
  const auto found = _entityViews.find(entity);
  return found != _entityViews.end() ? found->second.Get() : nullptr;
}

std::optional<Vec2> GridView::PositionOf(const ID& item) const {
  const auto* entity = std::get_if<EntityID>(&item);
  const Node* view =
      _view.FindViewItem(entity ? ID(Encounter().Model().GridModel.GetEntityCoord(*entity, true)) : item);
  return view != nullptr ? std::optional(view->WorldRect().Center()) : std::nullopt;
}

// Columns.

void GridView::UpdateDicePreview() {
  const EncounterModel& model = Encounter().Model();
  const DicePanel& tray = Encounter().Tray();
  const DicePowers powers = tray.GetAllDicePower(false);
  for (int face = 1; face <= ColumnCount; ++face) {
    GridColumn& column = Column(face - 1);
    column.Indicator().SetPreviewDice({.Dice = tray.GetAmountOfDiceNotRollingOfValue(face),
                                       .Kraken = tray.GetAmountOfKrakenDiceNotRollingOfValue(face),
                                       .Chrono = tray.GetAmountOfChronoDiceNotRolling(),
                                       .Phantom = model.GetAmountOfPhantomDice(face),
                                       .ChronoJoins = tray.DoStarDiceJoinEveryFace()});
    column.SetDicePower(powers[static_cast<std::size_t>(face)]);
  }
  _chronoPhantoms.SetCount(static_cast<int>(std::ranges::count(model.PhantomDices, Dice::StarFace)));
  UpdateDangerMarks();
}

void GridView::UpdateDangerMarks() {
  const PilotPanel& pilot = Encounter().Pilot();
  const int struck = pilot.ArtilleryStrikeFace();
  const int trapped = pilot.BoobyTrapFace();
  for (int face = 1; face <= ColumnCount; ++face) {
    GetTileView({face - 1, 0}).SetDangerZone(face == struck);
    Column(face - 1).SetTrap(face == trapped);
  }
}

void GridView::ShowDicePower() { std::ranges::for_each(_columns, &GridColumn::ShowDicePower); }

void GridView::SetDicePowerTriggering(int column, bool isScoring) { Column(column).SetDicePowerTriggering(isScoring); }

void GridView::SetHoney(int column, bool hasHoney) { Column(column).SetHoney(hasHoney); }

void GridView::PulseDiceColumns() {
  if (Encounter().IsScoringPhase()) return;
  for (float delay = 0; const Dice* die : Encounter().Tray().DiceVisualOrder()) {
    if (!die->IsActive() || die->IsRolling() || die->Value() <= 0) continue;
    if (die->Value() <= ColumnCount) Column(die->Value() - 1).Pulse(delay);
    delay += BeatStagger;
  }
}

// Invaders.

EntityView& GridView::AddEntityView(EntityID entity) {
  if (_entityViews.contains(entity)) throw std::logic_error(entity.ToString() + " already has a view");
  EntityView& view = _invaders.Add<EntityView>(*this, entity);
  _entityViews.emplace(entity, view);
  return view;
}

// Also tells a shown tooltip again, since the invader that it explains may have come, gone or moved.
void GridView::OnGridUpdated() {
  for (TileView* tile : GetTileViews()) {
    const auto entity = tile->TryGetEntityOnTile();
    if (entity && Encounter().Model().GetEntity(*entity).Rarity == Rarity::Warped) {
      tile->EnableTargetTile();
    } else {
      tile->DisableTargetTile();
    }
    tile->UpdateTooltip();
  }
}

// An invader's look is at hand from the start, so its view sets off at once and the task then waits out one frame.
// Here and below, an invader without a view has nothing to show, and the routine ends at once: a view that is gone
// must not stop the task that has already changed the board.
Routine GridView::CreateEntityView(EntityID entity, Coord coord, std::optional<Coord> source) {
  AddEntityView(entity).OnCreate(coord, source);
  OnGridUpdated();
  co_await NextFrame();
}

Routine GridView::DestroyEntity(EntityID entity) {
  const Handle<EntityView> view = FindEntityView(entity);
  if (!view) co_return;
  co_await view->Figure().Whiten();
  view->Destroy();
  _entityViews.erase(entity);
  OnGridUpdated();
}

Routine GridView::MoveEntity(EntityID entity, Coord coord, float durationMult) {
  if (EntityView* view = FindEntityView(entity)) co_await view->MoveTo(coord, durationMult);
  OnGridUpdated();
}

Routine GridView::MoveJumpEntity(EntityID entity, Coord coord) {
  if (EntityView* view = FindEntityView(entity)) co_await view->JumpTo(coord);
  OnGridUpdated();
}

Routine GridView::FlashEntity(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) co_await view->FlashEntity();
}

void GridView::StrikeEntity(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) view->FlashEntity();
}

void GridView::UpdateChargeIcon(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) view->UpdateChargeIcon();
}

void GridView::UpdateShield(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) view->UpdateShield();
}

void GridView::UpdateShock(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) view->UpdateShock();
}

void GridView::UpdateTooltip(EntityID entity) {
  if (EntityView* view = FindEntityView(entity)) view->UpdateEntityTooltip();
}

// Tiles.

void GridView::BuildTile(Coord coord, bool withRandomStart) { GetTileView(coord).SetTileBuilt(true, withRandomStart); }

void GridView::UnbuildTile(Coord coord) { GetTileView(coord).SetTileBuilt(false, false); }

void GridView::HideAllTiles() {
  for (TileView* tile : GetTileViews()) tile->SetTileBuilt(false, false);
}

void GridView::ResetTileEffect(Coord coord) {
  if (TileView* tile = FindTileView(coord)) tile->ResetTileEffect();
}

void GridView::EnableTargetTile(Coord coord) {
  if (TileView* tile = FindTileView(coord)) tile->EnableTargetTile();
}

// Every strike is a Strike effect, with Smoke after it when asked, so neither is an argument. The strikes of one
// blow set off a little apart, at the encounter's pace. A cell with no tile (a blow that reaches past the edge of the
// board) has nothing to show it, so it is not struck.
Routine GridView::StrikeTile(Coord coord, bool hasAfterEffect) {
  co_await Encounter().Engine().Wait(GetStage().CosmeticRandom(0, 0.1F) * GridAnimSpeed());
  const TileView* tile = FindTileView(coord);
  if (tile == nullptr) co_return;

  const auto splat = [tile] { PlayGridEffect(tile->Mediator(), {0, 0}, GridFX::TileSplat).Order = -1; };
  PlaySoundAtCoord(SoundName::P_StrikeTile, coord);
  PlayEffect(coord, GridFX::Strike);
  splat();
  if (hasAfterEffect) {
    PlayEffect(coord, GridFX::Smoke);
    splat();
  }
}

// The only wave is a landing's, which sets off at once; a tile that it would move by nothing is left alone.
void GridView::GridShockwaveAnimation(Coord source, float power, float distanceDelay, float maxDistance) {
  for (TileView* tile : GetTileViews()) {
    const float distance = Coord::Distance(tile->Cell(), source);
    if (distance > maxDistance || power / (distance + 1) <= 0) continue;
    After((distance + 1) * distanceDelay * GridAnimSpeed(), [=] { tile->Ripple(power / (distance + 1), source); });
  }
}

// Effects. An invader that has been set aside has no cell, and shows none.

Node& GridView::PlayEffect(Coord cell, GridFX effect) {
  return PlayGridEffect(_effects, GridCoordToPosition({cell.x, cell.y + 1}) + EffectOffset, effect);
}

void GridView::PlaySoundAtCoord(SoundName sound, Coord cell) const {
  SoundPlayer::PlaySound(sound, {GridCoordToPosition(cell) / SoundScale, 0});
}

// A cell outside the board (a neighbour past an edge) has no tile to show an effect on, so it shows none.
void GridView::StartFXAtCoord(Coord coord, GridFX effect) {
  if (FindTileView(coord) != nullptr) PlayEffect(coord, effect);
}

void GridView::CreateBullet(const ID& source, const ID& target, BulletType type) {
  const std::optional<Vec2> start = PositionOf(source);
  const std::optional<Vec2> end = PositionOf(target);
  if (start && end) _bullets.CreateBullet(*start, *end, type);
}

void GridView::StartFloatingUpTextAtCoord(Coord coord, FloatingUpType type) {
  SoundPlayer::PlaySound(SoundName::D_GainSTR);
  if (TileView* tile = FindTileView(coord)) Floating::UpText(*tile, FloatingFeedbackOffset, type);
}

// An invader that finds no free cell would otherwise come to nothing unseen, so the board says there was no room: over
// its middle, since the invader has no cell to rise from.
void GridView::ShowNoRoom() {
  SoundPlayer::PlaySound(SoundName::P_Error);
  Floating::UpText(*this, {0, 0}, FloatingUpType::NoRoom);
}

void GridView::StartFloatingScoreEffectAtCoord(Coord cell, const BigValue& score) {
  if (TileView* tile = FindTileView(cell)) Floating::Score(*tile, FloatingFeedbackOffset, score);
}

void GridView::StartFloatingMultEffectAtCoord(Coord cell, const BigValue& mult) {
  if (TileView* tile = FindTileView(cell)) Floating::Mult(*tile, FloatingFeedbackOffset, mult);
}

void GridView::StartFloatingTokensAtCoord(Coord cell, EncounterValue token, int amount) {
  if (TileView* tile = FindTileView(cell)) Floating::Tokens(*tile, FloatingFeedbackOffset, token, amount);
}

}  // namespace Trovane
