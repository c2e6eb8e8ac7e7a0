/*
 * Draws one commander as a square icon whose look follows the progress: hidden, locked, new or
 * open. Initialize reads that state and has to run first, since selection and gauntlet marks are
 * ignored while the icon is locked. Clicks, selection and the tooltip then work from the stored
 * lock and the badge. Whether a callback was given decides if the icon is a choice or a mere
 * picture.
 */
#include "screens/runsetup/CommanderIconView.h"

#include <algorithm>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/RunSelection.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/Tooltip.h"
#include "screens/runsetup/Badges.h"

namespace Trovane {
namespace {

constexpr float OutsideGauntletGrey = 0.6F;
constexpr PanelStyle Frame{.Fill = Palette::Tile, .Radius = 12, .Border = 2, .BorderColor = Palette::BrightBorder};
constexpr PanelStyle SelectedFrame{.Fill = Palette::ChronoShade,
                                   .Radius = 12,
                                   .Border = 4,
                                   .BorderColor = Palette::Gold,
                                   .Shadow = Palette::Gold.WithAlpha(0.6F),
                                   .ShadowOffset = {0, 0},
                                   .ShadowBlur = 12};

}  // namespace

CommanderIconView::CommanderIconView(CommanderName commander, float side, std::function<void()> onChosen)
    : ButtonView({side, side}, std::move(onChosen)),
      _commander(commander),
      _selection(Face().Add<Panel>(SelectedFrame).Stretched().Hidden()),
      _picture(Face().Add<Image>("", side - 10)),
      _star(Face().Add<Image>("icons/Star", 26).Dock(Align::TopLeft, {-6, 6}).Hidden()),
      _gauntletBadge(
          Face().Add<Image>(PictureOf(ChallengeName::Gauntlet), 32).Dock(Align::BottomRight, {5, -5}).Hidden()),
      _newBadge(AddNewBadge(Face(), side).Dock(Align::Top, {0, 14}).Hidden()) {
  // Added after the picture and the badges, so it needs the lower order to lie beneath them.
  Face().Add<Panel>(Frame).Stretched().Order = -1;
  Named(std::string(NameOf(commander))).Hidden();
  Tooltip = [this](AViewItem&) { Explain(); };
}

void CommanderIconView::Initialize(bool fast, float settling) {
  const bool isVisible = ContentGetter::IsCommanderVisible(_commander);
  const bool isChoice = OnClickEvent != nullptr;
  // A commander that is not visible counts as locked too, whatever its unlock state says.
  _isLocked = !isVisible || !ContentGetter::IsCommanderUnlocked(_commander);
  _picture.SetPicture(_isLocked ? "icons/Lock" : PictureOf(_commander));
  // This also wipes the grey of SetGauntlet, so the gauntlet marks have to be set again after each
  // call.
  _picture.Scaled(_isLocked ? 0.65F : 1).Effects.Grey = 0;
  _newBadge.SetActive(isChoice && !_isLocked && ContentGetter::IsCommanderNew(_commander));
  _star.SetActive(!isChoice && std::ranges::count(DataManager::LoggerDataSO().VictoryCommanders, _commander) > 0);
  // Must come before SetActive, since only an icon not yet on show pops in. With a settling of 0.1
  // the delay is 0.1 seconds when fast and 0.8 otherwise.
  if (isVisible && !IsActive()) PopIn(*this, 0.5F).Delay(settling + (fast ? 0 : 0.7F));
  SetActive(isVisible);
}

void CommanderIconView::SetIsSelected(bool value) {
  if (_isLocked) return;
  ShowSelection(value);
  // Either value records the commander as seen, but only selecting it takes the badge and the
  // tooltip away.
  MarkSeen(value);
}

void CommanderIconView::SetGauntlet(bool value, bool isGauntletMode) {
  if (_isLocked) return;
  // Grey marks those left out of a running gauntlet; with both arguments false, badge and grey are
  // cleared.
  const bool isBarred = isGauntletMode && !value;
  _gauntletBadge.SetActive(value);
  _picture.Effects.Grey = isBarred ? OutsideGauntletGrey : 0;
}

void CommanderIconView::OnClick() {
  // An icon without a callback stays silent, even when locked.
  if (!OnClickEvent) return;
  if (_isLocked) {
    SoundPlayer::PlaySound(SoundName::P_Error);
    return;
  }
  MarkSeen(true);
  OnClickEvent();
  _feedback.OnPress();
}

void CommanderIconView::OnHoverEnter() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look and sound of a button
  AViewItem::OnHoverEnter();
  _feedback.OnHoverEnter();
}

void CommanderIconView::OnHoverExit() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look of a button
  AViewItem::OnHoverExit();
  _feedback.OnHoverExit();
}

void CommanderIconView::Explain() {
  // Only a locked or a new commander has its unlock condition explained.
  if (IsOverseerSelector || (!_isLocked && !_newBadge.IsActive())) return;
  // The qualified name is needed because the member Tooltip hides the type inside this class.
  const Trovane::Tooltip condition{.Title = Localize(_commander, "_UnlockCondition_Title"),
                                   .Description = UnlockConditionOf(_commander)};
  condition.On(TooltipSide::Above).Show(*this);
  // The marks are added to the tooltip on show, so Show has to come first.
  AddUnlockMarks(*OwnScene().CurrentlyShowingTooltip(), _commander, 44);
}

void CommanderIconView::MarkSeen(bool clearsBadge) {
  RunSelection::MarkSeen(_commander);
  if (!clearsBadge) return;
  _newBadge.SetActive(false);
  HideTooltip();
}

}  // namespace Trovane
