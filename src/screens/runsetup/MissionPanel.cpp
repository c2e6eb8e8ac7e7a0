/*
 * Fills a column with the current mission's title, text, goals and reward, or with a closing text
 * and the streaks when no chapter mission is left to show. Show rebuilds the column from nothing
 * at each call. The button lies outside that column, so it survives and only changes its caption
 * and whether it is active.
 */
#include "screens/runsetup/MissionPanel.h"

#include <utility>

#include "rules/encounter/ContentGetter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/runsetup/Badges.h"
#include "screens/runsetup/EndgameContentController.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float MarkSide = 84;
constexpr TextStyle HeadingStyle{.Size = 24, .Color = Palette::Gold, .Bold = true, .LineHeight = 1.15F};

}  // namespace

MissionPanel::MissionPanel(Vec2 size, std::function<void()> onComplete)
    : _content(Add<ColumnLayout>(14, Align::Top).Sized(size - Vec2{24, 36})),
      _completeButton(Add<Button>("", Vec2{size.x - 32, 68}, Buttons::Green, std::move(onComplete))) {
  Sized(size).Add<Panel>(Look::Plate).Stretched().Order = -1;
  _completeButton.WithPrompt("Proceed").Dock(Align::Bottom, {0, 22}).Named("CompleteMission");
}

void MissionPanel::Show(const Mission& mission) {
  using enum Mission::Kind;
  _content.DestroyChildren();
  // The streaks were a child of the content just destroyed, so the handle is cleared with them;
  // the branch below sets it again if it applies.
  _endgame = nullptr;
  _completeButton.SetActive(mission.IsMet);
  _completeButton.SetCaption(LocalizeMisc(mission.What == Chapter ? "SetupUnlock" : "SetupContinue"));

  // Both kinds share one layout and differ only in title and text. They return early, with no
  // goals and no reward.
  if (mission.What == EndOfContent || mission.What == UnlockAll) {
    const bool isEarned = mission.What == EndOfContent;
    AddText(LocalizeMisc(isEarned ? "SetupEndTitle" : "SetupUnlockAllTitle"), HeadingStyle);
    AddText(LocalizeMisc(isEarned ? "SetupEndText" : "SetupUnlockAllText"), Look::Quiet);
    AddText(LocalizeMisc("CompendiumCompletion", ContentGetter::GetCompletionPercent().Completion), Look::Body);
    _endgame = _content.Add<EndgameContentController>(_content.Size().x);
    return;
  }

  AddText(LocalizeMisc(mission.What == Tutorial ? "SetupTutorialTitle" : "SetupMission"), HeadingStyle);
  AddText(mission.What == Tutorial ? LocalizeMisc("SetupTutorialText") : Localize(mission.Chapter, "_MissionDesc"),
          Look::Body.WithSize(19));
  AddGoals(mission);
  // The finale opens no further chapter, so it stops before the divider and the reward.
  if (mission.What == Finale) return;

  const DifficultyName reward = mission.Reward;
  _content.Add<Panel>(Palette::Border).Sized({_content.Size().x, 2});
  // A name, not a number, fills the text in: the spacing and the bold that set a number apart are not for it.
  AddText(Replaced(LocalizeMisc("SetupReward"), "{Name}", Localize(reward, "_Title")), Look::Caption);
  _content.Add<Image>(PictureOf(reward), MarkSide);
}

void MissionPanel::FollowCommander() {
  // Only the streaks depend on the commander, and they exist only after Show has taken its early
  // branch; otherwise this does nothing.
  if (_endgame) _endgame->UpdateContent();
}

void MissionPanel::AddText(std::string text, const TextStyle& style) {
  _content.Add<Label>(std::move(text), style).Sized({_content.Size().x, 0});
}

void MissionPanel::AddGoals(const Mission& mission) {
  Node& row = _content.Add<RowLayout>(16);
  if (mission.What == Mission::Kind::Tutorial) {
    // The tutorial's mark is passed as achieved whatever the state of the mission.
    AddGoalMark(row, PictureOf(CommanderName::Prospect), true, MarkSide);
  } else if (mission.What == Mission::Kind::Finale) {
    // One winner of any kind is enough for the first finale mark; the second follows its own flag.
    AddGoalMark(row, PictureOf(mission.Chapter), !mission.Winners.empty(), MarkSide);
    AddGoalMark(row, PictureOf(ChallengeName::UltimateEnding), mission.HasWonUltimateEnding, MarkSide);
  } else {
    AddWinnerMarks(row, mission.Winners, mission.RequiredWinners, MarkSide);
  }
}

}  // namespace Trovane
