#include "screens/shell/Game.h"

#include <chrono>
#include <utility>

#include "base/Preferences.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/engine/TaskEngineLogger.h"
#include "rules/shell/MainMenu.h"
#include "screens/common/BackgroundController.h"
#include "screens/common/GamePieces.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Cursors.h"
#include "screens/input/DeviceManager.h"
#include "screens/shell/SaveNotice.h"
#include "screens/shell/StageServiceHost.h"
#include "screens/shell/settings/ResolutionManager.h"
#include "screens/tools/ConsoleOverlay.h"
#include "screens/tools/UserReportOverlay.h"
#include "services/Services.h"
#include "stage/Stage.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

/// A long chain of rules gives way to the next frame after this much work.
constexpr std::chrono::milliseconds WorkSlice{30};

/// Points the data hub at a game's surroundings for as long as that game lives. No culture is set: the rules and the
/// saved files write every number and date by fmt, which follows no locale and writes them as "en-US" does; only the
/// screens give a shown number its language's marks. There are no storefront objects to switch off, and touches are
/// always tracked.
struct DataScope {
  explicit DataScope(Environment environment) {
    environment.SelectedLocaleName = [] { return std::string(LocalizationUtils::SelectedLocale().Name); };
    DataManager::Reset(std::move(environment));
    MainMenu::News() = {};
    // `--dev` turns developer mode on; the other developer switches keep the values that the game ships with, which
    // are off. Only the switches that some rule reads exist: none for losing never, for the old dialogue or for
    // ciphered saves (the saves are always plain), and none of the reserved ones.
    DataManager::Options().IsDevMode = DataManager::GetEnvironment().IsDevelopmentEditor;
    DataManager::Options().TargetPlatform = TargetPlatform::GooglePlayGames;
  }
  DataScope(const DataScope&) = delete;
  DataScope& operator=(const DataScope&) = delete;
  ~DataScope() { DataManager::Reset(); }
};

void ApplyVolumes(const SettingsDataSO& settings) {
  SoundPlayer::SetMasterVolume(settings.MasterVolume);
  SoundPlayer::SetMusicVolume(settings.MusicVolume);
  // The ambient loops have no volume of their own: each follows the bus that its recipe names.
  SoundPlayer::SetSFXVolume(settings.SfxVolume);
}

}  // namespace

/// In the order they are built: each may use those above it.
struct Game::Pieces {
  explicit Pieces(GameOptions options)
      : Resources(options.AssetFolder),
        Data(options.Environment),
        // Each scene is laid out once on a canvas that is scaled to fit the window, so none hides or lifts panels for
        // the shape of the screen; and none plays a video.
        Stage({.Title = "Grelvash", .ArtFolder = options.AssetFolder / "art", .WindowSize = options.WindowSize}),
        Audio(options.AssetFolder / "audio", options.IsLive ? AudioMode::Device : AudioMode::Silent),
        Texts(options.AssetFolder / "text", Stage.GetFonts()),
        Preferences(options.Environment.DataFolder / "preferences.json"),
        Scenes(Stage, std::move(options.Scenes)) {
    InputSystem& input = Stage.Input();
    input.LoadActions(options.AssetFolder / "input/actions.json", options.Environment.IsDevelopmentEditor);
    Stage.Root().Add<UserReportOverlay>(Services.Reports());
    Stage.Root().Add<SaveNotice>();
    if (DebugConsole* console = Services.Console()) Stage.Root().Add<ConsoleOverlay>(*console);
    if (options.IsLive) {
      input.DetectDevices();
      Stage.Clock().WorkSlice = WorkSlice;
    }
  }

  ResourceHolders Resources;
  DataScope Data;
  Trovane::Stage Stage;
  AudioSystem Audio;
  SoundPlayer Sound{Audio};
  LocalizationUtils Texts;
  Trovane::Preferences Preferences;
  SceneLoader Scenes;
  DeviceManager Devices{Stage.Input()};
  StageServiceHost Host{Stage};
  Trovane::Services Services{Stage.Clock(), Preferences, Host};
  BackgroundController& Background = Stage.Root().Add<BackgroundController>();
  CursorManager& Cursors = Stage.Root().Add<CursorManager>();
  GamePieces Handout{Services, Preferences, Background};

  Connection TaskLog = TaskEngineLogger::Register();
  // The window size and the queues of reports and reviews are saved too, and their loss is told as the saves' is.
  Connection PreferencesFailures = Preferences.WriteFailed.Connect(
      [](const std::exception& error) { SaveManager::ReportFailedWrite(SaveLoss::Settings, error); });
  Connection Volumes = DataManager::SettingsApplied().Connect(ApplyVolumes);
  // One backdrop lies behind every scene, rather than one made with each, so it takes a new seed when the scenes
  // change.
  Connection SceneChanges = SceneLoader::ScenesChanged().Connect([this] { Background.FollowSeed(); });
  Connection Frames = Stage.FrameStarted.Connect([this](float seconds) {
    Audio.Update(seconds);
    Services.Tick();
  });
};

// The tables, the texts and the saves are all read here, before the boot scene's first frame, so it waits for none.
Game::Game(GameOptions options) : _pieces(std::make_unique<Pieces>(std::move(options))) {
  GetServices().Start();
  ResolutionManager::RestoreWindow(GetStage().GetWindow(), GetPreferences());
  GetStage().GetWindow().SetIcon(GetStage().Art().Get("title/Icon"));
  SaveManager::RestoreFromBackupsIfNeeded();
  SaveManager::LoadGame();
  GetServices().Achievements().SyncAchievements();
  ApplySettings();
  // Read once: leaving the settings saves the bindings in use, so a menu that opens later would find nothing newer.
  // Damaged ones are kept aside, once, rather than warned of at every start and then written over.
  if (!GetStage().Input().LoadBindingOverridesFromJson(SaveManager::LoadBindings())) SaveManager::SetBindingsAside();
}

// The scenes go first, because a closing scene may still use any other piece.
Game::~Game() {
  SceneLoader::UnloadAllScenes();
  GetStage().Clear();
}

void Game::Run() {
  SceneLoader::LoadSceneAdditive(SceneName::BootupScene);
  GetStage().Run();
  ResolutionManager::RememberWindow(GetStage().GetWindow(), GetPreferences());
}

void Game::ApplySettings() {
  const SettingsDataSO& settings = DataManager::SettingsData();
  LocalizationUtils::SelectLocale(settings.Language);
  settings.ApplySettingsData();
  // At start too, from the loaded settings rather than the defaults: frame sync that a player turned off stays off
  // after a restart.
  GetStage().GetWindow().SetVSync(settings.VSYNC);
  GetStage().RunsInBackground = !settings.PauseInBackgroundToggle;
}

Stage& Game::GetStage() { return Instance()._pieces->Stage; }
Services& Game::GetServices() { return GamePieces::GetServices(); }
Preferences& Game::GetPreferences() { return GamePieces::GetPreferences(); }
BackgroundController& Game::GetBackground() { return GamePieces::GetBackground(); }

}  // namespace Trovane
