#pragma once

#include <optional>

/// What the main menu decides.
namespace Trovane::MainMenu {

/// The rules keep to the phone edition (`DataManager::IsMobileBuild`), but this menu is a desktop build's: it has the
/// news button, and opens the news by itself when the release brings some.
inline constexpr bool IsMobileMenu = false;

/// What the news popup remembers for as long as the game runs.
struct NewsMemory {
  /// It has opened by itself since the game started, which it does once at most.
  bool hasShownPopup = false;
  /// The next menu opens without it: set on leaving a run or the language picker.
  bool DontShowPopup = false;
};
NewsMemory& News();

struct Offer {
  /// The language picker opens by itself, once in the life of an installation.
  bool IsFirstLaunch = false;
  /// The news popup opens by itself.
  bool IsNewsShown = false;
  /// Resuming and abandoning take the place of starting.
  bool HasSavedRun = false;
  /// The guide to playing ends in a new run, so it is offered only to a newcomer with no run to lose.
  bool IsHowToPlayOffered = false;
  /// The figure on the compendium's button, which is hidden until the tutorial is over.
  std::optional<int> CompendiumPercent;
  /// The figure is how much has been unlocked until that is everything, and from then on how much has been won.
  bool IsCompletionShown = false;
};

/// The bookkeeping of opening the menu.
Offer Open();

enum class Destination { CharacterSelection, Encounter };

/// The first run is the tutorial; any later one is chosen by the player.
Destination StartGame();
/// Sets up the Prospect's run. The quick one has no lessons, and counts as having learnt them.
void PrepareTutorial(bool isQuick);
void AbandonSavedRun();
/// Wipes the current profile's progress.
void ResetProgress();

}  // namespace Trovane::MainMenu
