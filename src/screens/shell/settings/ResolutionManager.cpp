#include "screens/shell/settings/ResolutionManager.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Preferences.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/shell/Game.h"
#include "screens/shell/settings/OptionViews.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

// The two smallest are there for small displays, where none of the others fits.
constexpr PixelSize UsualSizes[] = {{1024, 576},  {1152, 648},  {1280, 720},  {1280, 800},  {1366, 768},  {1440, 900},
                                    {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};
constexpr int LongestSide = 7680;

constexpr std::string_view WidthKey = "WindowWidth";
constexpr std::string_view HeightKey = "WindowHeight";
constexpr std::string_view BorderlessKey = "WindowBorderless";

std::string Describe(PixelSize size) { return fmt::format("{} x {}", size.Width, size.Height); }

}  // namespace

ResolutionManager::ResolutionManager(OptionChooser& resolutionChooser, OptionChooser& screenTypeChooser)
    : _window(GetStage().GetWindow()), _resolutionChooser(resolutionChooser), _screenTypeChooser(screenTypeChooser) {}

// A window can take any size, so the display's modes do not limit it; but one larger than the display cannot be
// seen whole, nor its size be chosen again.
std::vector<PixelSize> ResolutionManager::SupportedResolutions(std::span<const PixelSize> displayModes,
                                                               PixelSize usableSize,
                                                               std::optional<PixelSize> borderlessSize) {
  for (const PixelSize mode : displayModes) Log::Info("Screen.resolutions: {}x{}", mode.Width, mode.Height);
  const auto fits = [usableSize](PixelSize size) {
    return size.Width <= usableSize.Width && size.Height <= usableSize.Height;
  };
  std::set<PixelSize> sizes;
  std::ranges::copy_if(UsualSizes, std::inserter(sizes, sizes.end()), fits);
  if (sizes.size() < 2) std::ranges::copy_if(displayModes, std::inserter(sizes, sizes.end()), fits);
  if (sizes.empty()) sizes.insert(usableSize);
  if (borderlessSize) sizes.insert(*borderlessSize);
  return {sizes.begin(), sizes.end()};
}

void ResolutionManager::RestoreWindow(Window& window, const Preferences& preferences) {
  const PixelSize size{preferences.GetInt(WidthKey), preferences.GetInt(HeightKey)};
  if (std::min(size.Width, size.Height) > 0 && std::max(size.Width, size.Height) <= LongestSide) window.SetSize(size);
  if (preferences.GetInt(BorderlessKey) != 0) window.SetFullScreen(true);
  // The display may have shrunk since, or the first size may not fit on it.
  window.KeepOnDisplay();
}

void ResolutionManager::RememberWindow(const Window& window, Preferences& preferences) {
  preferences.SetInt(BorderlessKey, window.IsFullScreen() ? 1 : 0);
  if (!window.IsFullScreen()) {
    preferences.SetInt(WidthKey, window.Size().Width);
    preferences.SetInt(HeightKey, window.Size().Height);
  }
  preferences.Save();
}

PixelSize ResolutionManager::GetCurrentResolution() const {
  return _window.IsFullScreen() ? _window.DisplaySize() : _window.Size();
}

// The present size is always on offer, or a window that was dragged to size would jump whenever the settings close.
void ResolutionManager::InitializeResolution() {
  const PixelSize current = GetCurrentResolution();
  _offered = SupportedResolutions(_window.DisplayModes(), _window.UsableSize(),
                                  _window.IsFullScreen() ? std::optional(current) : std::nullopt);
  auto place = std::ranges::lower_bound(_offered, current);
  if (place == _offered.end() || *place != current) place = _offered.insert(place, current);

  std::vector<std::string> captions;
  std::ranges::transform(_offered, std::back_inserter(captions), Describe);
  _resolutionChooser.SetOptions(std::move(captions), static_cast<std::size_t>(place - _offered.begin()));
}

void ResolutionManager::InitializeScreenType() {
  _screenTypeChooser.SetOptions({LocalizeMisc("Windowed"), LocalizeMisc("Borderless")}, _window.IsFullScreen() ? 1 : 0);
}

bool ResolutionManager::HasPendingChange() const {
  const bool isBorderless = _screenTypeChooser.CurrentOptionIndex() != 0;
  if (isBorderless != _window.IsFullScreen()) return true;
  return !isBorderless && _offered.at(_resolutionChooser.CurrentOptionIndex()) != _window.Size();
}

void ResolutionManager::RevertChanges() {
  _verification.Stop();
  SetResolution(_sizeBeforeChange, _wasBorderlessBeforeChange);
  InitializeResolution();
  InitializeScreenType();
}

void ResolutionManager::ApplyChanges() {
  const bool isBorderless = _screenTypeChooser.CurrentOptionIndex() != 0;
  const PixelSize previous = GetCurrentResolution();
  _wasBorderlessBeforeChange = _window.IsFullScreen();
  // The window's own size, which it keeps under a borderless one.
  _sizeBeforeChange = _window.Size();
  const PixelSize target = _offered[_resolutionChooser.CurrentOptionIndex()];
  SetResolution(target, isBorderless);
  _verification.Stop();
  // Borderless takes the display's own size, whatever the chooser says, so there is nothing to check.
  if (!isBorderless && previous != target) _verification = Start(VerifyResolutionChange(previous, target));
}

// Borderless always fills the display, pixel for pixel.
void ResolutionManager::SetResolution(PixelSize target, bool isBorderless) {
  Log::Info("Setting resolution to {}x{} , fullscreen is {}", target.Width, target.Height,
            isBorderless ? "Borderless" : "Windowed");
  if (isBorderless != _window.IsFullScreen()) _window.SetFullScreen(isBorderless);
  if (!isBorderless) _window.SetSize(target);
  Log::Info("Current resolution is {}x{}", GetCurrentResolution().Width, GetCurrentResolution().Height);
  // The desktops we build for leave a window at the size it is given as it leaves full screen, so none is set again.
  RememberWindow(_window, Game::GetPreferences());
}

/// If the desktop grants another size than the one asked for, the largest that it does grant is taken instead. A size
/// that the window already has counts as granted at once, since waiting for it to change would wait for ever; and the
/// chooser then shows the size that the window has, even when no size was granted.
Routine ResolutionManager::VerifyResolutionChange(PixelSize previous, PixelSize target) {
  const auto hasChanged = [&] { return GetCurrentResolution() != previous; };
  co_await WaitUntil(hasChanged);
  Log::Info("VerifyResolutionChange: previousResolution: {}, expectedResolution: {}, currentResolution: {}",
            Describe(previous), Describe(target), Describe(GetCurrentResolution()));
  if (GetCurrentResolution() == target) co_return;

  const std::vector<PixelSize> candidates = _offered;
  for (const PixelSize candidate : candidates | std::views::reverse) {
    if (candidate == target) continue;
    previous = GetCurrentResolution();
    SetResolution(candidate, false);
    if (previous != candidate) co_await WaitUntil(hasChanged);
    if (GetCurrentResolution() == candidate) break;
  }
  InitializeResolution();
}

}  // namespace Trovane
