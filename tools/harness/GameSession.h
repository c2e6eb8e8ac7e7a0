#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Signal.h"
#include "screens/common/SceneLoader.h"
#include "screens/shell/Game.h"
#include "stage/Stage.h"

namespace Trovane {

struct SessionOptions {
  PixelSize WindowSize{1280, 720};
  /// The code, folder or name of the language to play in; when empty, that of the settings.
  std::string Language{};
  int Seed = 1;
  /// As `--dev`.
  bool IsDeveloper = false;
  SceneTable Scenes = GameScenes();
};

/// The whole game on a fresh installation, with no display, no sound, a fixed seed and a fixed date. Time passes only
/// when it is stepped, and nothing is drawn unless someone asks. It starts with no scene open.
class GameSession {
 public:
  explicit GameSession(SessionOptions options = {});

  static Stage& GetStage() { return Game::GetStage(); }
  const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

  /// Closes every scene and opens this one at once, without a transition.
  template <class T = Scene>
  T& Open(SceneName scene) {
    CloseScenes();
    return OpenOverlay<T>(scene);
  }

  template <class T = Scene>
  T& OpenOverlay(SceneName scene) {
    T& opened = dynamic_cast<T&>(SceneLoader::LoadSceneAdditive(scene));
    Step();
    return opened;
  }

  /// The first `T` on the stage. Throws if there is none.
  template <class T>
  T& Find() {
    T* found = GetStage().Root().Find<T>();
    if (found == nullptr) throw std::runtime_error("There is no such node on the stage");
    return *found;
  }

  void Step() { GetStage().Step(); }
  void Advance(double seconds);
  /// Steps until the condition holds. False if it still doesn't after that much game time.
  bool AdvanceUntil(const std::function<bool()>& condition, double timeout = 60);
  /// Steps until this is the active scene and no transition runs.
  bool AdvanceToScene(SceneName scene, double timeout = 10);

  /// Quits as closing the window does, and starts again on the same data folder with no scene open. `meanwhile` may
  /// tamper with the files.
  void Restart(const std::function<void()>& meanwhile = {});

  /// What a player should never see, among what is on show: text that overflows, is shrunk too small to read, lacks
  /// a glyph, is a raw key, lies over other text, is spaced wrongly or leaves one character of a Japanese word on a
  /// line; badges that are cut off or whose text lies over their border; and pictures that are missing.
  std::vector<std::string> FindBlemishes();

  /// Everything that has been logged as an error.
  std::vector<std::string> Errors;

 private:
  void Start();
  void CloseScenes();

  SessionOptions _options;
  TemporaryFolder _dataFolder;
  Connection _listening;
  std::optional<Game> _game;
};

}  // namespace Trovane
