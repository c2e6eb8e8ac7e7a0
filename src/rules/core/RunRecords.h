#pragma once

namespace Trovane {

class EncounterModel;

// What the end of a run does to the current profile's progress.

/// The Prospect is the Mothership in training, so its pilots count for both.
void CreditDefeatedPilots(const EncounterModel& run);
/// For a run that is given up: it breaks the win streak, and the Gauntlet's. One in endless mode has been won already,
/// and breaks nothing.
void BreakWinStreaks(const EncounterModel& run);
/// For a run that is lost: the same, and the streak of its own challenge.
void BreakStreaks(const EncounterModel& run);
/// Deals the menus a new backdrop and new commanders on offer.
void RenewCurrentSeed();

/// Counts `run` as played and lost, credits the pilots of its last save point, forgets it and saves. For a run given up
/// while it is played.
void AbandonRun(const EncounterModel& run);
/// The same for a saved run given up from the menu: it is counted and its streaks broken before its pilots are
/// credited.
void AbandonRunFromMenu(const EncounterModel& saved);

}  // namespace Trovane
