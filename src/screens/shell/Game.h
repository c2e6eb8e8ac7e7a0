#pragma once

#include <filesystem>
#include <memory>

#include "rules/core/Environment.h"
#include "screens/common/Ambient.h"
#include "screens/shell/GameScenes.h"
#include "stage/Geometry.h"

namespace Trovane {

class BackgroundController;
class Preferences;
class Services;
class Stage;

struct GameOptions {
  std::filesystem::path AssetFolder;
  Trovane::Environment Environment{};
  PixelSize WindowSize{1280, 720};
  /// Off for tests and tools, which get no sound and no devices, and whose frames never hang on the wall clock.
  bool IsLive = true;
  SceneTable Scenes = GameScenes();
};

/// The whole program. It builds the stage, the sound, the texts and the services, hands them to each other and loads
/// the saves; no scene is open yet. Its end closes the scenes, which is when an encounter saves.
class Game : public Ambient<Game> {
 public:
  /// Throws if an asset is missing or there is no usable display.
  explicit Game(GameOptions options);
  ~Game();

  /// Plays from the boot scene until the player quits.
  void Run();

  static Stage& GetStage();
  static Services& GetServices();
  static Preferences& GetPreferences();
  static BackgroundController& GetBackground();

  /// Makes the language, the volumes and the window's behaviour those of the settings record.
  static void ApplySettings();

 private:
  struct Pieces;

  std::unique_ptr<Pieces> _pieces;
};

}  // namespace Trovane
