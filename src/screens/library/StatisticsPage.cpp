/*
 * Lays out the profile's progress from top to bottom: a row of counters, then the commanders, the
 * chapters with the endless badge, and the challenges. The totals are gathered once in
 * AddStatistics and passed on, while the state of each icon is asked for as its row is built.
 * Nothing here is kept up to date afterwards, so fresh figures need the page to be built again.
 */
#include "screens/library/StatisticsPage.h"

#include <string>
#include <string_view>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/shell/Compendium.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Punctuation.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "screens/presentation/Tooltip.h"
#include "screens/runsetup/CommanderIconView.h"
#include "screens/runsetup/DifficultyNode.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

// A tally of 3 out of 10 reads "3 / 10".
std::string ToText(Compendium::Tally tally) { return fmt::format("{} / {}", tally.Count, tally.Total); }

// Returns the well so that the caller can hang a tooltip on it. The colour is for the figure
// alone.
AViewItem& AddCounter(Node& row, std::string_view icon, std::string figure, std::string_view key,
                      Color color = Palette::Text) {
  AViewItem& well = row.Add<AViewItem>().Sized({160, 136});
  well.Add<Panel>(Look::Well).Stretched();
  well.Add<Image>(fmt::format("icons/{}", icon), 36).At({0, 42});
  well.Add<Label>(std::move(figure), Look::Number.WithSize(30).WithColor(color)).Sized({148, 38}).At({0, 2});
  well.Add<Label>(LocalizeMisc(key), Look::Quiet).Sized({148, 44}).At({0, -41});
  return well;
}

// Seven wells of 160 with six gaps of 10 take 1180 of the page's 1220, so an eighth, at 1350,
// would need narrower wells.
void AddCounters(Node& row, const Compendium::Statistics& statistics) {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  // Most artifacts are open from the start, which this share leaves out; its tooltip says so.
  AddCounter(row, "Lock", Percent(statistics.Percent.Unlocks), "StatUnlocked", Palette::Attack).Tooltip =
      Tooltip::ForKey("StatUnlocked");
  AddCounter(row, "Trophy", Percent(statistics.Percent.Completion), "StatCompletion", Palette::Gold);
  AddCounter(row, "Die5", fmt::to_string(progress.RunsPlayed), "StatRunsPlayed");
  AddCounter(row, "Rage", fmt::to_string(progress.WinStreak), "StatWinStreak");
  AddCounter(row, "Book", ToText(statistics.ArtifactsUnlocked), "StatArtifactsUnlocked");
  AddCounter(row, "Star", ToText(statistics.ArtifactsWonWith), "StatArtifactsWonWith");
  AddCounter(row, "Attack", ToText(statistics.UnitsWonWith), "StatUnitsWonWith");
}

// Every commander that the count above counts has a box, so one not yet found shows its lock instead of nothing.
void AddCommanders(Node& row) {
  for (const CommanderName commander : ContentGetter::CommanderNames) {
    // A commander who is not available gets no box at all, which is different from one who is
    // available but still locked.
    if (!ContentGetter::IsCommanderAvailable(commander)) continue;
    auto& icon = row.Add<CommanderIconView>(commander, 92);
    icon.Initialize(true);
    icon.SetActive(true);
  }
}

/// Here a node only shows how far the player has come: it has nothing to choose.
void Describe(DifficultyNode& node, DifficultyNode::State state) {
  node.SetState(state);
  node.Scaled(0.9F);
}

void AddChapters(Node& row) {
  // Chapters are counted from 1 up to and including ChapterCount, whereas the challenges below are
  // counted from 0.
  for (int number = 1; number <= ContentGetter::ChapterCount; ++number) {
    const DifficultyName chapter = ContentGetter::GetDifficultyFromNumber(number);
    Describe(row.Add<DifficultyNode>(PictureOf(chapter), false, nullptr),
             {.IsLocked = !ContentGetter::IsDifficultyUnlocked(number),
              .IsCompleted = Compendium::IsChapterCompleted(number)});
  }
}

void AddChallenges(Node& row) {
  for (int index = 0; index < ContentGetter::ChallengeCount; ++index) {
    const ChallengeName challenge = ContentGetter::GetChallengeFromIndex(index);
    Describe(row.Add<DifficultyNode>(PictureOf(challenge), true, nullptr),
             {.IsLocked = ContentGetter::IsChallengeLocked(index),
              .IsCompleted = DataManager::LoggerDataSO().CompletedChallenges.contains(challenge)});
  }
}

// One flag picks the border, the trophy and the text, so the three cannot disagree.
void AddEndlessBadge(Node& row) {
  const bool isWon = DataManager::LoggerDataSO().HasWonEndless;
  Node& badge =
      row.Add<Panel>(Look::Bordered(Look::Well, isWon ? Palette::Gold : Palette::Border, 2.5F)).Sized({250, 76});
  badge.Add<Image>(isWon ? "icons/TrophyGold" : "icons/TrophyNone", 52).Dock(Align::Left, {12, 0});
  badge.Add<Label>(LocalizeMisc(isWon ? "StatEndlessWon" : "StatEndlessNotWon"), Look::Body)
      .Sized({170, 64})
      .Dock(Align::Right, {-8, 0});
}

}  // namespace

void AddStatistics(Node& page) {
  constexpr float Gap = 10;
  const TextStyle heading = Look::Heading.WithSize(21);
  // The counters and both headings read this one result, so they show the same moment.
  const Compendium::Statistics statistics = Compendium::GatherStatistics();
  AddCounters(page.Add<RowLayout>(Gap).At({0, 186}), statistics);

  page.Add<Label>(LocalizeMisc("CommandersWon", ToText(statistics.CommandersWon)), heading).At({0, 89});
  AddCommanders(page.Add<RowLayout>(Gap).At({0, 20}));

  page.Add<Label>(LocalizeMisc("ChallengesCompleted", ToText(statistics.ChallengesCompleted)), heading).At({0, -62});
  Node& chapters = page.Add<RowLayout>(Gap).At({0, -124});
  AddChapters(chapters);
  // The badge goes into the chapters' row after they are added, which puts it at the end of that
  // row.
  AddEndlessBadge(chapters);
  AddChallenges(page.Add<RowLayout>().At({0, -212}));
}

}  // namespace Trovane
