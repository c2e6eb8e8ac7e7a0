/*
 * Opens an encounter in one of two ways. A new run may first show the constellations, then sets
 * its counters, fills the board by script or by lot, hands out artifacts and works out the first
 * target; a resumed run redraws the panels from the saved model instead. Both end by queuing a
 * turn, except in the scripted tutorial. The order of setup matters: the target depends on act and
 * round, and the first artifact's column comes from an invader that must already be on the board.
 * Adding, dropping or moving a random pick shifts the ones after it.
 */
#include "rules/encounter/StartTasks.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/core/DataManager.h"
#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/LogicConditions.h"
#include "rules/panels/ConstellationController.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/TipManager.h"
#include "rules/panels/TutorialTasks.h"

namespace Trovane {
namespace {

struct StartingValue {
  EncounterValue Counter;
  Operation How;
  int Amount;
};

// Rows are applied from top to bottom, each as its own task. Replace discards what the counter
// held, while Add builds on it: ChronoToken goes up by 2 rather than being set to 2.
constexpr std::array<StartingValue, 9> StartingValues{{
    {EncounterValue::MiniDice, Operation::Replace, 0},
    {EncounterValue::ChronoToken, Operation::Add, 2},
    {EncounterValue::BudgeToken, Operation::Add, 3},
    {EncounterValue::CurrentScore, Operation::Replace, 0},
    {EncounterValue::GlobalMult, Operation::Replace, 1},
    {EncounterValue::HiveMindMult, Operation::Replace, 1},
    {EncounterValue::SacrificePercent, Operation::Replace, 20},
    {EncounterValue::BoostPercent, Operation::Replace, 20},
    {EncounterValue::Rage, Operation::Replace, 2},
}};
constexpr int MoneybagsTokens = 99;
constexpr int HardGauntletStreak = 7;
constexpr int StartingMigos = 3;

// Artifact positions count from 1.
constexpr std::array AllColumns{1, 2, 3, 4, 5, 6};
constexpr std::array InnerColumns{2, 3, 4, 5};
constexpr std::array OuterColumns{1, 6};

// Five tiles at y = 0 with a gap at x = 3, and one more at (1, 1). The cells of TutorialMigos are
// all among these, and must stay so if either list changes.
constexpr std::array<Coord, 6> TutorialTiles{{{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {1, 1}}};
constexpr std::array<Coord, 3> TutorialMigos{{{1, 0}, {2, 0}, {4, 0}}};

std::vector<int> Without(std::span<const int> positions, int taken) {
  std::vector<int> rest(positions.begin(), positions.end());
  std::erase(rest, taken);
  return rest;
}

// The first matching case wins. A Chapter X run, or a Gauntlet run with a streak of 7 or more,
// starts with 4 hearts even if Heartless is on as well; otherwise Heartless gives 2 and other runs
// get 5.
int GetStartingHearts(const EncounterModel& model) {
  const bool isHardGauntlet = model.HasRunMod(RunModName::GauntletMod) &&
                              DataManager::LoggerDataSO().GauntletCurrentStreak >= HardGauntletStreak;
  if (isHardGauntlet || model.HasRunMod(RunModName::ChapterXMod)) return 4;
  return model.HasRunMod(RunModName::Heartless) ? 2 : 5;
}

/// Nothing when the run's bans leave no candidate.
std::optional<ArtifactName> DrawStartingArtifact(EncounterModel& model) {
  using enum ArtifactName;
  if (model.Choice.CurrentDifficulty == DifficultyName::Tutorial) return MeteorShower;
  if (model.HasRunMod(RunModName::UltimateEndingMod)) return Bab;

  // A run with LockedSlots gets no second artifact, so its pool also holds the three that
  // DrawSecondArtifact picks from. Without LockedSlots the two pools share no name, so the second
  // artifact cannot repeat the first.
  auto candidates = model.HasRunMod(RunModName::LockedSlots)
                        ? std::vector{Comet, MeteorShower, SpaceRock, FourDPrinter, LongNose, ToadHead}
                        : std::vector{FourDPrinter, MeteorShower, SpaceRock};
  std::erase_if(candidates,
                [&](ArtifactName name) { return !ContentGetter::IsArtifactGettableInCurrentRun(name, model); });
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, model.Random);
}

/// The tutorial's difficulty always gets Comet, but still takes the draw.
ArtifactName DrawSecondArtifact(EncounterModel& model) {
  using enum ArtifactName;
  const ArtifactName drawn = PickRandom(std::array{Comet, LongNose, ToadHead}, model.Random);
  return model.Choice.CurrentDifficulty == DifficultyName::Tutorial ? Comet : drawn;
}

// The start condition is always met and there is no end condition, so the update follows whenever
// the BetweenSeperateTasks trigger comes.
TriggerEffect InvadersFallAfterEveryTask() {
  return {.StartTriggerConditions = {{Trigger::BetweenSeperateTasks, Make<AlwaysTrueCondition>()}},
          .EndTriggerConditions = {},
          .TaskList = {Make<UpdateInvaderPositionsTask>()}};
}

}  // namespace

Routine StartEncounterTask::Execute() {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  if (ContentGetter::IsConstellationsUnlocked() && !progress.DisableConstellations) co_await RevealConstellations();
  // Registered before any tile or invader is placed, so it is already there for the setup's own
  // tasks.
  Engine().AddTriggerEffect(InvadersFallAfterEveryTask());
  Board().HideAllTiles();
  co_await SetStartingValues();

  // This asks about the player's progress, not about DifficultyName::Tutorial. The scripted setup
  // skips RandomSetup, so the Tutorial cases in the two artifact draws apply to runs of that
  // difficulty once the tutorial is complete.
  const bool isTutorial = !progress.IsTutorialComplete;
  if (isTutorial) {
    co_await SetupTutorial();
  } else {
    co_await RandomSetup();
    co_await GiveCommanderArtifacts();
    Tray().UpdateDiceSlots();
    if (Model().HasRunMod(RunModName::BlackCatMod)) co_await Run<SpawnInRandomEmptyTileTask>(EntityName::BlackCat);
  }
  // Act and round are both 1 by now, so this is the target of tribute 1: 100 before an overseer or
  // a run modifier raises it.
  const BigValue target = Controller().GetTributeRequirement(Controller().GetCurrentTribute());
  co_await Run<EncounterValueOperationTask>(EncounterValue::TargetTributeScore, Operation::Replace, target);
  if (isTutorial) co_return;  // Its tips start the first turn.

  co_await Hud().StartupAnimations();
  Tray().Show();  // The tray comes up with the board, not a moment later with the first roll.
  // False means that the turn does not skip its income; ResumeEncounterTask passes its saved
  // TurnSkippedIncome in the same place.
  Queue<StartTurnTask>(false);
}

Routine StartEncounterTask::RevealConstellations() const {
  ConstellationController& sky = Controller().Constellations();
  co_await WaitForSeconds(1);
  co_await sky.CreateConstellations();
  // A pause menu opened in the first second stays on top until it is closed, and the sky opens only then.
  co_await WaitWhile([&tips = Controller().Tips()] { return tips.Stage().AreMenusOpen(); });
  sky.Show(true);
  // Setup is held here until the sky closes. Show must have turned IsShowing on by now, or the
  // wait would end at once and setup would run on behind the sky.
  co_await WaitUntil([&sky] { return !sky.IsShowing(); });
  co_await WaitForSeconds(0.5);
}

// The first five counters go straight into the model and share one text refresh; those in the
// table go through tasks, one after another.
Routine StartEncounterTask::SetStartingValues() const {
  Model().SetValue(EncounterValue::TurnsRemaining, GetTurnsPerTribute(Model()));
  Model().SetValue(EncounterValue::ActNumber, 1);
  Model().SetValue(EncounterValue::RoundNumber, 1);
  Model().SetValue(EncounterValue::Hearts, GetStartingHearts(Model()));
  Model().SetValue(EncounterValue::CurrentSkipAmount, 0);
  Hud().UpdateTextEverywhere();

  for (const StartingValue& value : StartingValues) {
    co_await Run<EncounterValueOperationTask>(value.Counter, value.How, value.Amount);
  }
  if (Model().HasRunMod(RunModName::MoneybagsMod)) {
    co_await Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Replace, MoneybagsTokens);
  }
}

Routine StartEncounterTask::RandomSetup() const {
  const bool isGrandmaster = Model().Choice.HasCurrentCommander(CommanderName::Grandmaster);
  const int amountToBuild = isGrandmaster ? 9 : 6;
  const int maxHeight = isGrandmaster && Model().HasRunMod(RunModName::CrampedGridMod) ? 2 : 1;

  for (int built = 0; built < amountToBuild; ++built) {
    // Asked for again on each pass, because a built tile changes the choice. Heights count from 0:
    // a limit of 1 leaves two rows, and the Grandmaster's limit of 2 on a cramped grid leaves
    // three.
    std::vector<Coord> cells = Grid().GetBuildableCoords(Model());
    std::erase_if(cells, [maxHeight](Coord cell) { return cell.y > maxHeight; });
    co_await Run<BuildTileTask>(PickRandom(cells, Rng()), true);
  }
  for (int spawned = 0; spawned < StartingMigos; ++spawned) {
    co_await Run<CreateEntityTask>(EntityName::Migo, PickRandom(Grid().GetSpawnableCoords(), Rng()));
  }
  co_await PlaceStartingArtifacts();
}

// The layouts exclude one another, and the order decides: PowerlessMod comes first, then
// CrampedGridMod, then the ordinary layout. LockedSlots therefore adds no locks in a Powerless or
// cramped run, though on a cramped grid it still widens the pool of the first artifact.
Routine StartEncounterTask::PlaceStartingArtifacts() const {
  if (Model().HasRunMod(RunModName::PowerlessMod)) {
    const std::vector<int> positions = PickRandom(AllColumns, 3, Rng());
    co_await Run<CreateArtifactTask>(ArtifactName::LoneStar, positions[0]);
    co_await Run<CreateArtifactTask>(ArtifactName::BarrenRock, positions[1]);
    co_await Run<CreateArtifactTask>(ArtifactName::Microbe, positions[2]);
    co_return;
  }

  // The first artifact stands over one of the invaders.
  const int position = Grid().GetEntityCoord(PickRandom(Grid().GetAllEntities(), Rng()), false).x + 1;
  const std::optional<ArtifactName> artifact = DrawStartingArtifact(Model());
  if (Model().HasRunMod(RunModName::CrampedGridMod)) {
    co_await Run<CreateArtifactTask>(ArtifactName::PermaLocked1, OuterColumns.front());
    co_await Run<CreateArtifactTask>(ArtifactName::PermaLocked2, OuterColumns.back());
    if (artifact) co_await Run<CreateArtifactTask>(*artifact, PickRandom(InnerColumns, Rng()));
    co_return;
  }

  // If the bans left no artifact, nothing is placed here, but the locks or the second artifact
  // still keep off this column.
  if (artifact) co_await Run<CreateArtifactTask>(*artifact, position);
  if (Model().HasRunMod(RunModName::LockedSlots)) {
    co_await LockSlots(position);
  } else {
    const int secondPosition = PickRandom(Without(AllColumns, position), Rng());
    co_await Run<CreateArtifactTask>(DrawSecondArtifact(Model()), secondPosition);
  }
}

Routine StartEncounterTask::LockSlots(int artifactPosition) const {
  if (DataManager::LoggerDataSO().DisableLockedArtifactSlots || Model().HasRunMod(RunModName::AutorollerMod)) co_return;
  // Taking out the artifact's column first keeps a lock from landing on it. At least three inner
  // columns remain for the two locks: an artifact in column 4 leaves 2, 3 and 5.
  const std::vector<int> positions = PickRandom(Without(InnerColumns, artifactPosition), 2, Rng());
  co_await Run<CreateArtifactTask>(ArtifactName::Locked, positions[0]);
  co_await Run<CreateArtifactTask>(ArtifactName::Locked2, positions[1]);
  if (Model().HasRunMod(RunModName::Scarcity)) {
    // One outer column is free even when the artifact holds the other: with the artifact in column
    // 1, Locked3 goes to column 6.
    co_await Run<CreateArtifactTask>(ArtifactName::Locked3, PickRandom(Without(OuterColumns, artifactPosition), Rng()));
  }
}

Routine StartEncounterTask::GiveCommanderArtifacts() const {
  using ContentGetter::GetCommanderArtifact;
  const RunChoice choice = Model().Choice;
  // SlotLayout numbers the slots from 0, while the task counts positions from 1, hence the + 1.
  co_await Run<CreateArtifactTask>(GetCommanderArtifact(choice.CurrentCommander), SlotLayout::Starter + 1);
  if (!choice.IsOverseeing()) co_return;
  co_await Run<CreateArtifactTask>(GetCommanderArtifact(choice.OverseerCommander1),
                                   SlotLayout::OverseerStarters[0] + 1);
  co_await Run<CreateArtifactTask>(GetCommanderArtifact(choice.OverseerCommander2),
                                   SlotLayout::OverseerStarters[1] + 1);
}

Routine StartEncounterTask::SetupTutorial() const {
  // Set before the first await, so the launch is locked while the board is still being built.
  Controller().IsTutorialLaunchLocked = true;
  for (const Coord cell : TutorialTiles) co_await Run<BuildTileTask>(cell, true);
  for (const Coord cell : TutorialMigos) co_await Run<CreateEntityTask>(EntityName::Migo, cell);
  Board().ShowDicePower();
  co_await Run<AddTipTask>(TipName::Tip01, 1.5F);
}

Routine ResumeEncounterTask::Execute() {
  Hud().UpdateTextEverywhere();
  Cards().UpdateArtifactViews();
  Controller().Constellations().UpdateConstellationView();
  Tray().UpdateDiceSlots();
  if (Model().IsPilotTribute()) RestoreOpponent();
  co_await Hud().StartupAnimations();
  Tray().Show();  // The tray comes up with the board, not a moment later with the first roll.
  Board().UpdateDicePreview();

  // Everything is unblocked first, and only then do the tasks for Xenn and Tippy run. In the other
  // order, the unblocking would undo their work.
  co_await Run<SetAllArtifactsUnblockedTask>();
  co_await Run<SetAllUnitsUnblockedTask>();
  co_await Run<SetXennArtifactsBlockedTask>();
  co_await Run<UpdateTippyAreaTask>();

  for (int column = 0; column < ColumnCount; ++column) {
    if (Model().HoneySlots[column]) Board().SetHoney(column, true);
  }
  Controller().Draft().SetupFrozenDrafts();
  if (Model().IsBeastMode) {
    Hud().SetBeastVisuals(true);
    Sound().PlaySound(SoundName::P_NessieAttack);
  }
  // A turn that began without income begins so again: given its income, the resumed run would part from the run.
  Queue<StartTurnTask>(Model().TurnSkippedIncome);
}

// Runs only in a pilot tribute. The final boss has a panel of its own, so that case returns before
// the pilot's panel is touched. Unlike SetupTributePilotTask, this creates no artifact and gives
// no tips; it only restores the display.
void ResumeEncounterTask::RestoreOpponent() const {
  if (Model().IsFinalBoss) {
    Controller().BossPanel().Show();
    Controller().BossPanel().UpdateFromSave();
    return;
  }
  PilotPanel& panel = Controller().Pilot();
  const PilotName pilot = Model().GetCurrentPilot();
  panel.SetPilot(pilot);
  panel.Show();
  Hud().MoveScoreAreaDown();
  panel.RestoreDice();
  if (pilot == PilotName::Tippy) Hud().SetTippyAreaVisual(Model().TippyArea);
}

}  // namespace Trovane
