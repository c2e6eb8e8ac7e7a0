/*
 * Builds the overlay with the chapter and challenge maps, and the smaller summary area that shows
 * the same choice. The panel's constructor creates the stops once; each Refresh then restyles them
 * and rebuilds the roads and the details from the progress and the run choice. Presses go to the
 * controller and change nothing in the panel directly, so the maps and texts follow a new choice
 * only once Refresh runs. Both classes tell a chapter from a challenge through the same helper.
 */
#include "screens/runsetup/DifficultyPanel.h"

#include <array>
#include <ctime>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/RunSelection.h"
#include "rules/shell/Compendium.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/presentation/RunModIcon.h"
#include "screens/presentation/Tooltip.h"
#include "screens/runsetup/Badges.h"
#include "screens/runsetup/CharacterSelectionController.h"
#include "stage/Shapes.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

using namespace ContentGetter;

/// Centred over the screen with a margin all round, sized for our canvas rather than a phone's fixed insets.
constexpr Vec2 PlateSize{1160, 640};
constexpr float MapX = -210;
constexpr float MapWidth = 692;
constexpr float StopPitch = 116;
constexpr float ChaptersY = 196;
constexpr float ChallengesY = -118;
constexpr float DetailsX = 358;
constexpr float DetailsWidth = 384;

/// Each challenge's column on the map, and its height above the map's middle.
constexpr std::array<Vec2, ChallengeCount> ChallengeStops{{{0, 60},
                                                           {0, -60},
                                                           {1, 120},
                                                           {1, 0},
                                                           {1, -120},
                                                           {2, 60},
                                                           {2, -60},
                                                           {3, 120},
                                                           {3, 0},
                                                           {3, -120},
                                                           {4, 60},
                                                           {4, -60},
                                                           {5, 120},
                                                           {5, 0},
                                                           {5, -120}}};

// Column 2.5 is the middle of the six columns 0 to 5 and falls on MapX. Column 0 lands at -210 +
// 116 * -2.5 = -500, and column 5 at 80.
Vec2 StopAt(float column, float y) { return {MapX + StopPitch * (column - 2.5F), y}; }

/// The dimmer, on which a press closes the panel.
class DismissBackground : public BlockerViewItem, public IClickable {
 public:
  explicit DismissBackground(CharacterSelectionController& controller) : _controller(controller) {
    FillingScreen().Add<Panel>(Palette::SpaceTop.WithAlpha(0.78F)).Stretched();
  }

  void OnClick() override { _controller.HideDifficultyPanel(); }

 private:
  CharacterSelectionController& _controller;
};

bool IsChallengeChosen() { return RunChoice::Current().CurrentDifficulty == DifficultyName::Challenge; }

// The suffix picks one of several texts kept for the same name, such as its title or description.
// CurrentChallenge is read only while the difficulty is Challenge.
std::string ChosenText(std::string_view suffix) {
  const RunChoice& choice = RunChoice::Current();
  return IsChallengeChosen() ? Localize(choice.CurrentChallenge, suffix) : Localize(choice.CurrentDifficulty, suffix);
}

// Gives the reading of the local clock as seconds, so 13:05:09 becomes 46800 + 300 + 9 = 47109.
// localtime_r writes into the caller's own buffer, not into one shared by the whole process.
std::chrono::seconds LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

void AddText(Node& column, std::string text, const TextStyle& style) {
  column.Add<Label>(std::move(text), style).Sized({DetailsWidth, 0});
}

void AddRunMod(Node& column, RunModName mod, float textSize = Look::Prose.Size) {
  constexpr float IconSide = 56;
  constexpr float Gap = 12;
  const Tooltip about = Tooltip::ForKey(NameOf(mod));
  Node& row = column.Add<RowLayout>(Gap);
  row.Add<RunModIcon>(mod, IconSide);
  // The text gets what the icon and the gap leave of the column: 384 - 56 - 12 = 316.
  row.Add<Label>(fmt::format("<b>{}</b>\n{}", about.Title, about.Description), Look::Prose.WithSize(textSize))
      .Sized({DetailsWidth - IconSide - Gap, 0});
}

void AddDailies(Node& column, const std::vector<RunModName>& mods) {
  // The time left is worked out once, when the details are rebuilt, so the text stands still
  // between refreshes.
  const auto left = RunSelection::TimeUntilNewDailies(LocalTimeOfDay());
  AddText(column, LocalizeMisc("DailyText", left.hours().count(), left.minutes().count()), Look::Caption);
  for (const RunModName mod : mods) AddRunMod(column, mod, 16);
}

void AddGauntletTrio(Node& column) {
  Node& row = column.Add<RowLayout>(12);
  for (const CommanderName commander : RunSelection::GauntletCommanders()) {
    row.Add<Panel>(Look::Well).Sized({76, 76}).Add<Image>(PictureOf(commander), 66);
  }
}

}  // namespace

// The initialisers run in the order of the members in the header. `_plate` must stay declared
// before the parts that are added to it, and the two node vectors must exist before the body calls
// AddMaps.
DifficultyPanel::DifficultyPanel(CharacterSelectionController& controller)
    : _dismissBackground(Add<DismissBackground>(controller).Hidden()),
      _plate(Add<BlockerViewItem>().Sized(PlateSize).Scaled(0).Hidden()),
      _roads(_plate.Add()),
      _details(_plate.Add<ColumnLayout>(14, Align::Top).Sized({DetailsWidth, 500}).At({DetailsX, 46})),
      _titleArrows(_plate.Add().At({DetailsX, -264})),
      _challengesNew(AddNewBadge(_plate).At({MapX + 130, 84})),
      _challengesHint(_plate.Add<Label>(LocalizeMisc("SetupChallengesHint"), Look::Quiet).At({MapX, 56})) {
  Layer = Layers::Modal;
  Node& ground = _plate.Add<Panel>(Look::Bordered(Look::Plate, Palette::BrightBorder)).Stretched();
  // The ground is added after the roads and the details, so it needs a lower order than theirs to
  // lie behind them.
  ground.Order = -1;
  ground.Add<Panel>(Palette::Ink.WithAlpha(0.5F), 12).Sized({MapWidth, 166}).At({MapX, 213});
  ground.Add<Panel>(Palette::Ink.WithAlpha(0.5F), 12).Sized({MapWidth, 410}).At({MapX, -91});
  ground.Add<Label>(LocalizeMisc("SetupChapters"), Look::Heading).At({MapX, 268});
  // The challenge map is always part of the panel, so it has no button that reveals it, and the progress's
  // `IsMultiverseRevealed` stays as it was saved.
  ground.Add<Label>(LocalizeMisc("SetupChallenges"), Look::Heading).At({MapX, 84});
  AddMaps(controller);

  AddIconButton(_titleArrows, "ArrowLeft", [&controller] { controller.OnPressPreviousDifficulty(); })
      .WithPrompt("Decrement")
      .At({-164, 0})
      .Named("PreviousChapter");
  AddIconButton(_titleArrows, "ArrowRight", [&controller] { controller.OnPressNextDifficulty(); })
      .WithPrompt("Increment")
      .At({164, 0})
      .Named("NextChapter");
  // This button sits between the two arrows, which stand 164 to either side, but it belongs to the
  // plate and not to `_titleArrows`. Refresh hides the arrows while a challenge is chosen, and the
  // button has to stay.
  _plate
      .Add<Button>(LocalizeMisc("SetupDone"), Vec2{230, 60}, Buttons::Gold,
                   [&controller] { controller.HideDifficultyPanel(); })
      .At(_titleArrows.Position)
      .WithPrompt("Freeze");
}

void DifficultyPanel::AddMaps(CharacterSelectionController& controller) {
  // The index starts at 0 for the controller and the vectors, while chapter numbers start at 1.
  // The callbacks copy the index, since the loop variable is gone by the time of a press, but
  // refer to the controller, which must outlive the nodes.
  for (int index = 0; index < ChapterCount; ++index) {
    const DifficultyName chapter = GetDifficultyFromNumber(index + 1);
    auto& node = _plate.Add<DifficultyNode>(PictureOf(chapter), false,
                                            [&controller, index] { controller.SetDifficultyToIndex(index); });
    // Nodes are pushed in index order, and RefreshMaps relies on that to find the stop of a
    // chapter. The vector only points at them; they are children of the plate.
    _chapterNodes.push_back(
        &node.At(StopAt(static_cast<float>(index), ChaptersY)).Named(fmt::format("{}Node", chapter)));
  }
  for (int index = 0; index < ChallengeCount; ++index) {
    const ChallengeName challenge = GetChallengeFromIndex(index);
    auto& node = _plate.Add<DifficultyNode>(
        PictureOf(challenge), true, [&controller, challenge, index] { controller.SetChallenge(challenge, index); });
    // The table's heights are relative to the middle of the challenge map: the first stop, {0,
    // 60}, ends up at x -500 and y -118 + 60 = -58.
    const Vec2 stop = ChallengeStops[index];
    _challengeNodes.push_back(&node.At(StopAt(stop.x, ChallengesY + stop.y)).Named(fmt::format("{}Node", challenge)));
  }
}

void DifficultyPanel::Show() {
  _dismissBackground.SetActive(true);
  _plate.SetActive(true);
  _plate.IsInteractive = true;
  // A Hide may still be shrinking the plate. Left running, that tween would end by switching the
  // plate off again after it was shown.
  _plate.KillTweens();
  _plate.TweenScale(1, 0.3F).Ease(OutBack);
}

// The panel is made hidden, so nothing ever needs it hidden at once.
void DifficultyPanel::Hide() {
  // IsOpen reads the dimmer, so the panel counts as closed from this moment, although the plate
  // stays active for the 0.1 seconds of its shrinking.
  _dismissBackground.SetActive(false);
  // Presses are refused during the shrinking as well; Show turns them on again.
  _plate.IsInteractive = false;
  _plate.KillTweens();
  _plate.TweenScale(0, 0.1F).OnComplete([this] { _plate.SetActive(false); });
}

void DifficultyPanel::Refresh() {
  RefreshMaps();
  RefreshDetails();
  // The arrows step through chapters, so they go away while a challenge is chosen.
  _titleArrows.SetActive(!IsChallengeChosen());
  _challengesNew.SetActive(RunSelection::AreChallengesNew());
  // The hint stays up for as long as the first challenge is locked.
  _challengesHint.SetActive(IsChallengeLocked(0));
}

void DifficultyPanel::AddRoad(Vec2 from, Vec2 to, bool isTravelled) {
  _roads.Add<Line>(std::vector{from, to}, isTravelled ? 6 : 3, isTravelled ? Palette::GoldShade : Palette::Border);
}

void DifficultyPanel::RefreshMaps() {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  const auto isChapterDone = [](int index) { return Compendium::IsChapterCompleted(index + 1); };
  const auto isWon = [&](int index) { return progress.CompletedChallenges.contains(GetChallengeFromIndex(index)); };

  // Roads are drawn anew each time because their width and colour depend on the progress. The
  // stops are kept and only restyled, so pointers to them stay good.
  _roads.DestroyChildren();
  for (int index = 0; index < ChapterCount; ++index) {
    DifficultyNode& node = *_chapterNodes[index];
    node.SetState({.IsLocked = !IsDifficultyUnlocked(index + 1),
                   .IsCompleted = isChapterDone(index),
                   .IsSelected = index == RunSelection::CurrentDifficultyIndex()});
    // The first chapter has no road leading to it. Each later road turns gold once the chapter
    // before it is completed: the one from index 0 to index 1 depends on chapter 1.
    if (index > 0) AddRoad(_chapterNodes[index - 1]->Position, node.Position, isChapterDone(index - 1));
  }
  for (int index = 0; index < ChallengeCount; ++index) {
    DifficultyNode& node = *_challengeNodes[index];
    node.SetState({.IsLocked = IsChallengeLocked(index),
                   .IsCompleted = isWon(index),
                   .IsSelected = RunChoice::Current().IsChallenge(GetChallengeFromIndex(index))});
    // A challenge gets one road for each prerequisite, and each road is lit by its own
    // prerequisite alone. With two prerequisites and one of them won, one road is gold and the
    // other plain.
    for (const int before : GetChallengePrerequisites(index)) {
      AddRoad(_challengeNodes[before]->Position, node.Position, isWon(before));
    }
  }
}

void DifficultyPanel::RefreshDetails() {
  const RunChoice& choice = RunChoice::Current();
  _details.DestroyChildren();
  // A challenge's title stands alone, as a chapter's does: no ornament of our title font leads it, and bare marks
  // before the name would read as stray characters.
  AddText(_details, IsChallengeChosen() ? ChosenText("_Title") : ChosenText("_LongTitle"), Look::Title.WithSize(30));
  AddText(_details, ChosenText("_Desc"), Look::Body.WithColor(Palette::Quiet));
  _details.Add<Panel>(Palette::Border).Sized({DetailsWidth, 2});

  // Daily modifiers come first: when there are any, they take the place of the challenge's own
  // modifier, the Gauntlet trio and the extra text below.
  if (const auto dailies = RunSelection::DailyRunMods(); !dailies.empty()) {
    AddDailies(_details, dailies);
  } else if (IsChallengeChosen()) {
    AddRunMod(_details, GetModForChallenge(choice.CurrentChallenge));
    if (choice.IsChallenge(ChallengeName::Gauntlet)) AddGauntletTrio(_details);
    AddText(_details, Localize(RunModName::ChallengeExtraMod, "_Desc"), Look::Quiet);
  } else if (choice.CurrentDifficulty == DifficultyName::Chapter1) {
    AddText(_details, LocalizeMisc("SetupFirstChapter"), Look::Body);
    _details.Add<Image>("planets/Earth", 220);
  } else {
    AddText(_details, LocalizeMisc("SetupNewModifier"), Look::Caption);
    AddRunMod(_details, GetNewModForDifficulty(choice.CurrentDifficulty));
  }
}

DifficultyArea::DifficultyArea(Vec2 size, std::function<void()> onOpen)
    : _emblem(Add<Image>("", 104).Dock(Align::Top, {0, -14})),
      _title(Add<Label>("", Look::Heading.WithSize(26)).Sized({size.x - 20, 36}).Dock(Align::Top, {0, -122})),
      _runModIcons(Add<ColumnLayout>(2).Dock(Align::Top, {0, -168})) {
  Sized(size).Add<Panel>(Look::Plate).Stretched().Order = -1;
  auto& button = Add<Button>(LocalizeMisc("SetupChange"), Vec2{size.x - 32, 60}, Buttons::Blue, std::move(onOpen));
  button.Dock(Align::Bottom, {0, 22}).WithPrompt("Freeze");
  // The badge hangs on a button that is made in the body, too late to bind a reference member,
  // which is why this one is a pointer.
  _challengesNew = &AddNewBadge(button).Dock(Align::TopLeft, {-8, 12});
}

void DifficultyArea::Refresh() {
  constexpr float IconSide = 56;
  constexpr std::size_t IconsPerRow = 4;
  const RunChoice& choice = RunChoice::Current();
  _emblem.SetPicture(IsChallengeChosen() ? PictureOf(choice.CurrentChallenge) : PictureOf(choice.CurrentDifficulty));
  _title.SetText(ChosenText("_Title"));
  _challengesNew->SetActive(RunSelection::AreChallengesNew());
  _runModIcons.DestroyChildren();
  // The first row starts with the icon of the difficulty itself, which leaves room for three
  // modifiers beside it.
  Node* row = &_runModIcons.Add<RowLayout>();
  row->Add<RunModIcon>(choice.CurrentDifficulty, IconSide);
  const std::vector<RunModName> mods = RunSelection::ListedRunMods();
  for (const RunModName mod : mods) {
    // A new row is opened only when another modifier needs it, so a full last row leaves no empty
    // one behind. Five modifiers make six icons: four in the first row and two in the second.
    if (row->Children().size() == IconsPerRow) row = &_runModIcons.Add<RowLayout>();
    row->Add<RunModIcon>(mod, IconSide);
  }
  // Without modifiers, the text for none stands beside the difficulty's icon.
  if (mods.empty()) row->Add<Label>(Localize(RunModName::None, "_Title"), Look::Caption);
}

}  // namespace Trovane
