#pragma once

#include <deque>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "base/Signal.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/DraftType.h"
#include "rules/core/EntityName.h"
#include "rules/core/PilotName.h"
#include "rules/panels/DraftChoice.h"

namespace Trovane {

/// The pieces of the encounter's screen that the debug panel can switch off.
TROVANE_ENUM(ScreenPart, Background, Artifacts, RightPanel, LeftPanel, Resources, CornerUI)

/// The developer's panel in an encounter, without its looks: free cards, cheats, and a camera for taking pictures.
class DebugController {
 public:
  /// A scale and an offset for the view to apply; y points up.
  struct Placement {
    float Scale = 1;
    float X = 0;
    float Y = 0;
  };

  /// Only a game started with `--dev` offers the panel.
  static bool IsAvailable();

  DebugController(EncounterController& encounter, int pageSize);

  /// Opens the panel. The first time, it also builds the catalogue and deals its first page.
  void SetupDebug();
  void CloseDebug() { _isActive = false; }
  bool IsActive() const { return _isActive; }
  /// The encounter's own interface shrinks and rises to make room for the open panel.
  Placement CanvasPlacement() const { return _isActive ? Placement{.Scale = 0.8F, .Y = 108} : Placement{}; }

  // The catalogue.
  std::deque<DraftChoice>& DraftChoiceList() { return _cards; }
  int CurrentPage() const { return _currentPage; }
  void LeftShopButton() { SetupShopToPage(_currentPage > 0 ? _currentPage - 1 : _maxPage + 1); }
  void RightShopButton() { SetupShopToPage(_currentPage <= _maxPage ? _currentPage + 1 : 0); }

  // Time stops at 0.
  void LeftTimeScaleButton() { StepTimeScale(-1); }
  void RightTimeScaleButton() { StepTimeScale(+1); }
  /// As "1.1x".
  std::string TimescaleText() const;

  // To look up, the scene moves down.
  const Placement& Camera() const { return _camera; }
  void ResetCameraButton() { _camera = {}; }
  void CameraUpButton() { _camera.Y -= PanStep; }
  void CameraDownButton() { _camera.Y += PanStep; }
  void CameraLeftButton() { _camera.X += PanStep; }
  void CameraRightButton() { _camera.X -= PanStep; }
  void CameraZoomInButton() { _camera.Scale += ZoomStep; }
  void CameraZoomOutButton();

  bool IsShown(ScreenPart part) const { return !_hiddenParts.contains(part); }
  void ResetToggles() { _hiddenParts.clear(); }
  /// With the background off, the green screen shows.
  void ToggleGreenScreen() { Toggle(ScreenPart::Background); }
  void ToggleArtifacts() { Toggle(ScreenPart::Artifacts); }
  void ToggleRightPanel() { Toggle(ScreenPart::RightPanel); }
  void ToggleLeftPanel() { Toggle(ScreenPart::LeftPanel); }
  void ToggleResources() { Toggle(ScreenPart::Resources); }
  void ToggleCornerUI() { Toggle(ScreenPart::CornerUI); }
  void RandomBackground() const { RandomBackgroundWanted.Emit(); }

  // Cheats.
  void GainBudge();
  void GainChrono();
  void GainMoney();
  void GainHeart();
  /// Raises the total to the tribute's target, if the game is waiting for a launch.
  void PrepareWinningTurn();
  void SkipRound();
  /// Replaces the run's pilots with all there are, shuffled, and moved on by one at each press.
  void ChangePilot();

  /// The map is due to be redrawn.
  Signal<> PilotsChanged;
  Signal<> RandomBackgroundWanted;

 private:
  using CatalogueEntry = std::variant<DraftType, EntityName, ArtifactName>;

  static constexpr float PanStep = 20;
  static constexpr float ZoomStep = 0.1F;

  void BuildCatalogue();
  void SetupShopToPage(int page);
  void StepTimeScale(int tenths);
  void Toggle(ScreenPart part);

  EncounterController& _encounter;
  std::deque<DraftChoice> _cards;
  std::vector<CatalogueEntry> _catalogue;
  std::vector<PilotName> _randomPilots;
  int _currentPage = 0;
  int _maxPage = 1;
  bool _isActive = false;
  Placement _camera;
  std::set<ScreenPart> _hiddenParts;
};

}  // namespace Trovane
