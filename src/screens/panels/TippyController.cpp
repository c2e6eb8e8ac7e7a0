#include "screens/panels/TippyController.h"

#include <utility>

#include "rules/core/TippyAreas.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "screens/presentation/ActionButtons.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/cards/ArtifactSlotView.h"
#include "stage/Image.h"
#include "stage/Label.h"
#include "stage/Panel.h"

namespace Trovane {
namespace {

/// The left and right artifacts, the left and right half of the two lowest rows, and the budge and reroll buttons.
EncounterLayout::Place PlaceOf(int area, int rowCount) {
  using namespace TippyAreas;
  const float x = IsOnLeft(area) ? -165 : 165;
  const float pitch = EncounterLayout::RowPitch(rowCount);
  switch (area) {
    case LeftSlots:
    case RightSlots: return {{x, 264}, {326, 134}};
    case LeftCells:
    case RightCells: return {{x, EncounterLayout::Tile({}, rowCount).Center.y + pitch / 2}, {330, 2 * pitch}};
    default: return EncounterLayout::Abilities;
  }
}

}  // namespace

TippyController::TippyController(EncounterView& view) : _grid(*view.Find<GridView>()) {
  Hidden().Named("TippyCover");
  Add<Panel>(
      PanelStyle{
          .Fill = 0xffb3d9_rgb, .FillBottom = Palette::Chrono, .Radius = 18, .Border = 4, .BorderColor = Palette::Ink})
      .Stretched();
  // Tippy bobs on its cover and the caption says that a tap looks through: a still plate reads as a hole in the screen.
  Drift(Add<Image>(PictureOf(PilotName::Tippy), 92).At({0, 12}), 6, 0.8F);
  Add<Label>(LocalizeMisc("TippyPeek"), Look::Heading.WithSize(17).WithColor(Palette::Ink)).Dock(Align::Bottom, {0, 8});
  view.AddHudPart(*this);
  // Only what lies under the cover peeks through it: a hover elsewhere on the screen has nothing hidden to show. An
  // empty covered tile holds nothing to look at, so it is a covered invader or card that peeks. A peek lasts until the
  // phase changes, so a hover that ends covers nothing again.
  const auto peek = [this](bool isHovered) {
    if (isHovered) RevealForMobile();
  };
  Listen(view.Find<GridView>()->BlockedInvaderHovered, peek);
  for (ArtifactSlotView* slot : view.FindAll<ArtifactSlotView>()) Listen(slot->CoveredCardHovered, peek);
  // The buttons can still take the focus from the keys under their cover: the player then sees what it is on.
  if (const auto* buttons = view.Find<ActionButtons>()) {
    for (TokenButton* button : {&buttons->BudgeButton(), &buttons->RerollTokenButton()})
      Listen(button->Hovered, [this, peek] { peek(_area == TippyAreas::Buttons); });
  }
}

void TippyController::SetTippyAreaVisual(int area) {
  _area = area;
  SetActive(area > TippyAreas::None && area < TippyAreas::Count);
  if (!IsActive()) return;
  const auto [center, size] = PlaceOf(area, _grid.RowCount());
  At(center).Sized(size);
  // A cover that moves comes whole: it moves as a turn ends, and the phase that follows would cover it again anyway.
  ResetMobileReveal();
  PopIn(*this);
}

void TippyController::RevealForMobile() {
  if (!IsActive() || std::exchange(_isMobileRevealed, true)) return;
  BlockOtherViewItems = IsHittable = false;
  _fade.Kill();
  _fade = TweenAlpha(0.1F, 0.5F);
}

void TippyController::ResetMobileReveal() {
  _isMobileRevealed = false;
  BlockOtherViewItems = IsHittable = true;
  _fade.Kill();
  Faded(1);
}

}  // namespace Trovane
