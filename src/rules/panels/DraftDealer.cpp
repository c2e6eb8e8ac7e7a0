#include "rules/panels/DraftDealer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/InlineList.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane {
namespace {

using enum DraftType;

constexpr int RowSize = EncounterModel::DraftSlotCount;
/// The spells, three artifacts, three invaders and a clone: no deal gathers more.
constexpr std::size_t MostCandidates = 16;
constexpr std::size_t MostArtifacts = 3;
using Kinds = std::array<DraftType, RowSize>;
constexpr std::array UtilitySpells{Swap, GainReroll, GainBudge, Sacrifice};

constexpr float EarlyWarpedChance = 0.01F;
constexpr float LateWarpedChance = 0.015F;
constexpr float BaseAstralChance = 0.015F;
constexpr float ChancePerSkip = 0.15F;
constexpr float AstralChancePerOrchid = 0.2F;
constexpr float Certain = 100;

bool Contains(const auto& list, auto item) { return std::ranges::find(list, item) != list.end(); }

bool IsUnitOrArtifact(DraftType type) { return type == Artifact || type == Entity; }

float WarpedChance(const EncounterModel& model, int skips) {
  const DifficultyName difficulty = model.Choice.CurrentDifficulty;
  const bool isLate = difficulty == DifficultyName::Challenge || ContentGetter::GetNumberFromDifficulty(difficulty) > 2;
  float chance = (isLate ? LateWarpedChance : EarlyWarpedChance) + ChancePerSkip * static_cast<float>(skips);
  if (model.HasRunMod(RunModName::WarpedOnlyMod)) chance = Certain;
  if (model.HasArtifact(ArtifactName::WickedMirror)) {
    chance += model.GetArtifact(ArtifactName::WickedMirror).GetCurrentValue(model) / 100;
  }
  return chance;
}

float AstralChance(const EncounterModel& model, int skips) {
  if (model.HasRunMod(RunModName::AstralOnlyMod)) return Certain;
  float chance = BaseAstralChance + ChancePerSkip * static_cast<float>(skips);
  // Each orchid adds the same, so the order of the walk does not matter.
  for (const auto& [invader, cell] : model.GridModel.EntityCoordMap) {
    if (invader.EntityName == EntityName::WarpedOrchid) chance += AstralChancePerOrchid;
  }
  return chance;
}

/// The lists of artifacts that a deal gathers, kept from one deal to the next so that their room is made once.
struct DealLists {
  /// By the number of the rarity. Only those that `IsKnown` marks hold this deal's.
  std::array<ContentGetter::ArtifactList, MemberCount<Rarity>> Offerable;
  std::array<bool, MemberCount<Rarity>> IsKnown{};
  std::vector<bool> Taken;
  ContentGetter::ArtifactList Pool;
};

/// Gathers the candidates for a row, and narrows them down to five. The order of its draws is part of what a seed
/// means.
class Dealer {
 public:
  Dealer(EncounterModel& model, const HeldCards& held)
      : _model(model), _held(held), _gettable(model), _lists(KeptLists()) {
    _lists.IsKnown.fill(false);
  }

  Kinds ChooseKinds() {
    AddSpells();
    const int attempts = _held.UnitsAndArtifacts >= 4 ? 1 : _candidates.size() > 3 ? 3 : 2;
    for (int i = 0; i < attempts; ++i) AddArtifact();
    AddInvaders(attempts);
    while (_candidates.size() < RowSize) _candidates.push_back(PickUtilitySpell(_candidates));

    Kinds row = DealFive();
    OfferRerollIfOutOfTokens(row);
    KeepSpellInLastSlot(row);
    return row;
  }

  /// One for each artifact card among the candidates.
  std::span<const ArtifactName> Artifacts() const { return _artifacts; }

 private:
  /// A thread deals one row at a time, so each thread's deals can share one set of lists.
  static DealLists& KeptLists() {
    thread_local DealLists lists;
    return lists;
  }

  bool IsSkipped(DraftType type) const { return Contains(_held.SkippedTypes, type); }

  void AddUnlessSkipped(DraftType type) {
    if (!IsSkipped(type)) _candidates.push_back(type);
  }

  void AddSpells() {
    const GridModel& grid = _model.GridModel;
    const auto buildable =
        std::ranges::count_if(grid.AllCells(), [&](Coord cell) { return grid.IsBuildableCoord(cell, _model); });
    if (buildable > 0) AddUnlessSkipped(BuildTile);
    if (buildable > 1) AddUnlessSkipped(BuildTile);

    const bool hasUnshielded = std::ranges::any_of(
        grid.EntityCoordMap, [&](const auto& placement) { return !_model.GetEntity(placement.first).IsShielded; });
    if (hasUnshielded && ContentGetter::GetRandomRarityIsGreaterThan(_model, Rarity::Uncommon)) {
      AddUnlessSkipped(ShieldInvader);
    }

    const bool hasColumnSlot = std::ranges::any_of(_model.ArtifactSlots, [&](ArtifactID id) {
      return _model.GetArtifact(id).ArtifactType == ArtifactType::Column;
    });
    if (hasColumnSlot) AddUnlessSkipped(GiveArtifactXP);
    AddUnlessSkipped(Swap);
    AddUnlessSkipped(Sacrifice);

    if (_model.GetIntValue(EncounterValue::BudgeToken) == 0) {
      _candidates.push_back(GainBudge);
    } else {
      AddUnlessSkipped(PickRandom(std::array{GainReroll, GainBudge}, _model.Random));
    }
    if (_model.HasArtifact(ArtifactName::Silverheart)) _candidates.push_back(ShieldInvader);
  }

  void AddArtifact() {
    const ContentGetter::ArtifactList& offerable = Offerable(ContentGetter::GetRandomRarity(_model));
    ContentGetter::ArtifactList& pool = _lists.Pool;
    pool.clear();
    std::ranges::copy_if(offerable, std::back_inserter(pool),
                         [&](const ArtifactModel* artifact) { return !Contains(_artifacts, artifact->ArtifactName); });
    if (pool.empty()) return;
    _candidates.push_back(Artifact);
    _artifacts.push_back(PickRandomWeighted(pool, ContentGetter::ArtifactWeight, _model.Random)->ArtifactName);
  }

  /// The column artifacts of that rarity that the run may get and neither holds nor keeps frozen. Choosing the row
  /// changes none of that, so each rarity's are gathered once.
  const ContentGetter::ArtifactList& Offerable(Rarity rarity) {
    const auto number = static_cast<std::size_t>(rarity);
    ContentGetter::ArtifactList& offerable = _lists.Offerable.at(number);
    if (_lists.IsKnown.at(number)) return offerable;

    if (!_isTakenMarked) MarkTaken();
    const std::vector<bool>& taken = _lists.Taken;
    offerable.clear();
    std::ranges::copy_if(ContentGetter::GetAllColumnArtifactsOfRarity(rarity), std::back_inserter(offerable),
                         [&](const ArtifactModel* artifact) {
                           const auto name = static_cast<std::size_t>(artifact->ArtifactName);
                           return !(name < taken.size() && taken[name]) && _gettable.Contains(*artifact);
                         });
    _lists.IsKnown[number] = true;
    return offerable;
  }

  /// Marks, by the number of each name, what `HasArtifact` finds and the artifacts of the cards held: every candidate
  /// of every rarity is looked up in it, so it is a table rather than a list.
  void MarkTaken() {
    static const auto count = static_cast<std::size_t>(std::ranges::max(Members<ArtifactName>())) + 1;
    std::vector<bool>& taken = _lists.Taken;
    taken.assign(count, false);
    const auto take = [&](ArtifactName name) {
      const auto number = static_cast<std::size_t>(name);  // A negative number wraps round, past the end.
      if (number < count) taken[number] = true;
    };
    for (const ArtifactID id : _model.ArtifactSlots) {
      const ArtifactModel& artifact = _model.GetArtifact(id);
      if (!artifact.IsDestroyed) take(artifact.ArtifactName);
    }
    for (const ArtifactName name : _held.Artifacts) take(name);
    _isTakenMarked = true;
  }

  void AddInvaders(int atMost) {
    const GridModel& grid = _model.GridModel;
    const auto room = static_cast<int>(std::ranges::count_if(
        grid.AllCells(), [&](Coord cell) { return grid.IsCoordEmpty(cell) && grid.IsCoordBuilt(cell); }));
    if (room == 0) return;
    for (int i = 0; i < std::min(atMost, room + 1); ++i) _candidates.push_back(Entity);
    if (ContentGetter::GetRandomRarity(_model) == Rarity::Legendary) AddUnlessSkipped(Clone);
  }

  /// The first five of `PickRandom(_candidates, RowSize)`, from the same draws, without a list.
  Kinds DealFive() {
    const std::size_t count = _candidates.size();
    std::array<double, MostCandidates> keys{};
    std::array<std::size_t, MostCandidates> order{};
    ShuffleHeadInPlace(std::span(keys).first(count), std::span(order).first(count), RowSize, _model.Random);
    Kinds row{};
    for (std::size_t slot = 0; slot < row.size(); ++slot) row[slot] = _candidates[order[slot]];
    return row;
  }

  /// One that is not among `present` if possible, and then one that is not skipped.
  DraftType PickUtilitySpell(std::span<const DraftType> present) {
    return std::ranges::min(Randomize(UtilitySpells, _model.Random), {},
                            [&](DraftType type) { return std::pair(Contains(present, type), IsSkipped(type)); });
  }

  void OfferRerollIfOutOfTokens(Kinds& row) const {
    if (_model.GetIntValue(EncounterValue::ChronoToken) != 0 || Contains(row, GainReroll)) return;
    *std::find_if(row.begin(), row.end() - 1, IsUnitOrArtifact) = GainReroll;  // Or else the last.
  }

  void KeepSpellInLastSlot(Kinds& row) {
    if (!IsUnitOrArtifact(row.back())) return;
    if (const auto spell = std::ranges::find_first_of(row, UtilitySpells); spell != row.end()) {
      std::swap(*spell, row.back());
    } else {
      row.back() = PickUtilitySpell({});
    }
  }

  EncounterModel& _model;
  const HeldCards& _held;
  const ContentGetter::GettableArtifacts _gettable;
  DealLists& _lists;
  InlineList<DraftType, MostCandidates> _candidates;
  InlineList<ArtifactName, MostArtifacts> _artifacts;
  bool _isTakenMarked = false;
};

}  // namespace

std::array<DraftDeal, RowSize> ChooseDraftRow(EncounterModel& model, const HeldCards& held) {
  const int skips = model.GetIntValue(EncounterValue::CurrentSkipAmount);
  model.SetValue(EncounterValue::CurrentSkipAmount, 0);
  std::array<DraftDeal, RowSize> row;
  row.fill({.WarpedChance = WarpedChance(model, skips), .AstralChance = AstralChance(model, skips)});

  Dealer dealer(model, held);
  const Kinds kinds = dealer.ChooseKinds();
  auto nextArtifact = dealer.Artifacts().begin();
  for (std::size_t slot = 0; slot < row.size(); ++slot) {
    row[slot].Type = kinds[slot];
    if (kinds[slot] != Artifact) continue;
    if (model.HasRunMod(RunModName::PowerlessMod)) {
      row[slot].Type = Entity;
    } else {
      row[slot].Artifact = *nextArtifact++;
    }
  }
  return row;
}

}  // namespace Trovane
