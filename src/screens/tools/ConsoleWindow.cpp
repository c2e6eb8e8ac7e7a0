/*
 * Builds the console's window: a plate with three tabs, and a page for each that is made once and
 * then shown or hidden. Tabs and pages are paired by their index alone, in _tabs and _pages. The
 * close button and the cancel key only tell the DebugConsole to close, and the scene itself is
 * unloaded by whoever watches that state. The third page gathers the device's readout and the
 * buttons that load scenes.
 */
#include "screens/tools/ConsoleWindow.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "base/Preferences.h"
#include "screens/common/GamePieces.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/Dialog.h"
#include "screens/input/InputHandler.h"
#include "screens/tools/ConsoleLogPage.h"
#include "screens/tools/ConsoleObjectsPage.h"
#include "screens/tools/ToolButton.h"
#include "services/Services.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

using enum SceneName;

/// Those that can stand alone.
constexpr std::array LoadableScenes{BootupScene,    MainMenuScene,     CharacterSelectionScene,
                                    EncounterScene, SettingsMenuScene, CreditsScene};

// Reloads the first scene in the order of LoadableScenes that is loaded, or nothing if none is.
// The order decides when two are: with SettingsMenuScene open over MainMenuScene, the main menu is
// reloaded.
void ReloadScene() {
  const auto open = std::ranges::find_if(LoadableScenes, SceneLoader::IsSceneLoaded);
  if (open != LoadableScenes.end()) SceneLoader::LoadSceneWithTransition(*open);
}

void DeletePreferences() {
  GamePieces::GetPreferences().DeleteAll();
  GamePieces::GetPreferences().Save();
}

Node& AddMiscPage(Node& parent, DebugConsole& console) {
  constexpr float ButtonWidth = 300;
  Node& page = parent.Add().Sized(ConsoleWindow::PageSize);
  TextStyle plain = Look::Prose.WithMinSize(12);
  plain.HasMarkup = false;
  Node& well = page.Add<Panel>(Look::Well).Sized({844, ConsoleWindow::PageSize.y}).Dock(Align::Left);
  // The machine's own readout, which a report carries as it is: it is no text of the game's languages.
  well.Add<Label>(console.DeviceText(), plain).Stretched({16, 12}).Named("Readout");

  Node& column = page.Add<ColumnLayout>(10).Dock(Align::TopRight);
  AddToolButton(column, "ConsoleDeletePreferences", ButtonWidth, DeletePreferences).SetStyle(Buttons::Red);
  // Flips the flag alone; ConsoleOverlay reads it every frame and shows or hides its label.
  AddToolButton(column, "ConsoleStatistics", ButtonWidth,
                [&console] { console.ShowsStatistics = !console.ShowsStatistics; });
  AddToolButton(column, "ConsoleReload", ButtonWidth, ReloadScene);
  for (const SceneName scene : LoadableScenes) {
    const std::string name(NameOf(scene));
    // These buttons share one key, so each is then given its scene's name in the caption and as
    // its node name to tell them apart.
    auto& button =
        AddToolButton(column, "ConsoleLoad", ButtonWidth, [scene] { SceneLoader::LoadSceneWithTransition(scene); });
    button.SetCaption(LocalizeMisc("ConsoleLoad", name));
    button.Named(name);
  }
  return page;
}

}  // namespace

ConsoleWindow::ConsoleWindow() {
  // The services must have a console by the time this window is made, as the pointer is not
  // checked.
  DebugConsole& console = *GamePieces::GetServices().Console();
  // The capture refers to the console itself and not to the local name, so it stays valid after
  // the constructor returns.
  const auto close = [&console] { console.Close(); };
  TakeInput(std::make_unique<GenericKeyInputController>(GenericKeyInputController::Events{.OnCancel = close}));
  Add<BlockerViewItem>().FillingScreen();
  Node& plate = Add<Panel>(Look::Bordered(Look::Plate, Palette::BrightBorder)).Sized({1200, 676});
  AddIconButton(plate, "Cross", close).Dock(Align::TopRight, {-20, -14}).Named("Exit");

  Node& tabs = plate.Add<RowLayout>(10).Dock(Align::TopLeft, {20, -16});
  // The index is taken before the button is pushed, so the tabs get 0, 1 and 2.
  for (const char* key : {"ConsoleLogs", "ConsoleObjects", "ConsoleMiscs"})
    _tabs.push_back(&AddToolButton(tabs, key, 170, [this, index = _tabs.size()] { ShowPage(index); }));
  Node& body = plate.Add().At({0, -36});
  // The order must match that of the tab keys above, or a tab would open another's page.
  _pages = {&body.Add<ConsoleLogPage>(console), &body.Add<ConsoleObjectsPage>(), &AddMiscPage(body, console)};
  ViewItemsToStartAt = {_tabs.front()};
  // Needs both vectors filled. Until this call none of the pages has been hidden.
  ShowPage(0);
}

// Hidden pages are kept and not remade. The loop runs over _pages and indexes _tabs alike, so both
// must have the same length.
void ConsoleWindow::ShowPage(std::size_t index) {
  for (std::size_t page = 0; page < _pages.size(); ++page) {
    _pages[page]->SetActive(page == index);
    _tabs[page]->SetStyle(page == index ? Buttons::Gold : Buttons::Quiet);
  }
}

}  // namespace Trovane
