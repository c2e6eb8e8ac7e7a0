/*
 * Answers the services by asking the stage, its window, the scene loader and SDL at the moment of
 * the call. The only state it gathers itself is a count of scene changes, raised by a signal.
 */
#include "screens/shell/StageServiceHost.h"

#include <SDL.h>
#include <fmt/format.h>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "stage/Stage.h"

namespace Trovane {

StageServiceHost::StageServiceHost(Stage& stage)
    : _stage(stage), _counting(SceneLoader::ScenesChanged().Connect([this] { ++_sceneChanges; })) {}

bool StageServiceHost::HasFocus() const { return _stage.GetWindow().HasFocus(); }

bool StageServiceHost::IsTransitioning() const { return SceneLoader::IsTransitioning(); }

std::string StageServiceHost::CaptureScreenshot(int maxSide) {
  // The picture is made to fit a square of maxSide. The string returned holds the raw bytes of the
  // PNG, not text.
  const auto png = _stage.Screenshot().ShrunkToFit({maxSide, maxSide}).EncodePng();
  return {png.begin(), png.end()};
}

// SDL has no driver name to give until its video is initialised, so call this only while the
// window is up.
NamedValues StageServiceHost::DescribeDevice() const {
  const Window& window = _stage.GetWindow();
  const auto describe = [](PixelSize size) { return fmt::format("{}x{}", size.Width, size.Height); };
  return {
      {"VideoDriver", SDL_GetCurrentVideoDriver()},
      {"ScreenSize", describe(window.DisplaySize())},
      {"WindowSize", describe(window.SizeInPixels())},
      {"IsFullScreen", fmt::to_string(window.IsFullScreen())},
      {"Language", std::string(LocalizationUtils::SelectedLocale().Code)},
  };
}

}  // namespace Trovane
