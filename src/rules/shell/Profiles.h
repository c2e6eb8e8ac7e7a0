#pragma once

/// What the settings screen does to the save profiles and to the records of options.
namespace Trovane::Profiles {

/// Saves the profile in use and takes up another, which is created if it is new.
void SwitchTo(int index);
/// Loads the profile in use afresh from the disk, and saves it: what changed since the last save gives way.
void Reload();
/// Goes on with the nearest profile that is left, the lower on a tie, or else with an empty first one.
void DeleteCurrent();

/// Puts back the default settings and turns the sandbox off. The language, the profile in use and its unlocks stay.
/// Nothing is saved.
void ResetOptions();

}  // namespace Trovane::Profiles
