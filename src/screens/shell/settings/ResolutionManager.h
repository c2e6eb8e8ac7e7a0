#pragma once

#include <optional>
#include <span>
#include <vector>

#include "stage/Node.h"

namespace Trovane {

class OptionChooser;
class Preferences;
class Window;

/// Fills the choosers of the window's size and mode, and carries out what they show. We build for desktops only, so
/// changing them is always possible and nothing asks; nothing needs the display's height alone either. It checks the
/// size that the window reaches itself, so the scene needs no verifier beside it.
class ResolutionManager : public Node {
 public:
  ResolutionManager(OptionChooser& resolutionChooser, OptionChooser& screenTypeChooser);

  /// The usual sizes that fit in `usableSize`, smallest first, and `borderlessSize`. When fewer than two usual sizes
  /// fit, the display's modes that do join them, and failing those `usableSize` itself.
  static std::vector<PixelSize> SupportedResolutions(std::span<const PixelSize> displayModes, PixelSize usableSize,
                                                     std::optional<PixelSize> borderlessSize = {});

  // The window's size and mode last from one start of the game to the next. Our window layer keeps no screen settings
  // between runs, so they are kept in our preferences.
  static void RestoreWindow(Window& window, const Preferences& preferences);
  static void RememberWindow(const Window& window, Preferences& preferences);

  void InitializeResolution();
  void InitializeScreenType();
  void ApplyChanges();
  /// Whether the choosers show another size or mode than the window has.
  bool HasPendingChange() const;
  /// Puts the window back as it was before the last `ApplyChanges`.
  void RevertChanges();

 private:
  PixelSize GetCurrentResolution() const;
  void SetResolution(PixelSize target, bool isBorderless);
  Routine VerifyResolutionChange(PixelSize previous, PixelSize target);

  Window& _window;
  OptionChooser& _resolutionChooser;
  OptionChooser& _screenTypeChooser;
  std::vector<PixelSize> _offered;
  PixelSize _sizeBeforeChange;
  bool _wasBorderlessBeforeChange = false;
  RoutineHandle _verification;
};

}  // namespace Trovane
