#include "screens/runsetup/Badges.h"

#include <algorithm>

#include "rules/core/CommanderUnlocks.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "stage/Ui.h"

namespace Trovane {

Node& AddNewBadge(Node& parent, float widest) {
  constexpr PanelStyle Tag{.Fill = Palette::Danger, .Radius = 8, .Border = 2, .BorderColor = Palette::Ink};
  constexpr Vec2 Smallest{54, 26};
  // A tag that must keep within a picture is a little smaller, with narrower margins, and swells less, so that the tags
  // of neighbouring pictures stay apart.
  const bool isBounded = widest > 0;
  const float margin = isBounded ? 8 : 12;
  const float swell = isBounded ? 1.05F : 1.1F;
  Node& badge = parent.Add<Panel>(Tag).Named("NewBadge");
  Label& label = badge.Add<Label>(LocalizeMisc("SetupNew"), Look::Number.WithSize(isBounded ? 16 : 18));
  // A longer word than "NEW" widens the tag instead of spilling over its edges, up to the widest it may be; beyond that
  // the word shrinks.
  if (isBounded && label.TextSize().x + margin > widest) label.Sized({widest - margin, 0});
  badge.Sized({std::max(Smallest.x, label.TextSize().x + margin), Smallest.y});
  badge.TweenScale(swell, 0.5F).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
  return badge;
}

Node& AddGoalMark(Node& parent, const std::string& picture, bool isMet, float side) {
  const PanelStyle style = Look::Bordered(Look::Well, isMet ? Palette::Budge : Palette::Border, 2);
  Node& mark = parent.Add<Panel>(style).Sized({side, side});
  mark.Add<Image>(picture, side * 0.78F).Faded(isMet ? 1 : 0.6F);
  mark.Add<Image>(isMet ? "icons/Check" : "icons/Cross", side * 0.42F).Dock(Align::BottomRight, {4, -4});
  return mark;
}

void AddWinnerMarks(Node& row, std::span<const CommanderName> winners, std::size_t required, float side) {
  for (std::size_t slot = 0; slot < required; ++slot) {
    const bool isFilled = slot < winners.size();
    AddGoalMark(row, isFilled ? PictureOf(winners[slot]) : "icons/Question", isFilled, side);
  }
}

std::string UnlockConditionOf(CommanderName commander) {
  return Replaced(Localize(commander, "_UnlockCondition_Desc"), "[X]",
                  ContentGetter::GetCommanderUnlockReplacementText(commander));
}

void AddUnlockMarks(Node& parent, CommanderName commander, float side) {
  constexpr float Gap = 6;
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  if (commander == CommanderName::Overseer) {
    AddWinnerMarks(parent.Add<RowLayout>(Gap), progress.VictoryCommanders, WinningCommandersForOverseer, side);
  } else if (commander == CommanderName::Grandmaster) {
    Node& row = parent.Add<RowLayout>(Gap);
    for (const EntityName invader : InvadersForGrandmaster) {
      AddGoalMark(row, PictureOf(invader), progress.SpawnedEntities.contains(invader), side);
    }
  }
}

}  // namespace Trovane
