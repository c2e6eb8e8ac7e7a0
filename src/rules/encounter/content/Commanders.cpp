/*
 * Works out which commanders the player may use, what level each has reached and which artifacts
 * that level opens. Nothing is cached: each answer is read from the progress record or from the
 * fixed tables here. Defeated pilots give a level through `PilotsForLevel`, and
 * `IsArtifactUnlocked` sets that level against an artifact's place in its commander's list of
 * uniques.
 */
#include <algorithm>
#include <limits>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

// Indexed by level, and holding the total of defeated pilots rather than the step from the level
// before. The totals must not fall, since `GetCommanderLevel` stops at the first one that is not
// met.
constexpr std::array<int, MaxCommanderLevel + 1> PilotsForLevel{0, 0, 2, 4, 6, 8, 12, 16};

const LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }

/// `None` for the three commanders that the tutorial opens.
AchievementName UnlockAchievement(CommanderName commander) {
  using enum AchievementName;
  switch (commander) {
    case CommanderName::Shambler: return ShamblerUnlocked;
    case CommanderName::Nessie: return NessieUnlocked;
    case CommanderName::Grandmaster: return GrandmasterUnlocked;
    case CommanderName::Eclipse: return EclipseUnlocked;
    case CommanderName::Hive: return HiveUnlocked;
    case CommanderName::Hemophage: return HemophageUnlocked;
    case CommanderName::Overseer: return OverseerUnlocked;
    case CommanderName::Phantom: return PhantomUnlocked;
    // A commander without a case is judged by difficulty progress in `IsCommanderUnlocked`, so a
    // new one that has an achievement needs a case here.
    default: return None;
  }
}

}  // namespace

bool IsCommanderAvailable(CommanderName commander) {
  return std::ranges::count(CommanderNames, commander) > 0 && std::ranges::count(UnavailableCommander, commander) == 0;
}

bool IsCommanderVisible(CommanderName commander) { return Progress().IsCommanderVisible(commander); }

bool IsCommanderUnlocked(CommanderName commander) {
  // Comes before `UnlockAllMode`, so that mode cannot open a commander listed as unavailable.
  if (!IsCommanderAvailable(commander)) return false;
  if (Progress().UnlockAllMode) return true;
  const AchievementName achievement = UnlockAchievement(commander);
  // Without an achievement to earn, a commander opens once the highest unlocked difficulty is
  // above 0.
  return achievement == AchievementName::None ? Progress().CurrentMaxUnlockedDifficulty > 0
                                              : Progress().AchievementsEarned.contains(achievement);
}

bool IsCommanderNew(CommanderName commander) { return !Progress().SeenCommanders.contains(commander); }

// Goes to `DataManager` directly because `Progress` hands out a const record, which allows no call
// that changes it.
void CheckCommanderUnlocks() { DataManager::LoggerDataSO().CheckCommanderUnlocks(); }

// Only these two commanders have a running count to show; the others get an empty text.
std::string GetCommanderUnlockReplacementText(CommanderName commander) {
  if (commander == CommanderName::Hemophage) return std::to_string(Progress().CursedCount);
  if (commander == CommanderName::Nessie) return std::to_string(Progress().UnitsSacrificed);
  return {};
}

int GetCommanderLevel(CommanderName commander) {
  // A commander that the record does not hold yet has defeated no pilot: it stands at level 1 rather than failing.
  const int pilots = Progress().GetPilotsDefeated(commander);
  // Climbs one level at a time while the next total is met: 5 pilots meet the 2 and the 4 but not
  // the 6, which gives level 3.
  int level = 1;
  while (level < MaxCommanderLevel && GetPilotDefeatReqForLevel(level + 1) <= pilots) ++level;
  return level;
}

int GetPilotDefeatReqForLevel(int level) {
  // A level outside the table asks for the largest int, a total that no ordinary count of pilots
  // reaches.
  return level >= 0 && level <= MaxCommanderLevel ? PilotsForLevel[level] : std::numeric_limits<int>::max();
}

// The order is the order of unlocking: each place further along needs one more level in
// `IsArtifactUnlocked`, so reordering a list changes what players have open. A commander without a
// case has no uniques.
std::vector<ArtifactName> GetCommanderUniques(CommanderName commander) {
  using enum ArtifactName;
  switch (commander) {
    case CommanderName::Mothership: return {Monocle, SkyArbiter, Torpedo, RocketShip, Bunker, WingsOfFury};
    case CommanderName::Megablob: return {BlobCutter, SlushoMax, AcidTown, SpikyGel, Oozone, Mycelium};
    case CommanderName::Kraken: return {HydraHead, BoneEater, RibCannon, Cavities, DreadKnot, LoneDragon};
    case CommanderName::Shambler: return {SuperNova, GammaRay, Moonflower, Sunblock, Cyclotron, MassRelay};
    case CommanderName::Nessie: return {Wormfection, Bogland, Parasite, RatPoison, BigApple, Whalefall};
    case CommanderName::Grandmaster: return {Usurper, Tableflipper, StoneChisel, Fortress, EnPassant, BlitzArmor};
    case CommanderName::Eclipse: return {BrokenLens, DarkMedal, GoldenHalo, GalacticWeb, DarkTower, RedSpice};
    case CommanderName::Hive: return {RoyalJelly, Apiary, FlowerPot, HotBuzz, FlyingStinger, SugarCube};
    case CommanderName::Hemophage: return {MarkOfTheBeast, TwoWolves, LizardTail, BloodClot, MeatStick, RageVirus};
    case CommanderName::Phantom: return {HarvestMoon, JackOLantern, Necrophone, Gravestones, HolySoda, ElixirOfSouls};
    default: return {};
  }
}

// Spelled out case by case because the two enumerations do not always share a name: Shambler's
// artifact is `Shamby`, and Phantom's serves five commanders.
ArtifactName GetCommanderArtifact(CommanderName commander) {
  using enum CommanderName;
  switch (commander) {
    case Prospect: return ArtifactName::Prospect;
    case Mothership: return ArtifactName::Mothership;
    case Megablob: return ArtifactName::MegaBlob;
    case Kraken: return ArtifactName::Kraken;
    case Shambler: return ArtifactName::Shamby;
    case Nessie: return ArtifactName::Nessie;
    case Grandmaster: return ArtifactName::Grandmaster;
    case Eclipse: return ArtifactName::Eclipse;
    case Hive: return ArtifactName::Hive;
    case Hemophage: return ArtifactName::Hemophage;
    case Overseer: return ArtifactName::Overseer;
    case Phantom:
    case Nephele:
    case Warlock:
    case Belladonna:
    case Loomo: return ArtifactName::Phantom;
    default: return ArtifactName::None;
  }
}

bool IsArtifactUnlocked(ArtifactName name) {
  // Throws `std::invalid_argument` for a name that the catalogue lacks; `None` gets the
  // placeholder model instead.
  const ArtifactModel& artifact = GetCatalogueModel(name);
  const CommanderName commander = artifact.CommanderUnique;
  if (commander == CommanderName::None) {
    // An artifact tied to no commander is open from the start, unless it belongs to a
    // constellation; then it waits for the constellations to be revealed.
    return artifact.ConstellationUnique == ArtifactName::None || Progress().IsConstellationRevealed;
  }
  const std::vector<ArtifactName> uniques = GetCommanderUniques(commander);
  const auto place = std::ranges::find(uniques, name);
  // For Mothership, `Monocle` at place 0 needs `LevelOfFirstUnique` and `Torpedo` at place 2 needs
  // two levels more. An artifact that names a commander but is not in the list has no level to
  // wait for and counts as unlocked. `UnlockAllMode` plays no part here;
  // `GettableArtifacts::Contains` tests it before calling.
  return place == uniques.end() || GetCommanderLevel(commander) >= LevelOfFirstUnique + (place - uniques.begin());
}

}  // namespace Trovane::ContentGetter
