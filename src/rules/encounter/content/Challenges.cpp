/*
 * Holds the challenge menu as one fixed table and draws the random modifiers of the daily
 * challenges. A challenge is known by its place in the table, so lookups by index, lock checks and
 * the search for a challenge's modifier all go through `MenuEntryAt`. Locks are worked out afresh
 * from the progress record at each call. The daily draws use the caller's `Random`, so the order
 * in which they draw is part of the result.
 */
#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

using enum RunModName;

struct MenuEntry {
  ChallengeName Challenge = ChallengeName::None;
  RunModName Mod = None;
  // Indices into the menu itself, so moving an entry means renumbering the lists that point at it.
  std::vector<int> Prerequisites;
};

// An index out of range yields an entry of `None` with no prerequisites, so `GetModForChallenge`
// can pass on the -1 of a failed search and still get `None`.
const MenuEntry& MenuEntryAt(int index) {
  static const MenuEntry outside;
  static const std::array<MenuEntry, ChallengeCount> menu{{
      {ChallengeName::WarpedOnly, WarpedOnlyMod, {}},
      {ChallengeName::Autoroller, AutorollerMod, {}},
      {ChallengeName::Lightspeed, LightspeedMod, {0}},
      {ChallengeName::Daily, DailyMod, {0, 1}},
      {ChallengeName::CrampedGrid, CrampedGridMod, {1}},
      {ChallengeName::Powerless, PowerlessMod, {2, 3}},
      {ChallengeName::Cataclysm, CataclysmMod, {3, 4}},
      {ChallengeName::BlackCat, BlackCatMod, {5}},
      {ChallengeName::AstralOnly, AstralOnlyMod, {5, 6}},
      {ChallengeName::Moneybags, MoneybagsMod, {6}},
      {ChallengeName::PermaArtifacts, PermaArtifactsMod, {7, 8}},
      {ChallengeName::DailyMultiverse, DailyMultiverseMod, {8, 9}},
      {ChallengeName::UltimateEnding, UltimateEndingMod, {10, 11}},
      {ChallengeName::Gauntlet, GauntletMod, {10, 11}},
      {ChallengeName::ChapterX, ChapterXMod, {10, 11}},
  }};
  return index >= 0 && index < ChallengeCount ? menu[index] : outside;
}

// The order of these lists decides what each day's seed draws.
constexpr std::array DailyTwists{PermaCursed, Heartless, Jammed, Morality, UltimatePilots, CoralBloom};
constexpr std::array DailyBans{BannedBudge, BannedShopToken, BannedChrono, BannedMiniDice, BannedShield};
constexpr std::array MultiverseMods{PermaArtifactsMod, WarpedOnlyMod, CrampedGridMod, LightspeedMod, AutorollerMod,
                                    PowerlessMod,      CataclysmMod,  BlackCatMod,    AstralOnlyMod, MoneybagsMod};

/// `count` twists, of which one may give way to a ban.
std::vector<RunModName> DrawTwists(int count, Random& random) {
  std::vector<RunModName> candidates = PickRandom(DailyTwists, count, random);
  // A count of 3 makes four candidates here, and the draw below leaves one of them out.
  candidates.push_back(PickRandom(DailyBans, random));
  return PickRandom(candidates, count, random);
}

}  // namespace

ChallengeName GetChallengeFromIndex(int index) { return MenuEntryAt(index).Challenge; }

int GetIndexFromChallenge(ChallengeName challenge) {
  for (int index = 0; index < ChallengeCount; ++index) {
    if (GetChallengeFromIndex(index) == challenge) return index;
  }
  return -1;
}

std::span<const int> GetChallengePrerequisites(int index) { return MenuEntryAt(index).Prerequisites; }

bool IsChallengeLocked(int index) {
  const MenuEntry& entry = MenuEntryAt(index);
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  // Tested before `UnlockAllMode`, so an index off the menu stays locked even in that mode.
  if (entry.Challenge == ChallengeName::None) return true;
  if (progress.UnlockAllMode) return false;

  const auto isWon = [&](int other) { return progress.CompletedChallenges.contains(GetChallengeFromIndex(other)); };
  // `all_of` is true for an empty list, so entries 0 and 1 open as soon as challenges do, while
  // entry 5 also waits for wins in 2 and 3.
  return !progress.IsChallengesUnlocked() || !std::ranges::all_of(entry.Prerequisites, isWon);
}

RunModName GetModForChallenge(ChallengeName challenge) { return MenuEntryAt(GetIndexFromChallenge(challenge)).Mod; }

std::vector<RunModName> GetChallengeBaseRunMods(ChallengeName challenge) {
  return {ChallengeExtraMod, GetModForChallenge(challenge)};
}

std::vector<RunModName> GetRandomDailyRunMods(Random& random) { return DrawTwists(3, random); }

std::vector<RunModName> GetRandomDailyMultiverseRunMods(Random& random) {
  std::vector<RunModName> candidates = PickRandom(MultiverseMods, 2, random);
  // Two modifiers and two results of `DrawTwists` make four candidates, of which three are kept.
  std::ranges::copy(DrawTwists(2, random), std::back_inserter(candidates));
  return PickRandom(candidates, 3, random);
}

}  // namespace Trovane::ContentGetter
