/*
 * Builds the compendium's card lists and its statistics from the game's content and the player's
 * progress. Each list is fetched whole and sorted, and cards with tall tooltips are then moved by
 * hand. Locked cards become null instead of being dropped, so a page keeps its number of cards.
 * The order matters: sorting and moving read the models, so nulls may be put in only afterwards.
 * Nothing is cached, so each call reflects the progress at that moment.
 */
#include "rules/shell/Compendium.h"

#include <array>
#include <cctype>
#include <ranges>
#include <string>
#include <tuple>
#include <utility>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DataManager.h"
#include "rules/core/EntityModel.h"

namespace Trovane::Compendium {
namespace {

using ContentGetter::ArtifactList;
using ContentGetter::EntityList;

constexpr int PowersPerPage = 24;

// These have tall tooltips, for which there is more room further down the page.
constexpr std::array BottomSortArtifacts{
    ArtifactName::AsteroidBelt, ArtifactName::Egg,           ArtifactName::LeakyFaucet,
    ArtifactName::Pomegranate,  ArtifactName::TitanMigo,     ArtifactName::SupplyDrop,
    ArtifactName::Wormfection,  ArtifactName::DeusExMachina, ArtifactName::Apiary};
/// How many places such a card moves down its list, and how many up instead where that would take it past the end.
struct BottomSortMove {
  int Down;
  int UpNearTheEnd;
};
// In a list of 24, a card at place 10 goes to 19. One at 16 would land on 25, beyond the 23 cards
// left once it is taken out, so it goes up to 8 instead.
constexpr BottomSortMove PowerMove{9, -8};
// In a short list the move up can pass the start, where MoveItemBy stops it: of ten cards, the one
// at 3 would go to -9 and lands on 0.
constexpr BottomSortMove ColumnArtifactMove{12, -12};
constexpr std::array BottomSortUnits{EntityName::Blob, EntityName::WarpedBlob, EntityName::WarpedSponge,
                                     EntityName::WarpedWeaver};

// Lower case keeps capitals from sorting ahead of small letters. The letter is taken as unsigned
// because tolower is undefined for negative values other than EOF.
std::string AlphabeticalKey(const ArtifactModel* artifact) {
  std::string key(NameOf(artifact->ArtifactName));
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return key;
}

bool IsUnlocked(const ArtifactModel* artifact) {
  return DataManager::LoggerDataSO().UnlockAllMode || ContentGetter::IsArtifactUnlocked(artifact->ArtifactName);
}

bool HasCommander(const auto* item) { return item->CommanderUnique != CommanderName::None; }

// A power that belongs to no commander is shown even while it is locked.
bool IsPowerShown(const ArtifactModel* power) { return IsUnlocked(power) || !HasCommander(power); }

// An invader has no lock of its own: one tied to a commander is shown once that commander is
// unlocked.
bool IsInvaderShown(const EntityModel* invader) {
  return DataManager::LoggerDataSO().UnlockAllMode || !HasCommander(invader) ||
         ContentGetter::IsCommanderUnlocked(invader->CommanderUnique);
}

// The moves run one after another on the same list, so a later one can shift a card placed
// earlier, and the order of BottomSortArtifacts affects the result. Names that are not in this
// list are skipped.
void MoveBottomSorted(ArtifactList& artifacts, BottomSortMove move) {
  for (const ArtifactName name : BottomSortArtifacts) {
    const auto found = std::ranges::find(artifacts, name, &ArtifactModel::ArtifactName);
    if (found != artifacts.end()) MoveItemBy(artifacts, found - artifacts.begin(), move.Down, move.UpNearTheEnd);
  }
}

/// The locked cards close the page.
template <class List>
List WithLockedLast(List cards, auto isShown) {
  // The partition returns the tail of cards that are not shown, and just that tail is overwritten
  // with null. The shown ones keep their order.
  std::ranges::fill(std::ranges::stable_partition(cards, isShown), nullptr);
  return cards;
}

Tally TallyOf(auto&& items, auto counts) {
  return {static_cast<int>(std::ranges::count_if(items, counts)), static_cast<int>(std::ranges::distance(items))};
}

void Append(auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace

Statistics GatherStatistics() {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  ArtifactList artifacts = ContentGetter::GetAllArtifactsOfType(ArtifactType::Column);
  Append(artifacts, ContentGetter::GetAllArtifactsOfType(ArtifactType::Power));
  EntityList invaders;
  for (const Rarity rarity : {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary, Rarity::Warped})
    Append(invaders, ContentGetter::GetAllEntitiesOfRarity(rarity));

  // The upper end of iota is left out, hence the + 1 to include the last chapter.
  const Tally chapters = TallyOf(std::views::iota(1, ContentGetter::ChapterCount + 1), IsChapterCompleted);
  const Tally challenges = TallyOf(std::views::iota(0, ContentGetter::ChallengeCount), [&](int index) {
    return progress.CompletedChallenges.contains(ContentGetter::GetChallengeFromIndex(index));
  });
  Tally commanders = TallyOf(ContentGetter::CommanderNames, [&](CommanderName commander) {
    return std::ranges::count(progress.VictoryCommanders, commander) > 0;
  });
  // Commanders that cannot be had are taken off the total, so that they do not put a full tally
  // out of reach.
  commanders.Total -= static_cast<int>(ContentGetter::UnavailableCommander.size());

  const auto wonWithArtifact = [&](auto* artifact) {
    return progress.VictoryArtifacts.contains(artifact->ArtifactName);
  };
  const auto wonWithInvader = [&](auto* invader) { return progress.VictoryUnits.contains(invader->EntityName()); };
  return {.ArtifactsUnlocked = TallyOf(artifacts, IsUnlocked),
          .ArtifactsWonWith = TallyOf(artifacts, wonWithArtifact),
          .UnitsWonWith = TallyOf(invaders, wonWithInvader),
          .ChallengesCompleted = {chapters.Count + challenges.Count, chapters.Total + challenges.Total},
          .CommandersWon = commanders,
          .Percent = ContentGetter::GetCompletionPercent()};
}

// The highest unlocked chapter is not yet won: at a value of 3, chapters 1 and 2 are completed.
// Winning the last one has to raise the value past ChapterCount.
bool IsChapterCompleted(int chapter) { return chapter < DataManager::LoggerDataSO().CurrentMaxUnlockedDifficulty; }

ArtifactList PowerCards(int page) {
  ArtifactList powers = ContentGetter::GetAllArtifactsOfType(ArtifactType::Power);
  std::ranges::stable_sort(powers, {}, [](const ArtifactModel* power) {
    // False sorts before true: shown powers come before locked ones, then those without a
    // commander before those with one, then by name.
    return std::tuple(!IsPowerShown(power), HasCommander(power), AlphabeticalKey(power));
  });
  // Done on the whole list before it is cut into pages, so a card may move to another page. It may
  // also cross between shown and locked cards, so nulls are decided card by card below.
  MoveBottomSorted(powers, PowerMove);

  ArtifactList cards;
  for (int placed = 0; const ArtifactModel* power : powers) {
    // The income tokens carry their family, and theirs are the only names that hold the word Income.
    if (ContentGetter::FamilyOf(power->ArtifactName) == ArtifactFamily::Income) continue;
    // Only cards that pass the Income test are counted, so skipped ones leave no gap. Card 23
    // falls on page 0 and card 24 on page 1; card 80 would give page 3 and is held to page 2, the
    // last.
    if (std::min(placed++ / PowersPerPage, PowerPageCount - 1) == page)
      cards.push_back(IsPowerShown(power) ? power : nullptr);
  }
  return cards;
}

ArtifactList ColumnArtifactCards(Rarity rarity) {
  ArtifactList artifacts = ContentGetter::GetAllColumnArtifactsOfRarity(rarity);
  std::ranges::stable_sort(artifacts, {}, [](const ArtifactModel* artifact) {
    // Artifacts tied to a constellation come last; within each group the order is by commander, in
    // the order of the enum's values, then by name.
    return std::tuple(artifact->ConstellationUnique != ArtifactName::None, artifact->CommanderUnique,
                      AlphabeticalKey(artifact));
  });
  MoveBottomSorted(artifacts, ColumnArtifactMove);
  // Locked cards are sent to the end only after the moves, so a moved card's distance counts
  // locked neighbours too.
  return WithLockedLast(std::move(artifacts), IsUnlocked);
}

EntityList InvaderCards(std::span<const Rarity> rarities) {
  EntityList cards;
  for (const Rarity rarity : rarities) {
    EntityList invaders = ContentGetter::GetAllEntitiesOfRarity(rarity);
    // Within a rarity, invaders without a commander come first, and otherwise the fetched order
    // stays.
    std::ranges::stable_partition(invaders, [](const EntityModel* invader) { return !HasCommander(invader); });
    // Each pass sends one unit to the very end, so those present close their rarity in the order
    // of BottomSortUnits, even after the commanders' own invaders.
    for (const EntityName name : BottomSortUnits)
      std::ranges::stable_partition(invaders,
                                    [&](const EntityModel* invader) { return invader->EntityName() != name; });
    Append(cards, invaders);
  }
  // Applied once to the joined list: locked invaders of every rarity gather at the end, not behind
  // their own rarity.
  return WithLockedLast(std::move(cards), IsInvaderShown);
}

ArtifactList Constellations() {
  ArtifactList constellations = ContentGetter::GetAllArtifactsOfType(ArtifactType::Constellation);
  std::ranges::stable_sort(constellations, {}, [](const ArtifactModel* constellation) {
    // Constellations without a nested entity come first, by name. None is replaced by null here,
    // locked or not.
    return std::pair(constellation->NestedEntity != EntityName::None, AlphabeticalKey(constellation));
  });
  return constellations;
}

}  // namespace Trovane::Compendium
