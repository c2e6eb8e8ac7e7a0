/*
 * Fills the detail panels of the tiles and artifact slots with figures from the encounter's model,
 * and fades in a shade on both sides of the board. SetVisible and Cycle change what is shown, and
 * both end in UpdateDetails, which wipes every panel and writes them afresh. The figures are read
 * from the model at each refresh and not kept here, so a change in the model shows only after the
 * next UpdateDetails.
 */
#include "screens/encounter/pause/DetailsOverlay.h"

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/common/WrapIndex.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "screens/presentation/cards/ArtifactSlotView.h"
#include "screens/presentation/cards/ArtifactSlots.h"
#include "stage/Panel.h"

namespace Trovane {
namespace {

/// Large enough to reach the edge of any window.
constexpr Vec2 ShadeSize{3000, 3000};
constexpr PanelStyle Shade{.Fill = Palette::SpaceTop.WithAlpha(0.5F), .Softness = 40};

}  // namespace

DetailsOverlay::DetailsOverlay(EncounterView& view)
    : _model(view.Encounter().Model()),
      _grid(*view.Find<GridView>()),
      _slots(*view.Find<ArtifactSlots>()),
      _vignette(Add().Faded(0)) {
  view.AddHudPart(*this);
  Layer = Layers::Modal;
  // Places the inner edge of each shade half its softness outside the board. With a board 800
  // wide, the centre is at (800 + 3000 + 40) / 2 = 1920, so the shade begins at 1920 - 1500 = 420,
  // which is 20 past the board's edge at 400.
  const float shadeX = (EncounterLayout::Board.Size.x + ShadeSize.x + Shade.Softness) / 2;
  for (const float x : {-shadeX, shadeX}) _vignette.Add<Panel>(Shade).Sized(ShadeSize).At({x, 0});
}

// The shade and the snapshot follow whether the numbers are shown, not each refresh of them, so that a refresh in the
// middle of the fade neither slows it down nor restarts the music's muffle.
void DetailsOverlay::SetVisible(bool isVisible) {
  // Set first, because UpdateDetails returns at once while this is false.
  _isDetailsVisible = isVisible;
  // A quick second toggle then fades from the alpha reached, with no older tween pulling the other
  // way.
  _vignette.KillTweens();
  _vignette.TweenAlpha(isVisible ? 1 : 0, 0.5F);
  // LiveRun::SetSlowMo starts and stops the same snapshot, so the two share one muffle.
  if (DataManager::SettingsData().TacticalMusicMode) {
    isVisible ? SoundPlayer::StartSnapShot(SnapShotName::SlowMo) : SoundPlayer::StopSnapShot();
  }
  isVisible ? UpdateDetails() : ResetAllDetail();
}

void DetailsOverlay::Cycle(int delta) {
  const auto count = static_cast<int>(Members<DetailType>().size());
  // The casts need the enum's values to run from 0 without gaps. With three types, one step on
  // from 2 gives 3, which wraps to 0, and one step back from 0 gives -1, which wraps to 2. The
  // choice changes even while the details are hidden, and shows when they next appear.
  _currentDetailType = static_cast<DetailType>(WrapIndex(static_cast<int>(_currentDetailType) + delta, count));
  UpdateDetails();
}

void DetailsOverlay::UpdateDetails() {
  if (!_isDetailsVisible) return;
  // The fill methods write only the figures of the current type. Without this wipe, a mult from
  // the type before would stay beside the new figures, and a tile whose invader has gone would
  // keep its old ones.
  ResetAllDetail();
  FillTiles();
  FillArtifacts();
}

void DetailsOverlay::ResetAllDetail() {
  for (ArtifactSlotView* slot : _slots.Views()) slot->ResetDetailPanel();
  for (TileView* tile : _grid.GetTileViews()) tile->ResetDetailPanel();
}

void DetailsOverlay::FillTiles() {
  const bool isScoring = _model.IsDuringScoring;
  for (TileView* tile : _grid.GetTileViews()) {
    const auto occupant = tile->TryGetEntityOnTile();
    if (!occupant) continue;
    const EntityModel& invader = _model.GetEntity(*occupant);
    switch (_currentDetailType) {
      // The current value is the same question during a scoring and after it, so this case alone
      // ignores isScoring.
      case DetailType::AllUnitSTR: tile->SetAttackDetail(invader.GetCurrentValue(_model)); break;
      case DetailType::AttackMultScoredLastTurn:
        tile->SetAttackDetail(isScoring ? invader.AttackGainedThisTurn : invader.AttackGainedLastTurn);
        tile->SetMultDetail(isScoring ? invader.MultGainedThisTurn : invader.MultGainedLastTurn);
        break;
      case DetailType::TriggeredLastTurn:
        tile->SetScoredDetail(isScoring ? invader.ScoredThisTurn : invader.ScoredLastTurn);
        break;
    }
  }
}

void DetailsOverlay::FillArtifacts() {
  const bool isScoring = _model.IsDuringScoring;
  for (ArtifactSlotView* slot : _slots.Views()) {
    const auto* shown = slot->ItemAs<ArtifactID>();
    // A slot whose item is no artifact gives null here, and must be skipped before the ID is read.
    if (shown == nullptr || slot->IsEmpty()) continue;
    const ArtifactModel& artifact = _model.GetArtifact(*shown);
    // Artifacts have no figure for AllUnitSTR, so their panels stay blank under that type.
    if (_currentDetailType == DetailType::AttackMultScoredLastTurn) {
      slot->SetMultDetail(isScoring ? artifact.MultGainedThisTurn : artifact.MultGainedLastTurn);
    } else if (_currentDetailType == DetailType::TriggeredLastTurn) {
      slot->SetTriggerDetail(isScoring ? artifact.TriggeredThisTurn : artifact.TriggeredLastTurn);
    }
  }
}

}  // namespace Trovane
