#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "screens/input/SceneController.h"

namespace Trovane {

class Button;
class Label;
class OptionSlider;
class OptionToggle;
class ProfileSlot;
class ResolutionManager;

/// The options, over the main menu or a paused run. The volumes take effect as they move; all else waits in its widget
/// until the screen is left, and is saved then.
class SettingsSceneController : public SceneController {
 public:
  SettingsSceneController();

  void SetToPanel(int index);
  void OnNextTab();
  void OnPreviousTab();

  void SaveAndExit();
  /// Asks first.
  void OnResetDataPressed();

  void SetToProfileWithSave(int index);
  /// Asks first.
  void DeleteProfile();

 private:
  struct Tab {
    Button* Header;
    Node* Page;
    AViewItem* FirstItem;
  };

  void AddTab(std::string_view name, AViewItem& (SettingsSceneController::*fill)(Node&));

  // Each fills a page and returns where the focus starts on it.
  AViewItem& FillSoundPage(Node& page);
  AViewItem& FillDisplayPage(Node& page);
  AViewItem& FillControlsPage(Node& page);
  AViewItem& FillProfilePage(Node& page);
  AViewItem& FillSandboxPage(Node& page);

  OptionSlider& AddVolume(Node& parent, std::string_view name, float& volume);
  OptionToggle& AddToggle(Node& parent, std::string_view name, Vec2 size, bool& flag);

  void SetOptionsToSettingsData();
  void StoreToggles();
  void ApplySettings();
  /// A new window size or mode is tried first, and undone by itself unless the player keeps it.
  Routine TryWindowThenExit();
  void ResetToDefault();
  void UpdateProfiles();

  Node& _tabHeaders;
  Node& _plate;
  std::vector<Tab> _tabs;
  int _currentTab = -1;

  // Each widget with the field that it edits. The records stay where they are, even when another profile is loaded.
  std::vector<std::pair<OptionSlider*, float*>> _volumes;
  std::vector<std::pair<OptionToggle*, bool*>> _toggles;
  ResolutionManager* _resolutionManager = nullptr;
  bool _isTryingWindow = false;
  /// Empty during a run.
  std::vector<ProfileSlot*> _profileSlots;
  Label* _profilePercentText = nullptr;
};

}  // namespace Trovane
