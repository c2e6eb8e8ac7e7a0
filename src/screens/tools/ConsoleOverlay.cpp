/*
 * Draws the frame rate and memory over the game, and keeps the console's scene in step with the
 * console's state. The gesture only toggles the DebugConsole; Update then compares its state with
 * the scenes that are loaded, and loads or unloads the console's scene to match. Closing the
 * console from its own window therefore takes the same path.
 */
#include "screens/tools/ConsoleOverlay.h"

#include <algorithm>

#include <SDL.h>
#include <sys/resource.h>

#include "screens/common/SceneLoader.h"
#include "screens/common/Theme.h"
#include "services/debug/DebugConsole.h"
#include "stage/Label.h"
#include "stage/Stage.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

constexpr int OverlayOrder = 110;
constexpr SceneName ConsoleScene = SceneName::DebugConsoleSceneAdditive;

int TargetFrameRate() {
  constexpr int UsualRate = 60;
  SDL_DisplayMode mode{};
  // SDL reports a refresh rate of 0 when it does not know it, so that case takes the usual rate
  // too, as a failed query does.
  return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRate;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 reads as 200. It is a peak, and does not fall
  // when memory is released.
  return usage.ru_maxrss / 1024;
}

}  // namespace

ConsoleOverlay::ConsoleOverlay(DebugConsole& console)
    : _console(console),
      _statistics(Add<Label>("", Look::Floating.WithSize(15).WithColor(Palette::Danger)).Dock(Align::TopLeft, {4, 0})) {
  FillingScreen().Order = OverlayOrder;
  Listen(GetStage().EventReceived, [this](const SDL_Event& event) { CountFingers(event); });
  Start(RefreshStatistics());
}

void ConsoleOverlay::CountFingers(const SDL_Event& event) {
  if (event.type == SDL_FINGERDOWN) ++_fingers;
  // Held at zero, as a finger may have gone down before this node began to listen. A negative
  // count would swallow later presses.
  if (event.type == SDL_FINGERUP) _fingers = std::max(_fingers - 1, 0);
}

bool ConsoleOverlay::IsToggleHeld() const {
  const InputDevice& keyboard = GetStage().Input().Keyboard();
  const auto isHeld = [&](std::string_view key) {
    return keyboard.IsPressed(fmt::format("left{}", key)) || keyboard.IsPressed(fmt::format("right{}", key));
  };
  if (keyboard.IsPressed("d") && isHeld("Shift") && (isHeld("Ctrl") || isHeld("GUI"))) return true;

  const InputDevice* touchscreen = GetStage().Input().Touchscreen();  // Fingers on a trackpad do not press it.
  return _fingers >= 2 && touchscreen != nullptr && touchscreen->IsPressed("press");
}

void ConsoleOverlay::Update(float /*deltaTime*/) {
  if (IsToggleHeld()) _console.Toggle();
  _statistics.SetActive(_console.ShowsStatistics);
  // Nothing is done during a transition or when state and scene agree. A change asked for in
  // mid-transition is not lost, as the comparison is made again in the next frame.
  if (SceneLoader::IsTransitioning() || _console.IsActivated() == SceneLoader::IsSceneLoaded(ConsoleScene)) return;
  if (_console.IsActivated()) {
    SceneLoader::LoadSceneAdditive(ConsoleScene);
  } else {
    SceneLoader::UnloadScene(ConsoleScene);
  }
}

Routine ConsoleOverlay::RefreshStatistics() {
  while (true) {
    // The wait comes first, so the label is empty for the first quarter of a second.
    co_await WaitForRealSeconds(0.25);
    _statistics.SetText(
        fmt::format("{}   Memory: Peak={}MB", _console.FrameRateText(TargetFrameRate()), PeakMegabytes()));
  }
}

}  // namespace Trovane
