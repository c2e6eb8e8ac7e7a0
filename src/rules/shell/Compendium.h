#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "rules/encounter/ContentGetter.h"

/// What the compendium lists, and in which order. In a list of cards, null stands for one that is still locked.
namespace Trovane::Compendium {

inline constexpr int PowerPageCount = 3;

struct Tally {
  int Count = 0;
  int Total = 0;

  friend bool operator==(const Tally&, const Tally&) = default;
};

struct Statistics {
  Tally ArtifactsUnlocked;
  Tally ArtifactsWonWith;
  Tally UnitsWonWith;
  /// Chapters and challenges together.
  Tally ChallengesCompleted;
  Tally CommandersWon;
  ContentGetter::CompletionPercent Percent;
};

/// Checks the commander unlocks on the way.
Statistics GatherStatistics();
/// By its number, from 1.
bool IsChapterCompleted(int chapter);

/// From page 0. The last page takes all that the others have no room for.
ContentGetter::ArtifactList PowerCards(int page);
ContentGetter::ArtifactList ColumnArtifactCards(Rarity rarity);
ContentGetter::EntityList InvaderCards(std::span<const Rarity> rarities);
/// Those that bring artifacts come before those that alter an invader.
ContentGetter::ArtifactList Constellations();

/// Moves an item by `offset`, or by `fallbackOffset` where that would take it off the end.
template <class T>
void MoveItemBy(std::vector<T>& list, std::ptrdiff_t index, int offset, int fallbackOffset) {
  const T item = *(list.begin() + index);
  list.erase(list.begin() + index);
  const std::ptrdiff_t target = index + (index + offset > std::ssize(list) ? fallbackOffset : offset);
  list.insert(list.begin() + std::clamp<std::ptrdiff_t>(target, 0, std::ssize(list)), item);
}

}  // namespace Trovane::Compendium
