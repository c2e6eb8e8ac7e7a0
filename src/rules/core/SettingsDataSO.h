#pragma once

#include <optional>
#include <string>

namespace Trovane {

inline constexpr int SaveProfileCount = 3;

/// The settings of the installation, shared by all save profiles.
struct SettingsDataSO {
  /// The game's version at the last save; nothing before the first.
  std::optional<std::string> Version;
  float MasterVolume = 0.5F;
  float MusicVolume = 0.5F;
  float SfxVolume = 0.5F;
  /// The music slows down while the player makes a selection.
  bool TacticalMusicMode = true;
  float GridAnimationSpeed = 0.75F;
  bool PauseInBackgroundToggle = false;
  bool KeyPromptsEnabled = true;
  bool hasShownLanguageSelector = false;
  /// Shows the prompt of the bug-report key.
  bool ShowF2 = false;
  bool VSYNC = true;
  bool MusicBop = true;
  bool BetterDangerZoneVisibility = false;
  /// The display name of the selected locale.
  std::string Language = "English (en)";
  int SaveProfileIndex = 0;
  bool HasNewNews = true;
  bool DebugEnabled = false;

  /// This mode stays off whatever the player or the file asks for.
  static constexpr bool KeyboardAndMouseModeEnabled = false;

  /// Hands the volumes to whoever listens to `DataManager::SettingsApplied`.
  void ApplySettingsData() const;

  friend bool operator==(const SettingsDataSO&, const SettingsDataSO&) = default;
};

}  // namespace Trovane
