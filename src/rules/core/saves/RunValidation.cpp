/*
 * Checks that a decoded run agrees with itself, changing nothing in it and stopping at the first
 * rule that fails. ValidateRun starts with the identifiers gathered during reading, then goes
 * through the items, the board, the artifact slots, the frozen offers and the course of the run.
 * HasModelItem tells a registered item from an unknown one throughout, and ValidateSlots looks an
 * artifact up only after that test.
 */
#include "rules/core/saves/RunValidation.h"

#include <algorithm>
#include <cmath>

#include "base/Archive.h"
#include "rules/core/EncounterModel.h"

namespace Trovane {
namespace {

/// Far beyond any run, and low enough to calculate with.
constexpr int MaxActOrLevel = 1'000'000;
constexpr int DieFaces = 6;
/// Rules also speak of cells off the board and of steps between cells, but never of distant ones.
constexpr int MaxReach = 100;

constexpr auto Require = Archive::Require;

bool IsWithin(int number, int least, int most) { return number >= least && number <= most; }

/// The rules of a frozen offer name the offer itself, which is not registered.
bool IsOffered(const auto& offers, auto id) {
  // An empty slot fails the first half of the test, so its missing offer is never read.
  return std::ranges::any_of(offers, [id](const auto& offer) { return offer && offer->ID == id; });
}

// A default EntityID passes as naming no one; the artifact overload below makes no such exception.
bool IsKnown(const EncounterModel& run, EntityID id) {
  return id == EntityID{} || run.HasModelItem(id) || IsOffered(run.FrozenEntities, id);
}

bool IsKnown(const EncounterModel& run, ArtifactID id) {
  return run.HasModelItem(id) || IsOffered(run.FrozenArtifacts, id);
}

// The run goes unused, but taking it lets ValidateRun call all three overloads alike. A coordinate
// of -100 or 100 passes, one of 101 does not.
bool IsKnown(const EncounterModel& /*run*/, Coord coord) {
  return IsWithin(coord.x, -MaxReach, MaxReach) && IsWithin(coord.y, -MaxReach, MaxReach);
}

void ValidateBoard(const EncounterModel& run) {
  const GridModel& grid = run.GridModel;
  const auto isPlaced = [&](const auto& entry) {
    return run.HasModelItem(entry.first) && grid.IsCoordInGridRange(entry.second);
  };
  Require(std::ranges::all_of(grid.EntityCoordMap, isPlaced), "An invader is unknown or stands outside the board");
  Require(std::ranges::all_of(grid.DeadEntityCoordMap, isPlaced), "An invader is unknown or died outside the board");
  for (const EntityID id : grid.OffGridEntities) {
    Require(run.HasModelItem(id) && !grid.IsEntityOnGrid(id), "An invader set aside is unknown or still on the board");
  }
  for (const Coord coord : grid.BuiltCoords) Require(grid.IsCoordInGridRange(coord), "A tile lies outside the board");
  for (const Coord coord : grid.GetAllCoords()) Require(grid.HasTileStatusAtCoord(coord), "A cell has no status");
}

// The ValidateItem overloads look only at the item itself, so they serve the frozen offers too,
// which have no registration to check.
void ValidateItem(const EntityModel& entity) {
  Require(entity.EntityName() != EntityName::None, "An invader is of no kind");
}

void ValidateItem(const ArtifactModel& artifact) {
  Require(IsWithin(artifact.Level, 0, MaxActOrLevel), "An artifact's level is out of range");
  Require(std::isfinite(artifact.BaseValue) && std::isfinite(artifact.ValuePerLevel()), "An artifact has no value");
}

/// A number that the factory has yet to hand out would be given to a second item.
void ValidateItems(const auto& items, const auto& factory) {
  // This also keeps the subtraction below from overflowing. With a next number of 3 the items may
  // be numbered 0 to 2; with 0 no number passes, so the list must be empty.
  Require(factory.NextNumber() >= 0, "A factory's count is negative");
  for (const auto& item : items) {
    Require(IsWithin(item.ID.Number, 0, factory.NextNumber() - 1), "An item's number was never handed out");
    ValidateItem(item);
  }
}

void ValidateSlots(const EncounterModel& run) {
  const auto isNamed = [&](ArtifactID id, ArtifactName name) {
    // The left side is tested first, so GetArtifact runs only for a known id.
    return run.HasModelItem(id) && run.GetArtifact(id).ArtifactName == name;
  };
  for (const auto& [name, id] : run.ArtifactIDs) Require(isNamed(id, name), "An artifact is listed under another name");
  for (const ArtifactID id : run.NoneArtifacts) Require(isNamed(id, ArtifactName::None), "A slot has no placeholder");
  for (const ArtifactID id : run.Constellations) Require(run.HasModelItem(id), "A constellation is unknown");
  for (const ArtifactID id : run.ArtifactSlots) {
    Require(run.HasModelItem(id), "A slot holds an unknown artifact");
    const ArtifactName name = run.GetArtifact(id).ArtifactName;
    // This comes before the next check, which calls At with the same name. Together they tie a
    // named artifact to its own entry: of two held artifacts with one name, only the one whose id
    // is listed passes.
    Require(name == ArtifactName::None || run.ArtifactIDs.ContainsKey(name), "A held artifact is not listed");
    Require(name == ArtifactName::None || run.ArtifactIDs.At(name) == id, "Two artifacts go by one name");
  }
}

void ValidateFrozenOffers(const EncounterModel& run) {
  for (int slot = 0; slot < EncounterModel::DraftSlotCount; ++slot) {
    const auto& entity = run.FrozenEntities[slot];
    const auto& artifact = run.FrozenArtifacts[slot];
    // A card drafted as an invader must have one, but an offer left beside another type of card is
    // let through, and is still checked below.
    Require(entity || run.FrozenDrafts[slot] != DraftType::Entity, "A frozen card has lost its invader");
    Require(artifact || run.FrozenDrafts[slot] != DraftType::Artifact, "A frozen card has lost its artifact");
    if (entity) ValidateItem(*entity);
    if (artifact) ValidateItem(*artifact);
  }
}

void ValidateCourse(const EncounterModel& run) {
  // The act counts from 1, while the round may also be 0.
  Require(IsWithin(run.GetIntValue(EncounterValue::ActNumber), 1, MaxActOrLevel), "The act is out of range");
  Require(IsWithin(run.GetIntValue(EncounterValue::RoundNumber), 0, EncounterModel::RoundsPerAct),
          "The round is out of range");
  Require(!run.PilotOrder.empty(), "The run has no pilots");
  // Besides the faces 1 to 6, a die at 0 is accepted.
  Require(IsWithin(run.PilotDiceNumber, 0, DieFaces), "The pilot's die shows no face");
  Require(IsWithin(run.TippyArea, TippyAreas::None, TippyAreas::Count - 1), "Tippy's area does not exist");
  for (const int position : {run.XennLunaPosition, run.XennSolPosition}) {
    Require(IsWithin(position, 0, EncounterModel::ArtifactSlotCount), "Xenn holds a slot that does not exist");
  }
  for (const auto* faces : {&run.PhantomDices, &run.NextTurnPhantomDices}) {
    // A phantom die takes its face from a column or a slot, which may be none.
    for (const int face : *faces) Require(IsWithin(face, -MaxReach, MaxReach), "A phantom die shows no face");
  }
}

}  // namespace

void ValidateRun(const EncounterModel& run, std::span<const ID> mentioned) {
  for (const ID& id : mentioned) {
    // The type held by the variant picks the IsKnown overload, so entities, artifacts and cells
    // each meet their own rule.
    Require(std::visit([&](auto key) { return IsKnown(run, key); }, id), "An identifier names nothing in the run");
  }
  ValidateItems(run.Entities, run.EntityFactory);
  ValidateItems(run.Artifacts, run.ArtifactFactory);
  ValidateBoard(run);
  ValidateSlots(run);
  ValidateFrozenOffers(run);
  ValidateCourse(run);
}

}  // namespace Trovane
