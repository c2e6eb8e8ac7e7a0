/*
 * Pictures the tools that lie over the game: the report form, its key reminder, the debug panel
 * and the console. Each arrangement opens an encounter first and brings the tool up on top of it.
 * The debug and console shots end in `true`, which sets IsDeveloper and so starts their session in
 * developer mode.
 */
#include <initializer_list>
#include <string_view>

#include "base/Log.h"
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "screens/tools/DebugPanel.h"
#include "screenshots/Shots.h"
#include "services/Services.h"

namespace Trovane {
namespace {

void OpenReport(GameSession& game) {
  // Set before the encounter opens and before the key is pressed, as both come after it here.
  DataManager::SettingsData().ShowF2 = true;
  OpenEncounter(game);
  Player(game).Press(SDL_SCANCODE_F2);
  game.Advance(1);
}

/// The reminder of the report key lies over the encounter, and over its pause menu.
auto ShowReminder(bool isPaused) {
  return [isPaused](GameSession& game) {
    DataManager::SettingsData().ShowF2 = true;
    OpenEncounter(game);
    if (isPaused) Player(game, Hands::Keyboard).Press(SDL_SCANCODE_ESCAPE);
    game.Advance(1);
  };
}

void OpenDebugPanel(GameSession& game) {
  OpenEncounter(game).Find<DebugPanel>()->Controller().SetupDebug();
  game.Advance(1.5);
}

// Presses the buttons in the order given, then waits one second for all of them together.
void ChooseAll(GameSession& game, std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) Player(game).Choose(button);
  game.Advance(1);
}

// Only a view of the name is captured, and it is read when the shot is taken. Callers must pass
// text that lives on, such as a literal.
auto ConsolePage(std::string_view tab) {
  return [tab](GameSession& game) {
    OpenEncounter(game);
    // Logged before the console is opened, so that the log has at least this line to show.
    Log::Warning("A warning for the console's picture");
    Game::GetServices().Console()->Toggle();
    game.Advance(0.2);
    ChooseAll(game, {tab});
  };
}

const ShotList Shots{
    {"tools-report", OpenReport},
    {"tools-reminder", ShowReminder(false)},
    {"tools-reminder-paused", ShowReminder(true)},
    {"tools-report-error",
     [](GameSession& game) {
       OpenReport(game);
       ChooseAll(game, {"BugReportSubmit"});
     }},
    {"tools-debug", OpenDebugPanel, true},
    {"tools-debug-green",
     [](GameSession& game) {
       OpenDebugPanel(game);
       ChooseAll(game, {"DebugGreenScreen", "DebugLeftPanel", "DebugCorner", "DebugZoomOut", "NextCards"});
     },
     true},
    {"tools-console-logs", ConsolePage("ConsoleLogs"), true},
    {"tools-console-objects", ConsolePage("ConsoleObjects"), true},
    {"tools-console-miscs", ConsolePage("ConsoleMiscs"), true},
};

}  // namespace
}  // namespace Trovane
