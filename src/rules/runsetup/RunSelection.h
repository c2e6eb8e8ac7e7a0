#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "rules/core/ArtifactName.h"
#include "rules/core/RunChoice.h"
#include "rules/core/RunModName.h"

/// What may be chosen before a run, and started. A choice goes into `RunChoice::Current()` and the progress at once,
/// and reaches the disk with the next save.
namespace Trovane::RunSelection {

/// The bookkeeping of opening the screen. Whatever is locked of the remembered choice falls back to something open.
void Open();

/// The commander's place in the list; 0 for one that is not listed.
int IndexOf(CommanderName commander);
/// Any number names a place in the list. A locked commander may be looked at, but not started with.
void SetCommanderToIndex(int index);
/// Counted from 0, and wrapped. False, and nothing changes, if the chapter is locked.
bool SetDifficultyToIndex(int index);
/// False, and nothing changes, if the challenge is locked or is not the one at that place.
bool SetChallenge(ChallengeName challengeName, int index);
/// -1 while a challenge is chosen.
int CurrentDifficultyIndex();

/// A commander loses the badge that calls it new once it has been shown selected or beside one that is.
void MarkSeen(CommanderName commander);
/// The challenges are new from the moment that they open until one of them is chosen.
bool AreChallengesNew();
/// The die that picks a commander comes with the first chapter.
bool IsRandomCommanderOffered();
/// The place of another commander that is shown and unlocked, drawn from the shared generator. None if there is none.
std::optional<int> PickRandomCommander();

/// Every modifier of the chosen run, with those that a challenge borrows from the chapters spelt out.
std::vector<RunModName> ListedRunMods();
/// The modifiers that today adds to the chosen run: none unless it is a daily challenge.
std::vector<RunModName> DailyRunMods();
/// How long until the dailies change, in whole minutes. At midnight itself it reads zero.
std::chrono::hh_mm_ss<std::chrono::minutes> TimeUntilNewDailies(std::chrono::seconds timeOfDay);

/// The three who may run the gauntlet. They stay the same until the streak changes.
std::vector<CommanderName> GauntletCommanders();
bool IsBarredFromGauntlet(CommanderName commander);

bool IsCurrentSelectionAccessible();

enum class StartVerdict { Allowed, Locked, NotInGauntlet, LacksPartners };

StartVerdict CheckStart();
/// If the start is allowed, drops the saved run to make way for the new one.
StartVerdict StartRun();

/// One of a commander's own artifacts. It turns up in runs as soon as it is earned; claiming is only the unveiling.
struct UniqueSlot {
  enum class Status { Locked, Claimable, Claimed };

  ArtifactName Artifact = ArtifactName::None;
  Status State = Status::Locked;
  int Level = 0;
};

std::vector<UniqueSlot> UniqueSlots(CommanderName commander);
void Claim(const UniqueSlot& slot);

}  // namespace Trovane::RunSelection
