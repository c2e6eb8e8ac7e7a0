/*
 * Stages encounters directly through OpenEncounter, without playing towards them, and registers
 * the results in the shared list during static initialisation. Two shots choose their own
 * commander, chapter and starting values; the first takes the defaults.
 */
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

RunChoice Chapter(DifficultyName chapter, CommanderName commander) {
  return {.CurrentCommander = commander, .CurrentDifficulty = chapter, .CurrentChallenge = ChallengeName::None};
}

const ShotList Shots{
    {"encounter-roll", [](GameSession& game) { OpenEncounter(game); }},
    {"encounter-hearts",
     [](GameSession& game) {
       OpenEncounter(game, {.Choice = Chapter(DifficultyName::Chapter6, CommanderName::Grandmaster),
                            .Values = {{EncounterValue::Hearts, 3}, {EncounterValue::BudgeToken, 0}}});
       // The encounter has to be open already, since the thing to point at is looked up by name.
       Player(game).PointAt(Player::Find("Hearts"));
       game.Advance(1);
     }},
    {"encounter-beast",
     [](GameSession& game) {
       OpenEncounter(game, {.Choice = Chapter(DifficultyName::Chapter2, CommanderName::Hemophage),
                            .Values = {{EncounterValue::Rage, 5}}});
     }},
};

}  // namespace
}  // namespace Trovane
