/*
 * Keeps the choice made before a run: commander, chapter or challenge, and the Overseer's
 * partners. The setters write the choice to RunChoice::Current() and to the progress together, and
 * the queries read it back from there. Open repairs a remembered choice through those same
 * setters. CheckStart judges whatever is chosen at the moment of the call, and StartRun acts on
 * that verdict.
 */
#include "rules/runsetup/RunSelection.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/RunMods.h"
#include "rules/runsetup/OverseerPartners.h"

namespace Trovane::RunSelection {
namespace {

using namespace ContentGetter;

constexpr int GauntletSize = 3;

RunChoice& Choice() { return RunChoice::Current(); }
LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }
bool IsChallengeChosen() { return Choice().CurrentDifficulty == DifficultyName::Challenge; }

// The remainder of a negative number is negative in C++, hence the second step: for a list of
// five, -1 gives -1, then 4, then 4, and 7 gives 2, then 7, then 2.
int Wrapped(int index, int count) { return (index % count + count) % count; }

// Difficulty and challenge change together, so a chapter never keeps the name of an earlier
// challenge.
void SetDifficulty(DifficultyName difficulty, ChallengeName challenge) {
  Progress().CurrentDifficulty = Choice().CurrentDifficulty = difficulty;
  Progress().CurrentChallenge = Choice().CurrentChallenge = challenge;
}

}  // namespace

void Open() {
  Progress().IsTutorialComplete = true;
  // Must come before the tests below, so that a commander opened by this check already counts as
  // unlocked.
  CheckCommanderUnlocks();
  // Every opening resets the pair to the defaults, even if another commander leads.
  if (IsCommanderUnlocked(CommanderName::Overseer)) OverseerPartners::Draw().ChooseDefaults();

  const RunChoice last = Choice();
  SetCommanderToIndex(IsCommanderUnlocked(last.CurrentCommander) ? IndexOf(last.CurrentCommander) : 0);
  // A remembered challenge that can still be previewed is kept, and the chapter fallback below is
  // skipped.
  if (IsChallengeChosen() && SetChallenge(last.CurrentChallenge, GetIndexFromChallenge(last.CurrentChallenge))) return;
  const int highest = GetNumberFromDifficulty(GetMaxUnlockedDifficulty()) - 1;
  // If the challenge was refused, the index is -1 and the lower bound turns it into 0, the first
  // chapter. With three chapters open, highest is 2, so a remembered index of 4 becomes 2.
  SetDifficultyToIndex(std::max(std::min(CurrentDifficultyIndex(), highest), 0));
}

int IndexOf(CommanderName commander) {
  const auto place = std::ranges::find(CommanderNames, commander);
  return place == CommanderNames.end() ? 0 : static_cast<int>(place - CommanderNames.begin());
}

void SetCommanderToIndex(int index) {
  // Only the place is settled here: whether the commander is unlocked is left to
  // IsCurrentSelectionAccessible.
  const CommanderName commander = CommanderNames[Wrapped(index, CommanderNames.size())];
  Progress().CurrentCommander = Choice().CurrentCommander = commander;
  if (commander != CommanderName::Overseer) return;
  // A mission may have unlocked the Overseer, or a new partner, since the pair was chosen.
  if (const auto partners = OverseerPartners::Draw(); !partners.IsPairChosen()) partners.ChooseDefaults();
}

bool SetDifficultyToIndex(int index) {
  const int chapter = Wrapped(index, ChapterCount) + 1;
  // The first chapter is accepted without asking, so falling back to index 0 cannot fail.
  if (chapter > 1 && !IsDifficultyUnlocked(chapter)) return false;
  SetDifficulty(GetDifficultyFromNumber(chapter), ChallengeName::None);
  return true;
}

bool SetChallenge(ChallengeName challengeName, int index) {
  // Name and place must agree, so a caller with an outdated index cannot choose a different
  // challenge by mistake. A challenge needs only to be open to preview here; CheckStart is
  // stricter.
  if (GetChallengeFromIndex(index) != challengeName || !CanPreviewChallenge(index)) return false;
  SetDifficulty(DifficultyName::Challenge, challengeName);
  Progress().SeenChallenges = true;
  return true;
}

int CurrentDifficultyIndex() { return GetNumberFromDifficulty(Choice().CurrentDifficulty) - 1; }

void MarkSeen(CommanderName commander) { Progress().SeenCommanders.insert(commander); }

// The challenge at place 0 stands for the whole list: while it is locked, nothing is called new.
bool AreChallengesNew() { return !Progress().SeenChallenges && !IsChallengeLocked(0); }

bool IsRandomCommanderOffered() { return Progress().CurrentMaxUnlockedDifficulty > 0 || Progress().UnlockAllMode; }

std::optional<int> PickRandomCommander() {
  // Never the commander on show, even once the list's index has run past its ends: a random press must change who
  // leads, or it would look as if it had done nothing.
  std::vector<int> candidates;
  for (int index = 0; const CommanderName commander : CommanderNames) {
    if (IsCommanderVisible(commander) && IsCommanderUnlocked(commander) && commander != Choice().CurrentCommander)
      candidates.push_back(index);
    // Skipped commanders are counted too, because the result must be a place in the full list, as
    // SetCommanderToIndex expects.
    ++index;
  }
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, SharedRandom());  // A menu's whim, which no run replays.
}

std::vector<RunModName> ListedRunMods() {
  std::vector<RunModName> listed;
  for (const RunModName mod : GetStartingRunMods(Choice())) {
    // ChallengeExtraMod is a placeholder: the starting modifiers of a plain Chapter5 run are
    // listed in its place. Any other modifier stands for itself.
    const auto mods = mod == RunModName::ChallengeExtraMod
                          ? GetStartingRunMods({.CurrentDifficulty = DifficultyName::Chapter5})
                          : std::vector{mod};
    listed.insert(listed.end(), mods.begin(), mods.end());
  }
  return listed;
}

std::vector<RunModName> DailyRunMods() {
  if (!IsChallengeChosen()) return {};
  const std::vector<RunModName> mods = GetStartingRunMods(Choice());
  // Relies on GetStartingRunMods listing the challenge's base modifiers first. With two base
  // modifiers in a list of five, the last three are returned; with nothing added, the result is
  // empty.
  return {mods.begin() + std::ssize(GetChallengeBaseRunMods(Choice().CurrentChallenge)), mods.end()};
}

std::chrono::hh_mm_ss<std::chrono::minutes> TimeUntilNewDailies(std::chrono::seconds timeOfDay) {
  constexpr std::chrono::days Day{1};
  // At 22:15:30 there remain 1:44:30, which reads as 1:44. At 0:00 the full day left is reduced to
  // zero by the remainder.
  return std::chrono::hh_mm_ss(std::chrono::floor<std::chrono::minutes>((Day - timeOfDay) % Day));
}

std::vector<CommanderName> GauntletCommanders() {
  // Added as unsigned numbers, because a large seed plus the streak could overflow an int, which
  // is undefined; unsigned addition wraps round. Any change in the streak gives a new seed and so
  // a new draw.
  const auto seed =
      static_cast<unsigned>(Progress().GauntletSeed) + static_cast<unsigned>(Progress().GauntletCurrentStreak);
  Random random(static_cast<int>(seed));
  return PickRandom(CommanderNames | std::views::filter(IsCommanderUnlocked), GauntletSize, random);
}

bool IsBarredFromGauntlet(CommanderName commander) {
  // The gauntlet's commanders are drawn only when that challenge is chosen; elsewhere nobody is
  // barred.
  return Choice().IsChallenge(ChallengeName::Gauntlet) && std::ranges::count(GauntletCommanders(), commander) == 0;
}

bool IsCurrentSelectionAccessible() {
  if (!IsCommanderUnlocked(Choice().CurrentCommander)) return false;
  if (IsChallengeChosen()) return !IsChallengeLocked(GetIndexFromChallenge(Choice().CurrentChallenge));
  // A difficulty with a number below 1 is no chapter of this list, and is refused before its lock
  // is looked at.
  return CurrentDifficultyIndex() >= 0 && IsDifficultyUnlocked(Choice().CurrentDifficulty);
}

StartVerdict CheckStart() {
  const CommanderName commander = Choice().CurrentCommander;
  // A challenge has to pass both tests: open to preview here, and not locked in the check that
  // follows.
  if (IsChallengeChosen() && !CanPreviewChallenge(GetIndexFromChallenge(Choice().CurrentChallenge))) {
    return StartVerdict::Locked;
  }
  if (!IsCurrentSelectionAccessible()) return StartVerdict::Locked;
  if (IsBarredFromGauntlet(commander)) return StartVerdict::NotInGauntlet;
  // With too few commanders open the Overseer has no partner on a side; the start is refused with the error sound, as
  // for a stranger to the gauntlet, rather than sending him out short-handed.
  if (commander == CommanderName::Overseer && !OverseerPartners::Draw().IsPairChosen()) {
    return StartVerdict::LacksPartners;
  }
  return StartVerdict::Allowed;
}

StartVerdict StartRun() {
  const StartVerdict verdict = CheckStart();
  // A refused start leaves the saved run untouched.
  if (verdict == StartVerdict::Allowed) DataManager::ClearEncounterModels();
  return verdict;
}

std::vector<UniqueSlot> UniqueSlots(CommanderName commander) {
  using enum UniqueSlot::Status;
  std::vector<UniqueSlot> slots;
  // Locked artifacts use up a level as well, so each slot's level depends only on its place: the
  // third is always LevelOfFirstUnique + 2.
  int level = LevelOfFirstUnique;
  for (const ArtifactName artifact : GetCommanderUniques(commander)) {
    const auto earned = Progress().UnlockedArtifacts.contains(artifact) ? Claimed : Claimable;
    const auto state = IsArtifactUnlocked(artifact) ? earned : Locked;
    // UnlockAllMode shows every slot as claimed without adding anything to UnlockedArtifacts, so
    // the real states return when the mode is off.
    slots.push_back({artifact, Progress().UnlockAllMode ? Claimed : state, level++});
  }
  return slots;
}

void Claim(const UniqueSlot& slot) {
  // The slot itself is not changed and still says Claimable; call UniqueSlots again to see the new
  // state.
  if (slot.State == UniqueSlot::Status::Claimable) Progress().UnlockedArtifacts.insert(slot.Artifact);
}

}  // namespace Trovane::RunSelection
