/*
 * Stacks three streak boxes and a row of trophies, all rebuilt from the saved progress and the
 * chosen commander. The first two boxes look up that commander's counts, while the Gauntlet has a
 * single pair of counts for all commanders. Nothing here listens for changes, so UpdateContent
 * must be called after a new choice.
 */
#include "screens/runsetup/EndgameContentController.h"

#include "rules/core/DataManager.h"
#include "rules/runsetup/Missions.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

void AddStreak(Node& column, float width, const std::string& picture, ChallengeName challenge, int current, int best) {
  // The picture takes the left 6 + 48 = 54 units. A box 300 wide has lines of 236 that end 4 short
  // of the right edge, so they start at 60.
  const Vec2 lineSize{width - 64, 24};
  Node& box = column.Add<Panel>(Look::Well).Sized({width, 62});
  box.Add<Image>(picture, 48).Dock(Align::Left, {6, 0});
  box.Add<Label>(Localize(challenge, "_Title"), Look::Heading.WithSize(18).WithAlign(Align::Left))
      .Sized(lineSize)
      .Dock(Align::Right, {-4, 12});
  box.Add<Label>(LocalizeMisc("SetupStreak", current, best), Look::Quiet.WithAlign(Align::Left))
      .Sized(lineSize)
      .Dock(Align::Right, {-4, -12});
}

void AddTrophies(Node& column, int bestStreak) {
  Node& row = column.Add<RowLayout>(6);
  for (const Trophy trophy : {Trophy::Bronze, Trophy::Silver, Trophy::Gold, Trophy::Platinum}) {
    const bool isInReach = Missions::IsInReach(trophy, bestStreak);
    Node& place = row.Add<ColumnLayout>();
    // A trophy out of reach hides both its picture and the streak it takes. One in reach but not
    // yet earned is shown faded; the comparison relies on the trophies' values rising from Bronze
    // to Platinum.
    place.Add<Image>(fmt::format("icons/Trophy{}", isInReach ? trophy : Trophy::None), 46)
        .Faded(trophy <= Missions::TrophyFor(bestStreak) ? 1 : 0.35F);
    place.Add<Label>(isInReach ? std::to_string(Missions::StreakFor(trophy)) : "?", Look::Caption);
  }
}

}  // namespace

EndgameContentController::EndgameContentController(float width) : ColumnLayout(8), _width(width) { UpdateContent(); }

void EndgameContentController::UpdateContent() {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  const CommanderName commander = RunChoice::Current().CurrentCommander;
  const auto countOf = [commander](const LoggerDataSO::CountByCommander& counts) {
    return LoggerDataSO::CountFor(counts, commander);
  };
  // The old boxes must go first, or every update would add another set below them.
  DestroyChildren();
  AddStreak(*this, _width, PictureOf(commander), ChallengeName::UltimateEnding,
            countOf(progress.CommanderUltimateCurrentStreak), countOf(progress.CommanderUltimateBestStreak));
  AddStreak(*this, _width, PictureOf(commander), ChallengeName::ChapterX, countOf(progress.CommanderXCurrentStreak),
            countOf(progress.CommanderXBestStreak));
  AddStreak(*this, _width, fmt::format("icons/Trophy{}", Missions::TrophyFor(progress.GauntletBestStreak)),
            ChallengeName::Gauntlet, progress.GauntletCurrentStreak, progress.GauntletBestStreak);
  AddTrophies(*this, progress.GauntletBestStreak);
}

}  // namespace Trovane
