#include "screens/shell/settings/SettingsSceneController.h"

#include <algorithm>
#include <memory>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/shell/Profiles.h"
#include "rules/shell/SandboxOptions.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/WrapIndex.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/input/KeyPrompt.h"
#include "screens/shell/Game.h"
#include "screens/shell/settings/OptionKeybind.h"
#include "screens/shell/settings/ProfileSlot.h"
#include "screens/shell/settings/ResolutionManager.h"
#include "screens/shell/settings/SettingsKeyInputController.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

using DataManager::SettingsData;

constexpr Vec2 PlateSize{1200, 516};
constexpr float TabY = 310;
constexpr float FooterY = -304;
constexpr float Gap = 10;
constexpr int SecondsToKeepWindow = 15;
constexpr Vec2 WideRow{900, 78};
constexpr Vec2 HalfRow{572, 70};
constexpr Vec2 FullRow{2 * HalfRow.x + Gap, HalfRow.y};

constexpr std::string_view RebindableActions[] = {"Proceed",   "Cancel",       "Reroll",       "Freeze",   "Decrement",
                                                  "Increment", "UINavigation", "NavigateNext", "ShowGuide"};

bool IsInRun() { return SceneLoader::IsSceneLoaded(SceneName::EncounterScene); }

/// A picture and a line of advice, on which the focus can rest.
AViewItem& AddNotice(Node& parent, std::string_view icon, std::string_view key, Vec2 size) {
  AViewItem& notice = parent.Add<AViewItem>().Sized(size);
  notice.Add<Panel>(Look::Well).Stretched();
  Node& row = notice.Add<RowLayout>(14);
  row.Add<Image>(fmt::format("icons/{}", icon), 44);
  row.Add<Label>(LocalizeMisc(key), Look::Body.WithSize(20));
  return notice;
}

}  // namespace

SettingsSceneController::SettingsSceneController()
    : _tabHeaders(Add<RowLayout>(12).At({0, TabY})), _plate(Add<Panel>(Look::Plate).Sized(PlateSize).At({0, 4})) {
  TakeInput(std::make_unique<SettingsKeyInputController>(*this));
  Add<KeyPrompt>("Decrement").At({-574, TabY});
  Add<KeyPrompt>("Increment").At({574, TabY});
  Add<Button>(LocalizeMisc("SettingsReset"), Vec2{280, 62}, Buttons::Quiet, [this] { OnResetDataPressed(); })
      .At({-460, FooterY})
      .WithPrompt("Reroll");
  Add<Button>(LocalizeMisc("SettingsApply"), Vec2{280, 62}, Buttons::Gold, [this] { SaveAndExit(); })
      .At({460, FooterY})
      .WithPrompt("Menu");

  AddTab("Sound", &SettingsSceneController::FillSoundPage);
  AddTab("Display", &SettingsSceneController::FillDisplayPage);
  AddTab("Controls", &SettingsSceneController::FillControlsPage);
  AddTab("Profiles", &SettingsSceneController::FillProfilePage);
  AddTab("Sandbox", &SettingsSceneController::FillSandboxPage);

  // From here on, the profile in use is sure to have a folder. Over a run it is only saved, not loaded afresh first:
  // a reload there would throw away what the turn under way has earned, and read the run file under a live run.
  IsInRun() ? void(SaveManager::SaveGame()) : Profiles::Reload();
  SetOptionsToSettingsData();
  SetToPanel(0);
}

// The pages.

void SettingsSceneController::AddTab(std::string_view name, AViewItem& (SettingsSceneController::*fill)(Node&)) {
  const auto index = static_cast<int>(_tabs.size());
  Button& header = _tabHeaders.Add<Button>(LocalizeMisc(fmt::format("Settings{}", name)), Vec2{206, 60}, Buttons::Quiet,
                                           [this, index] { SetToPanel(index); });
  Node& page = _plate.Add<ColumnLayout>(Gap);
  _tabs.push_back({&header, &page, &(this->*fill)(page)});
}

AViewItem& SettingsSceneController::FillSoundPage(Node& page) {
  OptionSlider& master = AddVolume(page, "MasterVolume", SettingsData().MasterVolume);
  AddVolume(page, "MusicVolume", SettingsData().MusicVolume);
  AddVolume(page, "SfxVolume", SettingsData().SfxVolume);
  AddToggle(page, "MusicBop", WideRow, SettingsData().MusicBop);
  return master;
}

AViewItem& SettingsSceneController::FillDisplayPage(Node& page) {
  OptionChooser& resolution = page.Add<OptionChooser>("Resolution", WideRow);
  _resolutionManager = &Add<ResolutionManager>(resolution, page.Add<OptionChooser>("ScreenType", WideRow));
  AddToggle(page, "VSync", WideRow, SettingsData().VSYNC);
  AddToggle(page, "PauseInBackground", WideRow, SettingsData().PauseInBackgroundToggle);
  AddToggle(page, "ShowF2", WideRow, SettingsData().ShowF2);
  return resolution;
}

// No row offers the keyboard-and-mouse mode: it stays off whatever is chosen, and a switch that never holds puzzles.
AViewItem& SettingsSceneController::FillControlsPage(Node& page) {
  OptionToggle& prompts = AddToggle(page, "KeyPrompts", FullRow, SettingsData().KeyPromptsEnabled);
  Node& grid = page.Add<GridLayout>(2, HalfRow, Vec2{Gap, Gap});
  for (const std::string_view action : RebindableActions) grid.Add<OptionKeybind>(action, HalfRow);
  return prompts;
}

AViewItem& SettingsSceneController::FillProfilePage(Node& page) {
  if (IsInRun()) return AddNotice(page, "Lock", "ProfilesInRun", WideRow);

  Node& slots = page.Add<RowLayout>(24, Align::Center, Vec2{0, 10});
  for (int index = 0; index < SaveProfileCount; ++index) {
    _profileSlots.push_back(&slots.Add<ProfileSlot>(index, [this, index] { SetToProfileWithSave(index); }));
  }
  Node& summary = page.Add<Panel>(Look::Well).Sized({WideRow.x, 86});
  _profilePercentText =
      &summary.Add<Label>("", Look::Heading.WithAlign(Align::Left)).Sized({600, 60}).Dock(Align::Left, {18, 0});
  summary.Add<Button>(LocalizeMisc("ProfileDelete"), Vec2{220, 58}, Buttons::Red, [this] { DeleteProfile(); })
      .Dock(Align::Right, {-14, 3});
  AddToggle(page, "UnlockAll", WideRow, DataManager::LoggerDataSO().UnlockAllMode);
  return *_profileSlots.front();
}

AViewItem& SettingsSceneController::FillSandboxPage(Node& page) {
  AViewItem& warning = AddNotice(page, "Warning", "SandboxWarning", FullRow);
  Node& grid = page.Add<GridLayout>(2, HalfRow, Vec2{Gap, Gap});
  for (const auto& [name, flag] : SandboxOptions) AddToggle(grid, name, HalfRow, DataManager::LoggerDataSO().*flag);
  return warning;
}

OptionSlider& SettingsSceneController::AddVolume(Node& parent, std::string_view name, float& volume) {
  OptionSlider& slider = parent.Add<OptionSlider>(name, WideRow);
  Listen(slider.Changed(), [&volume](float value) {
    volume = value;
    SettingsData().ApplySettingsData();
  });
  _volumes.emplace_back(&slider, &volume);
  return slider;
}

OptionToggle& SettingsSceneController::AddToggle(Node& parent, std::string_view name, Vec2 size, bool& flag) {
  OptionToggle& toggle = parent.Add<OptionToggle>(name, size, flag);
  _toggles.emplace_back(&toggle, &flag);
  return toggle;
}

void SettingsSceneController::SetToPanel(int index) {
  if (std::exchange(_currentTab, index) == index) return;
  const Tab& shown = _tabs.at(static_cast<std::size_t>(index));
  for (const Tab& tab : _tabs) {
    tab.Page->SetActive(&tab == &shown);
    tab.Header->SetStyle(&tab == &shown ? Buttons::Blue : Buttons::Quiet);
    tab.Header->DownNav = shown.FirstItem;
  }
  shown.FirstItem->UpNav = shown.Header;
  shown.Page->LayOut();
  ViewItemsToStartAt = {shown.FirstItem};
}

void SettingsSceneController::OnNextTab() { SetToPanel(WrapIndex(_currentTab + 1, static_cast<int>(_tabs.size()))); }

void SettingsSceneController::OnPreviousTab() {
  SetToPanel(WrapIndex(_currentTab - 1, static_cast<int>(_tabs.size())));
}

// Between the widgets and the records.

// Every build of ours runs in a window of the desktop, so the window's size and mode can always be chosen.
void SettingsSceneController::SetOptionsToSettingsData() {
  for (const auto& [slider, volume] : _volumes) slider->SetValueWithoutNotify(*volume);
  _resolutionManager->InitializeResolution();
  _resolutionManager->InitializeScreenType();
  UpdateProfiles();
}

void SettingsSceneController::StoreToggles() {
  for (const auto& [toggle, flag] : _toggles) *flag = toggle->IsOn();
}

void SettingsSceneController::ApplySettings() {
  StoreToggles();
  Game::ApplySettings();
  _resolutionManager->ApplyChanges();
  SaveManager::SaveGame();
  SaveManager::SaveBindings(GetStage().Input().SaveBindingOverridesAsJson());
  // Key prompts read the settings and the bindings every frame, so none needs redrawing here.
}

// The main menu is built afresh, since what it offers depends on the profile.
// A new window size or mode is tried before the settings close, and kept only on a yes: a size that the display cannot
// show would otherwise leave the player with no way back to this button. Without an answer it undoes itself.
void SettingsSceneController::SaveAndExit() {
  if (_isTryingWindow) return;
  if (_resolutionManager->HasPendingChange()) {
    Start(TryWindowThenExit());
    return;
  }
  ApplySettings();
  IsInRun() ? SceneLoader::UnloadScene(SceneName::SettingsMenuScene)
            : SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
}

Routine SettingsSceneController::TryWindowThenExit() {
  _isTryingWindow = true;
  _resolutionManager->ApplyChanges();
  bool isKept = false;
  co_await ConfirmPromptController::OpenAndWait(
      "KeepWindowConfirmPrompt", [&isKept](bool isYes) { isKept = isYes; }, SecondsToKeepWindow);
  _isTryingWindow = false;
  if (isKept) {
    SaveAndExit();
  } else {
    _resolutionManager->RevertChanges();
  }
}

void SettingsSceneController::OnResetDataPressed() {
  ConfirmPromptController::Ask("ResetToDefaultConfirmPrompt", [this] { ResetToDefault(); });
}

void SettingsSceneController::ResetToDefault() {
  Profiles::ResetOptions();
  SetOptionsToSettingsData();
  GetStage().Input().RemoveAllBindingOverrides();  // Only the actions of play can be rebound, so all are of one map.
  SettingsData().ApplySettingsData();
}

// Profiles.

// The toggles belong to the profile that is being left, and are then refilled from the new one. Those of the settings
// are stored with them and saved at the switch rather than on leaving: one rule for every row, and the sandbox switches
// of the old profile never reach the new one.
void SettingsSceneController::SetToProfileWithSave(int index) {
  StoreToggles();
  Profiles::SwitchTo(index);
  UpdateProfiles();
}

void SettingsSceneController::DeleteProfile() {
  ConfirmPromptController::Ask("DeleteProfileConfirmPrompt", [this] {
    StoreToggles();
    Profiles::DeleteCurrent();
    UpdateProfiles();
  });
}

void SettingsSceneController::UpdateProfiles() {
  for (const auto& [toggle, flag] : _toggles) toggle->SetOn(*flag);
  if (_profileSlots.empty()) return;

  const int current = SettingsData().SaveProfileIndex;
  const std::vector<int> existing = SaveManager::GetSaveProfileIndices();
  for (int index = 0; ProfileSlot * slot : _profileSlots) {
    slot->Show(std::ranges::count(existing, index) > 0, index == current);
    ++index;
  }
  const auto [completion, unlocks] = ContentGetter::GetCompletionPercent();
  _profilePercentText->SetText(LocalizeMisc("ProfileTitle", unlocks, current + 1));
}

}  // namespace Trovane
