/*
 * Brings an encounter to a chosen moment and pictures it. Many shots state that moment as a Goal,
 * a predicate on the EncounterController, and PlayTo lets a Playthrough play until it holds.
 * Others stage the board, write to the model or queue engine tasks, which reaches the state
 * without playing for it. Pointing, pressing and waiting come last, because the picture shows
 * whatever is there when the arrangement returns.
 */
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "harness/Playthrough.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/HudPresenter.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/SelectionTask.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/Panels.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

using Goal = std::function<bool(EncounterController&)>;

RunChoice Chapter(DifficultyName chapter, CommanderName commander = CommanderName::Mothership) {
  return {.CurrentCommander = commander, .CurrentDifficulty = chapter, .CurrentChallenge = ChallengeName::None};
}

// The phase is copied into the goal, which can thus be stored and asked again at every check.
Goal In(Phase phase) {
  return [phase](EncounterController& encounter) { return encounter.CurrentPhase() == phase; };
}

Goal At(RewardScreen screen) {
  return [screen](EncounterController& encounter) { return encounter.Rewards().Screen() == screen; };
}

// The type of the enumerator picks the overload: a RewardScreen asks the rewards, a ResultScreen
// the result.
Goal At(ResultScreen screen) {
  return [screen](EncounterController& encounter) { return encounter.Result().Screen() == screen; };
}

// Opens the staged encounter and plays it, with the staging's seed given to the playthrough too,
// until the goal holds. The returned reference is to the encounter in the open scene, so it is of
// use only while that scene lasts.
EncounterController& PlayTo(GameSession& game, const Goal& goal, const EncounterStaging& staging = {},
                            bool isBoosted = true) {
  EncounterController& encounter = OpenEncounter(game, staging).Encounter();
  // A run that ends before the goal is met throws. Take in main.cpp catches this, lists it as an
  // error of the shot and still saves the picture, which shows where the run stopped.
  if (!Playthrough(game, Hands::Mouse, staging.Seed, isBoosted).PlayUntil(goal))
    throw std::runtime_error("The run ended too soon");
  // The playthrough has been using the mouse, so the pointer is moved to the top edge, away from
  // what it last touched, and half a second passes.
  Player(game).Send(InputEvents::MouseMove({640, 2}));
  game.Advance(0.5);
  return encounter;
}

bool IsMidRun(EncounterController& encounter) {
  return encounter.GetCurrentTribute() >= 5 && encounter.IsPlayerPhase();
}
bool IsSkipOffered(EncounterController& encounter) {
  // The phase is tested first, so the offer is asked for only during a draft.
  return In(Phase::Draft)(encounter) && encounter.Draft().GetSkipOffer();
}

void ShowConstellations(GameSession& game) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  // Both flags are set before the encounter opens, so that it starts with them in place.
  progress.UnlockAllMode = progress.IsConstellationRevealed = true;
  ConstellationController& sky = OpenEncounter(game, {.HasConstellations = true}).Encounter().Constellations();
  // Each panel gets three seconds, nine in all. Only panels 0 and 1 are pressed; the third round
  // just waits. The encounter stays open, and a caller may play on from there.
  for (int panel = 0; panel < 3; ++panel) {
    game.Advance(3);
    if (panel < 2) sky.OnPressReveal(panel);
  }
}

void ShowCover(GameSession& game, int area) {
  OpenEncounter(game).Encounter().Show.Hud->SetTippyAreaVisual(area);
  game.Advance(1);
}

const ShotList Shots{
    {"play-knockout",
     [](GameSession& game) {
       // IsSkipOffered must come first in the goal: it guarantees that there is an offer before
       // IsOTKO is read from it.
       EncounterController& encounter = PlayTo(
           game, [](EncounterController& run) { return IsSkipOffered(run) && run.Draft().GetSkipOffer()->IsOTKO; });
       encounter.Draft().OnPressSkipTurnsButton();
       game.Advance(2);
     }},
    {"play-cover-artifacts", [](GameSession& game) { ShowCover(game, 1); }},
    {"play-cover-board", [](GameSession& game) { ShowCover(game, 2); }},
    {"play-cover-buttons", [](GameSession& game) { ShowCover(game, 4); }},
    {"play-reward-overseer",
     [](GameSession& game) {
       PlayTo(game, At(RewardScreen::OverseerLevelUp),
              {.Choice = Chapter(DifficultyName::Chapter1, CommanderName::Overseer)});
     }},
    {"play-five-dice",
     [](GameSession& game) {
       const EncounterStaging kraken{.Choice = Chapter(DifficultyName::Chapter1, CommanderName::Kraken),
                                     .Artifacts = {{ArtifactName::HydraHead, 7}}};
       // Dice count from zero, so index 4 is the fifth die, the same one that is chosen below as
       // "Die4".
       PlayTo(
           game,
           [](EncounterController& run) { return run.IsPlayerPhase() && run.Tray().GetDiceAtIndex(4).IsActive(); },
           kraken);
       Player(game).Choose("Die4");
       game.Advance(1);
     }},
    {"play-constellation-button",
     [](GameSession& game) {
       ShowConstellations(game);
       // Plays on in the encounter that is already open. PlayTo would open a new one, without the
       // constellations.
       Playthrough(game, Hands::Mouse, 1, false).PlayUntil(In(Phase::Draft));
       game.Advance(1);
     }},
    {"play-budge",
     [](GameSession& game) {
       PlayTo(game, IsMidRun).Tray().GetDiceAtIndex(0).OnMoreInfo();
       Player(game).Choose("Die1");
       game.Advance(1);
     }},
    {"play-scoring",
     [](GameSession& game) {
       EncounterController& encounter = PlayTo(game, IsMidRun);
       encounter.OnPressScoreButton();
       // Waits for the score to leave zero instead of for a fixed time, since scoring starts only
       // some time after the press. The 0.7 seconds that follow let it get under way.
       game.AdvanceUntil([&] { return encounter.Model().GetBigDoubleValue(EncounterValue::CurrentScore) > 0; });
       game.Advance(0.7);
     }},
    {"play-draft", [](GameSession& game) { PlayTo(game, IsSkipOffered); }},
    {"play-draft-pointed",
     [](GameSession& game) {
       PlayTo(game, In(Phase::Draft));
       game.Advance(2);
       Player(game, Hands::Mouse).PointAt(Player::Find("Card1"));
       game.Advance(0.5);
     }},
    {"play-draft-shine",
     [](GameSession& game) {
       EncounterController& encounter = PlayTo(game, In(Phase::Draft));
       game.Advance(2);
       // Replaces the third choice, so the shot does not depend on what the seed has dealt.
       encounter.Draft().GetChoice(2).Initialize({.Type = DraftType::Clone});
       game.Advance(0.7);
     }},
    {"play-draft-ducked",
     [](GameSession& game) {
       PlayTo(game, In(Phase::Draft));
       Player(game).Choose("HalfHide");
       game.Advance(1);
     }},
    {"play-draft-out-of-reach",
     [](GameSession& game) {
       // The tokens are changed by a task in the engine's queue, and the two seconds give it time
       // to run. Replace sets the value to 1 whatever it was before.
       PlayTo(game, In(Phase::Draft))
           .Engine()
           .Queue<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Replace, 1);
       game.Advance(2);
     }},
    {"play-selection",
     [](GameSession& game) {
       PlayTo(game, [](EncounterController& encounter) { return encounter.Selection().IsSelecting(); });
     }},
    {"play-selection-preview",
     [](GameSession& game) {
       // The two invaders are placed by hand so that the board has known pieces to select; the
       // tile pointed at below, {2, 0}, is where the first one is staged.
       EncounterController& encounter =
           OpenEncounter(game, {.Invaders = {{EntityName::Migo, {2, 0}}, {EntityName::Migo, {2, 1}}}}).Encounter();
       encounter.OnPressScoreButton();
       AdvanceToPhase(game, Phase::Draft);
       // The first card has to be turned into a Sacrifice before "Card0" is chosen, as that choice
       // is what starts the selection.
       encounter.Draft().GetChoice(0).Initialize({DraftType::Sacrifice});
       game.Advance(1);
       Player player(game);
       player.Choose("Card0");
       game.Advance(0.3);
       player.PointAt(game.Find<GridView>().GetTileView({2, 0}));
       game.Advance(0.9);
     }},
    {"play-selection-tooltip",
     [](GameSession& game) {
       EncounterController& encounter =
           PlayTo(game, [](EncounterController& run) { return run.Selection().IsSelecting(); });
       // The card is named after the current selector: 2 gives "Card2". Without a current selector
       // it falls back to "Card0".
       Player(game).PointAt(Player::Find(fmt::format("Card{}", encounter.Selection().CurrentSelector().value_or(0))));
       game.Advance(0.5);
     }},
    {"play-selection-slot",
     [](GameSession& game) {
       EncounterScene& scene = OpenEncounter(
           game, {.Artifacts = {{ArtifactName::Ocarina, 2}, {ArtifactName::Comet, 3}, {ArtifactName::Firewall, 4}}});
       EncounterController& encounter = scene.Encounter();
       game.Advance(3);
       // Queues the selection itself instead of playing until one comes up. Its target is an
       // ArtifactID and its task list adds one ChronoToken; the shot only points at a slot and
       // never picks it.
       encounter.Engine().Queue<SelectionTask>(
           std::vector{TargetIs<ArtifactID>()},
           TaskList{Make<EncounterValueOperationTask>(EncounterValue::ChronoToken, Operation::Add, 1)});
       game.Advance(0.5);
       // The model's slot at index 2 is looked up in the view to find the item that shows it.
       Player(game, Hands::Mouse).PointAt(*scene.View().FindViewItem(encounter.Model().ArtifactSlots[2]));
       game.Advance(0.5);
     }},
    {"play-reward-level", [](GameSession& game) { PlayTo(game, At(RewardScreen::LevelUp)); }},
    {"play-reward-tokens", [](GameSession& game) { PlayTo(game, At(RewardScreen::PilotDraft)); }},
    {"play-reward-power", [](GameSession& game) { PlayTo(game, At(RewardScreen::LegendaryDraft)); }},
    {"play-reward-power-income",
     [](GameSession& game) {
       PlayTo(game, At(RewardScreen::LegendaryDraft));
       Player(game, Hands::Mouse).PointAt(Player::Find("RewardWayOn"));
       game.Advance(0.6);
     }},
    {"play-pilot-banner",
     [](GameSession& game) {
       OpenEncounter(game).Encounter().Pilot().ShowPilot(PilotName::Roxy);
       game.Advance(2.2);
     }},
    {"play-pilot",
     [](GameSession& game) {
       // The first pilot is replaced before any turn is played, so that the run meets this one.
       // That is also why the Playthrough is started here and not through PlayTo, which would open
       // another encounter.
       OpenEncounter(game).Encounter().Model().PilotOrder.front() = PilotName::Garu;
       Playthrough(game, Hands::Mouse, 1, true).PlayUntil([](EncounterController& encounter) {
         return encounter.Pilot().DangerDice().IsActive() && encounter.IsPlayerPhase();
       });
       Player(game).Choose("Die0");
       game.Advance(4);
     }},
    {"play-boss",
     [](GameSession& game) {
       // Boosted play carries the run as far as the last draft; the staging only chooses the
       // chapter.
       PlayTo(game, [](EncounterController& encounter) { return In(Phase::FinalBossDraft)(encounter); },
              {.Choice = Chapter(DifficultyName::Chapter6)});
       game.Advance(4);
     }},
    {"play-constellations", ShowConstellations},
    {"play-star-grown",
     [](GameSession& game) {
       // A launch in a third act that goes far past the target: the star behind the board at its largest.
       EncounterScene& scene = OpenEncounter(game, {.Values = {{EncounterValue::ActNumber, 3}}});
       EncounterController& encounter = scene.Encounter();
       encounter.OnPressScoreButton();
       game.Advance(0.5);
       // The score is written straight into the model, and the view is then told of a gain of 1 so
       // that it reacts. The order matters: the model already holds 1,000,000 when the view is
       // told.
       encounter.Model().SetValue(EncounterValue::CurrentScore, BigValue(1'000'000));
       scene.View().OnAtkGained(BigValue(1));
       game.Advance(1.2);
     }},
    {"play-playback",
     [](GameSession& game) {
       EncounterController& encounter = PlayTo(game, IsMidRun);
       // With one turn remaining, the next launch ends the turns and leads on to the result
       // screens. The second that follows lets the task run before the button is pressed.
       encounter.Engine().Queue<EncounterValueOperationTask>(EncounterValue::TurnsRemaining, Operation::Replace, 1);
       game.Advance(1);
       encounter.OnPressScoreButton();
       game.AdvanceUntil([&] { return At(ResultScreen::Sim)(encounter); });
       game.Advance(4.2);
     }},
    {"play-tribute-paid", [](GameSession& game) { PlayTo(game, At(ResultScreen::Green)); }},
    {"play-defeat", [](GameSession& game) { PlayTo(game, At(ResultScreen::GameOver), {}, false); }},
    {"play-victory",
     [](GameSession& game) {
       // The goal stops at the Victory screen; the panel itself is opened by this press.
       PlayTo(game, At(ResultScreen::Victory)).Result().OnPressShowVictoryPanel();
       game.Advance(4);
     }},
};

}  // namespace

}  // namespace Trovane
