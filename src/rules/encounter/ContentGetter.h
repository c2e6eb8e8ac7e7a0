#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/InlineList.h"
#include "rules/core/ArtifactFamily.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/ArtifactType.h"
#include "rules/core/ChallengeName.h"
#include "rules/core/CommanderName.h"
#include "rules/core/DifficultyName.h"
#include "rules/core/EntityName.h"
#include "rules/core/Rarity.h"
#include "rules/core/RunModName.h"

namespace Trovane {

struct ArtifactModel;
class EncounterModel;
struct EntityModel;
class Random;
struct RunChoice;

/// What exists in the game, what the player has unlocked, and what may turn up in a run. It holds no state of its own.
namespace ContentGetter {

// The catalogue. Its models are built once, last for ever and belong to no run. Lists follow the order of the names'
// numbers, on which every seeded pick relies.

using ArtifactList = std::vector<const ArtifactModel*>;
using EntityList = std::vector<const EntityModel*>;

const ArtifactModel& GetCatalogueModel(ArtifactName name);
const EntityModel& GetCatalogueModel(EntityName name);
/// The family that the name's definition declares (a lock, an income token), `None` for any other name.
ArtifactFamily FamilyOf(ArtifactName name);
/// Whether a constellation of `family` takes in `invader`: the invader itself, its warped twin, and the invaders that
/// declare it their `Kin`.
bool IsKinOf(EntityName invader, EntityName family);

/// Without the locks, the income tokens and the few artifacts that only a run's set-up places. These lists, like the
/// models, last for ever.
const ArtifactList& GetAllArtifactsOfType(ArtifactType type);
const ArtifactList& GetAllColumnArtifactsOfRarity(Rarity rarity);
/// By printed rarity.
EntityList GetAllEntitiesOfRarity(Rarity rarity);
/// The invaders that may appear in this run and count as that rarity in it.
EntityList GetAllGettableEntitiesOfRarity(Rarity rarity, const EncounterModel& model);
/// The cards of the final boss's draft, in order.
std::span<const ArtifactName> GetStarCards();

/// Constellations change an invader's rarity, and with Commonwealth a common one also counts as uncommon.
bool CheckEntityRarity(const EntityModel& entity, Rarity rarity, const EncounterModel& model);
bool IsEntityGettableInCurrentRun(EntityName name);
bool IsArtifactGettableInCurrentRun(ArtifactName name, const EncounterModel& model);
/// The same for a model of the catalogue, which it need not look up again.
bool IsArtifactGettableInCurrentRun(const ArtifactModel& artifact, const EncounterModel& model);
/// `IsArtifactGettableInCurrentRun` for the many artifacts that a deal weighs: what the run's modifiers ban, who the
/// commanders are and whether all is unlocked are read once, and must not change while it is in use. Which artifacts
/// the run holds is read at each question.
class GettableArtifacts {
 public:
  using BanTest = bool (*)(const ArtifactModel& artifact);

  explicit GettableArtifacts(const EncounterModel& model);
  bool Contains(const ArtifactModel& artifact) const;

 private:
  /// Eight modifiers ban artifacts, each in its own way.
  static constexpr std::size_t BanningModCount = 8;

  const EncounterModel& _model;
  const RunChoice& _choice;
  bool _isAllUnlocked;
  InlineList<BanTest, BanningModCount> _bans;  // Each once.
};
/// Whether one of the run's modifiers bans the artifact.
bool IsArtifactChallengeLocked(ArtifactName name, const EncounterModel& model);
/// The extra experience that the draft's experience cards give.
int GetAdditionalXP(const EncounterModel& model);

// Odds and draws.

/// The current commander's own content is picked twice as often.
float EntityWeight(const EntityModel* entity);
float ArtifactWeight(const ArtifactModel* artifact);

/// From 0 to 1, at the run's shop rarity. The four chances need not add up: a roll gives `Common` whatever is left.
float GetChanceForRarity(Rarity rarity, const EncounterModel& model);
/// The chance that a roll gives, in whole percents: `Common` has what the better three leave, and the four draft
/// rarities add up to 100. This is what the shop shows.
int GetRolledPercentForRarity(Rarity rarity, const EncounterModel& model);
Rarity GetRandomRarity(EncounterModel& model);
/// Whether one roll is at least `rarity`. Every roll passes a rarity that is not one of the draft's four.
bool GetRandomRarityIsGreaterThan(EncounterModel& model, Rarity rarity);
/// The invader of a draft card. Where the rolled rarity has none, a common one is drawn.
EntityName GetRandomShopEntity(EncounterModel& model);
/// By printed rarity; nothing when the commander can get no such invader.
std::optional<EntityName> GetRandomEntityOfRarity(Random& random, Rarity rarity);
/// Any artifact but a starter that the run has never had; nothing when there is none.
std::optional<ArtifactName> GetRandomArtifact(EncounterModel& model);

// Colours.

/// Red, green, blue and alpha, each from 0 to 1.
using Rgba = std::array<float, 4>;

/// From six hexadecimal digits, or eight with the alpha. Throws `std::invalid_argument` on anything else.
Rgba FromHex(std::string_view hex);
Rgba GetRarityTextColor(Rarity rarity);
/// As "#1ACB68".
std::string GetRarityHex(Rarity rarity);

// Commanders.

inline constexpr int MaxCommanderLevel = 7;
inline constexpr std::array CommanderNames{
    CommanderName::Mothership, CommanderName::Megablob,    CommanderName::Kraken,  CommanderName::Shambler,
    CommanderName::Nessie,     CommanderName::Grandmaster, CommanderName::Eclipse, CommanderName::Hive,
    CommanderName::Hemophage,  CommanderName::Overseer,    CommanderName::Phantom, CommanderName::Nephele,
    CommanderName::Warlock,    CommanderName::Belladonna,  CommanderName::Loomo};
/// These can never be picked.
inline constexpr std::array UnavailableCommander{CommanderName::Nephele, CommanderName::Warlock,
                                                 CommanderName::Belladonna, CommanderName::Loomo};

bool IsCommanderAvailable(CommanderName commander);
bool IsCommanderVisible(CommanderName commander);
bool IsCommanderUnlocked(CommanderName commander);
bool IsCommanderNew(CommanderName commander);
void CheckCommanderUnlocks();
/// The count towards a locked commander's condition, for those whose condition is a count.
std::string GetCommanderUnlockReplacementText(CommanderName commander);

/// From 1 to `MaxCommanderLevel`.
int GetCommanderLevel(CommanderName commander);
/// The largest int for a level that does not exist.
int GetPilotDefeatReqForLevel(int level);
/// The commander level that unlocks a commander's first unique card; each further one takes a level more.
inline constexpr int LevelOfFirstUnique = 2;
/// In the order of their unlocking, the first at `LevelOfFirstUnique`.
std::vector<ArtifactName> GetCommanderUniques(CommanderName commander);
/// The artifact that the commander starts with.
ArtifactName GetCommanderArtifact(CommanderName commander);
bool IsArtifactUnlocked(ArtifactName name);

// Chapters and challenges.

inline constexpr int ChapterCount = 6;
inline constexpr int ChallengeCount = 15;

/// The chapter's number; 0 for what is no chapter.
int GetNumberFromDifficulty(DifficultyName difficulty);
/// 0 is the tutorial.
DifficultyName GetDifficultyFromNumber(int number);
/// The modifier that this chapter adds to those of the chapters below it.
RunModName GetNewModForDifficulty(DifficultyName difficulty);
bool IsDifficultyUnlocked(DifficultyName difficulty);
bool IsDifficultyUnlocked(int diffNumber);
DifficultyName GetMaxUnlockedDifficulty();
/// How many different commanders must win the chapter to complete its mission.
int GetMissionCommanderRequirements(DifficultyName difficulty);

/// By its place in the challenge menu; `None` outside it.
ChallengeName GetChallengeFromIndex(int index);
/// -1 for `None`.
int GetIndexFromChallenge(ChallengeName challenge);
/// The places of the challenges that must all be won first.
std::span<const int> GetChallengePrerequisites(int index);
bool IsChallengeLocked(int index);
inline bool CanPreviewChallenge(int index) { return !IsChallengeLocked(index); }
RunModName GetModForChallenge(ChallengeName challenge);
std::vector<RunModName> GetChallengeBaseRunMods(ChallengeName challenge);
/// Three twists, or two and a ban.
std::vector<RunModName> GetRandomDailyRunMods(Random& random);
/// Three out of two other challenges' modifiers and two twists or bans.
std::vector<RunModName> GetRandomDailyMultiverseRunMods(Random& random);

bool IsConstellationsUnlocked();
bool IsConstellationLocked(int constellationIndex);

struct CompletionPercent {
  /// How much of the game has been won, or won with.
  int Completion = 0;
  /// How much of what starts out locked has been opened.
  int Unlocks = 0;
};

/// Checks the commander unlocks first.
CompletionPercent GetCompletionPercent();

}  // namespace ContentGetter
}  // namespace Trovane
