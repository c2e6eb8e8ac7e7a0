#include "screens/presentation/board/TileView.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPanel.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/input/DeviceManager.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/board/DangerZoneView.h"
#include "screens/presentation/board/EntityView.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float HoverLift = 4;
constexpr float RippleDepth = 22;
constexpr float RippleTilt = 14;
constexpr int RibbonPoints = 20;

constexpr PanelStyle PlotStyle{.Fill = Palette::Tile.WithAlpha(0.16F),
                               .Radius = 12,
                               .Border = 2,
                               .BorderColor = Palette::Border.WithAlpha(0.8F),
                               .Dash = 6};
constexpr PanelStyle FaceStyle{.Fill = 0x463d85_rgb,
                               .FillBottom = Palette::Tile,
                               .Radius = 12,
                               .Border = 2,
                               .BorderColor = Palette::BrightBorder,
                               .Shadow = Palette::Ink.WithAlpha(0.8F)};

Node& AddRing(Node& parent, Vec2 size, Color color) {
  return parent.Add<Panel>(Look::Ring(color)).Sized(size).Hidden();
}

Node& AddCloud(Node& parent, Vec2 tileSize) {
  Node& cloud = parent.Add().At({0, -0.3F * tileSize.y}).Named("Cloud").Faded(0);
  Node& picture = cloud.Add<Image>("board/Cloud").Sized({0, 0.5F * tileSize.y}).At({-4, 0}).Faded(0.88F);
  const float swaySpeed = parent.GetStage().CosmeticRandom(0.3F, 0.6F);
  picture.TweenMoveX(4, 1 / swaySpeed).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
  return cloud;
}

}  // namespace

TileView::TileView(GridView& grid, Coord cell)
    : AEncounterViewItem(grid.View(), cell),
      _grid(grid),
      _cell(cell),
      _plot(Add<Panel>(PlotStyle).Sized(grid.TileSize())),
      _underside(Add()),
      _face(_underside.Add<Panel>(FaceStyle).Sized(grid.TileSize()).Scaled(0)),
      _dangerZone(_underside.Add<DangerZoneView>().Sized(grid.TileSize()).Hidden()),
      _contextRing(AddRing(_underside, grid.TileSize(), Palette::Attack)),
      _pickRing(AddRing(_underside, grid.TileSize(), Palette::Gold)),
      _outline(AddRing(_underside, grid.TileSize() + 4.0F, Palette::Text)),
      _stand(grid.InvaderLayer().Add().At(grid.GridCoordToPosition(cell)).Sized(grid.TileSize())),
      _mediator(_stand.Add()),
      _front(_mediator.Add()),
      _cloud(AddCloud(_front, grid.TileSize())),
      _targetMark(_front.Add<Image>("board/Target", 28).At(grid.TileSize() * Align::TopLeft + Vec2{15, -15}).Hidden()),
      _buildMark(_front.Add<Image>("board/Build", 40).Hidden()),
      _selectionArrow(_front.Add<Image>("board/Pick", 38).At({0, -3}).Hidden()) {
  At(grid.GridCoordToPosition(cell)).Sized(grid.TileSize());
  HitPadding = {4, 4};  // Closes the gaps between tiles.
  ShowCursor = false;
  Tooltip = [this](AViewItem&) { ShowEntityTooltip(); };

  _front.Order = 1;
  _targetMark.Named("Target");
  _pickRing.Named("PickRing");
  _buildMark.Named("BuildMark");
  _selectionArrow.Named("PickArrow");
  const float shade = GetStage().CosmeticRandom(0.85F, 1);
  _face.Tint = {shade, shade, shade};
  _pickRing.TweenAlpha(0.55F, 0.5F).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
  _buildMark.TweenScale(1.15F, 0.5F).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
  Drift(_selectionArrow, 8, 0.4F);
  AddDetailPanel();
}

const GridModel& TileView::Grid() const { return Encounter().Model().GridModel; }

std::optional<EntityID> TileView::TryGetEntityOnTile() const { return Grid().TryGetEntityAtCoord(_cell); }

const EntityModel* TileView::Occupant() const {
  const auto entity = TryGetEntityOnTile();
  return entity ? &Encounter().Model().GetEntity(*entity) : nullptr;
}

void TileView::LateUpdate() {
  _underside.Position = _mediator.Position;
  _underside.Rotation = _mediator.Rotation;
  _underside.Scale = _stand.Scale;
  // Where there is no tile yet, a dashed plot shows the cell, as our look asks, rather than nothing at all.
  _plot.SetActive(_face.Scale.x < 1);
}

// The ground.

// Each build waits and grows on its own, so the board's first look at a built cell builds it twice: once at a random
// moment, once at once. A cell that is taken away stops the builds that it is waiting for, so that it does not grow
// back.
void TileView::SetTileBuilt(bool isBuilt, bool withRandomStart) {
  _isBuilt = isBuilt;
  std::erase_if(_builds, [](const RoutineHandle& build) { return !build.IsRunning(); });
  if (!isBuilt) {
    for (const RoutineHandle& build : std::exchange(_builds, {})) build.Stop();
    _face.KillTweens();
    _face.Scaled(0).Effects.Flash = 0;
    return;
  }
  _builds.push_back(After(withRandomStart ? GetStage().CosmeticRandom(0, 1) : 0, [this] {
    SoundPlayer::PlaySound(SoundName::D_BuildTile);
    _face.TweenScale(1, 0.3F).Ease(OutBack);
  }));
}

// A cloud is the only status that a cell can have, so the cloud is its status picture as well.
void TileView::ResetTileEffect() {
  const TileStatus status = Grid().TryGetTileStatusAtCoord(_cell).value_or(TileStatus::None);
  const TileStatus shown = std::exchange(_currentTileStatus, status);
  // Each call shows the status anew, unless it takes away the cloud that the tile shows.
  const bool isShowing = shown == TileStatus::None || status != TileStatus::None;
  if ((isShowing ? status : shown) != TileStatus::Cloud) return;
  _cloud.KillTweens();
  _cloud.TweenAlpha(status == TileStatus::Cloud ? 1 : 0, GetStage().CosmeticRandom(0, 1));
  const auto entity = TryGetEntityOnTile();
  if (EntityView* invader = entity ? _grid.FindEntityView(*entity) : nullptr)
    invader->SetCloud(status == TileStatus::Cloud, 0.3F);
}

// Motion.

void TileView::Pulse(float delay) {
  Sequence().Wait(delay).Append(_stand.TweenScale(1.05F, 0.05F)).Append(_stand.TweenScale(1, 0.2F));
}

void TileView::MoveMediator(Tween motion) { std::exchange(_motion, std::move(motion)).Kill(); }

void TileView::Ripple(float strength, Coord source) {
  // The board is flat: a wave that would push a tile into the screen and tip it from the source dips and leans it.
  // A hovered tile settles back to the height that its hover lifted it to, not to the board.
  const float pace = DataManager::SettingsData().GridAnimationSpeed;
  const Vec2 offset = Position - _grid.GridCoordToPosition(source);
  const float away = _cell == source ? 0 : glm::normalize(offset).x;
  MoveMediator(Sequence()
                   .Append(_mediator.TweenMoveY(-RippleDepth * strength, 0.2F * pace).Ease(OutCirc))
                   .Join(_mediator.TweenRotation(RippleTilt * strength * away, 0.2F * pace).Ease(OutCirc))
                   .Append(_mediator.TweenMoveY(_isLifted ? HoverLift : 0, pace).Ease(OutElastic))
                   .Join(_mediator.TweenRotation(0, pace).Ease(OutElastic)));
}

// Hovering.

void TileView::OnHoverEnter() {
  _isLifted = true;
  if (_isBuilt || _buildMark.IsActive()) {
    _outline.SetActive(true);
    Bump(_outline, 0.08F);  // The outline's own animation.
  }
  _face.Effects.Brightness = 1.2F;
  // A lift towards the viewer shows nothing on our flat canvas, so the tile rises a little instead; and it levels too,
  // so that a ripple cut short by the hover does not leave it tilted.
  MoveMediator(Sequence().Append(_mediator.TweenMoveY(HoverLift, 0.1F)).Join(_mediator.TweenRotation(0, 0.1F)));
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);

  const EntityModel* invader = Occupant();
  if (invader == nullptr) return;
  ShowTooltip();
  View().HighlightContextViews({.Tag = invader->ContextHighlight, .SourceEntity = invader->ID}, *this);
  _isOverBlockedInvader = invader->IsBlocked;
  if (_isOverBlockedInvader) _grid.BlockedInvaderHovered.Emit(true);
}

void TileView::OnHoverExit() {
  View().UnhighlightContextViews();
  ExitHoverVisuals();
  // Lifts what the enter faded, even if the invader has since gone or changed, so the cover never stays dim.
  if (std::exchange(_isOverBlockedInvader, false)) _grid.BlockedInvaderHovered.Emit(false);
}

void TileView::ExitHoverVisuals() {
  _isLifted = false;
  _outline.SetActive(false);
  _face.Effects.Brightness = 1;
  MoveMediator(Sequence().Append(_mediator.TweenMoveY(0, 0.5F)).Join(_mediator.TweenRotation(0, 0.5F)));
  HideTooltip();
}

void TileView::ShowEntityTooltip() {
  const EntityModel* invader = Occupant();
  if (invader == nullptr || ShouldSuppressDraftTargetTooltip()) return HideTooltip();
  // The left half of the board, and its rows from the third up, open the side boxes on the right.
  const bool isRight = _cell.x < 3 || _cell.y > 1;
  Tooltip::ForEntity(*invader, &Encounter().Model()).WithNestedOnRight(isRight).Show(*this);
}

/// A tap that picks a spell's target is not a question about it.
bool TileView::ShouldSuppressDraftTargetTooltip() const {
  using enum DraftType;
  constexpr std::array TargetedSpells{Swap, ShieldInvader, Sacrifice, Clone, BloodSacrifice};
  const std::optional<int> selector = Encounter().Selection().CurrentSelector();
  return DeviceManager::IsTouchscreen() && selector && *selector >= 0 &&
         std::ranges::count(TargetedSpells, Encounter().Draft().GetChoice(*selector).DraftType()) > 0;
}

// Marks.

void TileView::ResetPreviews() {
  DisableTargetTile();
  ResetTileEffect();
  if (!_isLifted) ExitHoverVisuals();
}

void TileView::SelectionHighlight() {
  ShowCursor = true;
  const bool isBuilt = Grid().IsCoordBuilt(_cell);
  const bool isEmpty = Grid().IsCoordEmpty(_cell);
  _pickRing.SetActive(isBuilt && !isEmpty);
  _buildMark.SetActive(!isBuilt);
  _selectionArrow.SetActive(isBuilt && isEmpty);
}

void TileView::SelectionUnhighlight() {
  ShowCursor = false;
  for (Node* mark : {&_pickRing, &_buildMark, &_selectionArrow}) mark->SetActive(false);
}

void TileView::ContextHighlight(Node& source) {
  ContextUnhighlight();
  _contextRing.SetActive(true);
  if (&source == this) return;

  Node& layer = _grid.RibbonLayer();
  const Vec2 from = layer.ToLocal(source.WorldRect().Center());
  std::vector<Vec2> points;
  points.reserve(RibbonPoints);
  for (int i = 0; i < RibbonPoints; ++i)
    points.push_back(glm::mix(from, Position, static_cast<float>(i) / RibbonPoints));
  Line& ribbon = layer.Add<Line>(std::move(points), 2.0F, Palette::Attack.WithAlpha(0.15F));
  ribbon.EndWidth = 8;
  ribbon.EndColor = Palette::Attack.WithAlpha(0.8F);
  _ribbon = ribbon;
}

void TileView::ContextUnhighlight() {
  _contextRing.SetActive(false);
  if (_ribbon) std::exchange(_ribbon, nullptr)->Destroy();
}

// The detail box.

void TileView::AddDetailPanel() {
  constexpr std::array Colors{Palette::Attack, Palette::Danger, Palette::Text};
  constexpr float LinePitch = 18;
  const Vec2 size{Size().x - 10, 3 * LinePitch + 4};
  _detail = &_front.Add<Panel>(Look::Well).Sized(size).Named("Detail").Hidden();
  for (std::size_t line = 0; line < Colors.size(); ++line) {
    const TextStyle style = Look::Number.WithSize(15).WithColor(Colors[line]);
    const float y = LinePitch * (1 - static_cast<float>(line));
    _detailLines[line] = &_detail->Add<Label>("", style).Sized({size.x - 6, LinePitch}).At({0, y});
  }
}

void TileView::SetDetail(std::size_t line, std::string_view icon, const BigValue& value, bool withDecimal) {
  if (value == 0) return;
  _detail->SetActive(true);
  _detailLines[line]->SetText(fmt::format("<sprite name={}> {}", icon, FormatBadge(value, withDecimal)));
}

void TileView::ResetDetailPanel() {
  _detail->SetActive(false);
  for (Label* line : _detailLines) line->SetText({});
}

}  // namespace Trovane
