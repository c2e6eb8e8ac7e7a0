/*
 * Builds, queries and saves the state of a run. The constructor seeds the run's generator, draws
 * the pilot order with it, lays the tiles and fills each artifact slot with a placeholder, so a
 * slot always holds a registered ID. Counters live in two arrays, one for ints and one for big
 * values, and the accessors check the kind before they touch either. The questions about acts,
 * bosses and tributes are worked out from those counters and the run's modifiers on each call.
 * Serialize both writes and reads, and lays the tiles anew when it reads.
 */
#include "rules/core/EncounterModel.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "base/Archive.h"
#include "rules/core/Arithmetic.h"

namespace Trovane {
namespace {

using enum EncounterValue;
using EncounterValueTypeConfig::BigValues;
using EncounterValueTypeConfig::IsBigDouble;

constexpr int FinalAct = 4;
constexpr int TrueFinalAct = 8;
constexpr int ShopRarityPerAct = 5;
constexpr int MaxShopRarityFromActs = 20;

constexpr std::array ChallengeExtraMods{RunModName::LockedSlots, RunModName::Scarcity,
                                        RunModName::ShuffledAndStrongerPilots, RunModName::CursedShop};

bool Lists(std::span<const RunModName> mods, RunModName mod) { return std::ranges::find(mods, mod) != mods.end(); }

// Callers must check IsBigDouble first: for an int value the search ends at the size of the list,
// one past the last place in _bigValues. The order of BigValues decides which place each value has
// in that array, which is saved as a whole.
std::size_t BigIndexOf(EncounterValue value) {
  return static_cast<std::size_t>(std::ranges::find(BigValues, value) - BigValues.begin());
}

[[noreturn]] void ThrowWrongKind(std::string_view kind) {
  throw std::invalid_argument(fmt::format("Invalid value type for EncounterValue: {}", kind));
}

}  // namespace

// Members are built in the order of their declaration, not of this list. Choice must stay declared
// before GridModel, which takes its shape from it, and Random before PilotOrder, which draws from
// it.
EncounterModel::EncounterModel(const RunSetup& setup)
    : Choice(setup.Choice),
      Random(setup.Seed),
      GridModel(Choice.GridShape()),
      PilotOrder(DrawPilotOrder(setup, Random)) {
  LayTiles();
  // With a multiplier of 0 the tribute ratio would be 0 whatever the score. Acts count from 1, and
  // GetCurrentPilot subtracts that 1 again.
  SetValue(GlobalMult, 1);
  SetValue(ActNumber, 1);
  for (int slot = 0; slot < ArtifactSlotCount; ++slot) {
    // The placeholders are registered as items but not listed in ArtifactIDs, which is why
    // HasArtifact treats None separately.
    ArtifactModel& placeholder = AddModelItem(ArtifactFactory.CreateArtifactModel(ArtifactName::None));
    if (slot >= ColumnCount) placeholder.ArtifactType = ArtifactType::Power;
    NoneArtifacts[slot] = placeholder.ID;
  }
  ArtifactSlots = NoneArtifacts;
}

bool EncounterModel::HasModelItem(const ID& id) const {
  // The kind of identifier held by the variant picks the overload of Find, so a coordinate is
  // looked up among the tiles.
  return std::visit([this](auto key) { return Find(key) != nullptr; }, id);
}

int EncounterModel::GetIntValue(EncounterValue value) const {
  if (IsBigDouble(value)) {
    throw std::logic_error(fmt::format(
        "EncounterValue {} is configured as BigDouble, cannot get as int. Use GetBigDoubleValue() instead.", value));
  }
  return _intValues.at(static_cast<std::size_t>(value));
}

BigValue EncounterModel::GetBigDoubleValue(EncounterValue value) const {
  if (!IsBigDouble(value)) {
    throw std::logic_error(fmt::format(
        "EncounterValue {} is configured as int, cannot get as BigDouble. Use GetIntValue() instead.", value));
  }
  return _bigValues[BigIndexOf(value)];
}

std::variant<int, BigValue> EncounterModel::GetValue(EncounterValue value) const {
  if (IsBigDouble(value)) return GetBigDoubleValue(value);
  return GetIntValue(value);
}

void EncounterModel::SetValue(EncounterValue value, int amount) {
  if (IsBigDouble(value)) {
    SetValue(value, BigValue(amount));
  } else {
    // Shop rarity never goes below 0: storing -3 keeps 0. The float overload ends here too, so the
    // same floor holds for it.
    _intValues.at(static_cast<std::size_t>(value)) = value == ShopRarity ? std::max(amount, 0) : amount;
  }
}

void EncounterModel::SetValue(EncounterValue value, float amount) {
  if (IsBigDouble(value)) ThrowWrongKind("float");
  SetValue(value, TruncateToInt(amount));
}

void EncounterModel::SetValue(EncounterValue value, const BigValue& amount) {
  if (!IsBigDouble(value)) ThrowWrongKind("BigValue");
  // The cap keeps the sign, or a ruinous turn would win the tribute.
  _bigValues[BigIndexOf(value)] = amount.IsInfinite() ? BigValue(amount.Sign(), INFINITY_EXPONENT) : amount;
}

int EncounterModel::GetArtifactIndex(ArtifactID id) const {
  const auto slot = std::ranges::find(ArtifactSlots, id);
  return slot == ArtifactSlots.end() ? -1 : static_cast<int>(slot - ArtifactSlots.begin());
}

int EncounterModel::GetArtifactPosition(ArtifactName name) const {
  const ArtifactID* id = ArtifactIDs.Find(name);
  return id ? GetArtifactPosition(*id) : -1;
}

bool EncounterModel::HasArtifact(ArtifactName name) const {
  if (name == ArtifactName::None) {  // The placeholders of the empty slots, which are not listed.
    return std::ranges::any_of(ArtifactSlots, [&](ArtifactID id) {
      const ArtifactModel& artifact = GetArtifact(id);
      return artifact.ArtifactName == name && !artifact.IsDestroyed;
    });
  }
  // A run keeps one model for each name that it has had, so that model is the only one that can hold the name.
  const ArtifactID* id = ArtifactIDs.Find(name);
  return id != nullptr && std::ranges::find(ArtifactSlots, *id) != ArtifactSlots.end() && !GetArtifact(*id).IsDestroyed;
}

std::vector<ArtifactID> EncounterModel::GetColumnArtifacts() const {
  // An empty column contributes its placeholder's ID, so the result has ColumnCount entries
  // however few artifacts are held.
  return {ArtifactSlots.begin(), ArtifactSlots.begin() + ColumnCount};
}

bool EncounterModel::IsFinalBossStarCardsFull() const {
  // With ChapterXMod the slots are not looked at. Otherwise a single placeholder among slots 16 to
  // 20 means there is still room.
  return HasRunMod(RunModName::ChapterXMod) ||
         std::ranges::none_of(std::span(ArtifactSlots).subspan(FirstStarCardSlot),
                              [&](ArtifactID id) { return GetArtifact(id).ArtifactName == ArtifactName::None; });
}

bool EncounterModel::HasRunMod(RunModName mod) const {
  return Lists(CurrentRunMods, mod) ||
         (Lists(ChallengeExtraMods, mod) && Lists(CurrentRunMods, RunModName::ChallengeExtraMod));
}

PilotName EncounterModel::GetCurrentPilot() const {
  if (PilotOrder.empty()) throw std::logic_error("The run has no pilots");
  // Act 1 takes the first pilot. With four pilots, act 5 gives index 4 % 4 = 0 and starts the
  // order over. The check above also keeps the remainder from dividing by zero.
  return PilotOrder[(static_cast<std::size_t>(GetIntValue(ActNumber)) - 1) % PilotOrder.size()];
}

bool EncounterModel::IsPilotTribute() const { return GetIntValue(RoundNumber) == PilotRound; }

bool EncounterModel::IsFinalTribute() const { return GetIntValue(ActNumber) == FinalAct && IsPilotTribute(); }

bool EncounterModel::IsFinalBossAct(int act) const {
  const bool hasBoss = HasRunMod(RunModName::TrueEnding) || HasRunMod(RunModName::UltimateEndingMod) ||
                       HasRunMod(RunModName::ChapterXMod);
  return hasBoss && act == FinalAct;
}

bool EncounterModel::IsFinalBossNext() const {
  return IsFinalBossAct(GetIntValue(ActNumber)) && GetIntValue(RoundNumber) == 1;
}

bool EncounterModel::CanCheatDeath() const {
  return HasArtifact(ArtifactName::LizardTail) || HasArtifact(ArtifactName::PhoenixAsh);
}

bool EncounterModel::IsTrueFinalTribute() const {
  // Compares with at least, unlike IsFinalTribute, so it holds again in round 3 of act 9 and of
  // later acts.
  return GetIntValue(ActNumber) >= TrueFinalAct && GetIntValue(RoundNumber) >= PilotRound;
}

int EncounterModel::GetCurrentShopRarity() const {
  // Act 1 adds nothing, act 3 adds 10, and from act 5 on the cap of 20 applies. A stored rarity of
  // 7 in act 3 gives 17.
  const int fromActs = WrappingMultiply(ShopRarityPerAct, WrappingSubtract(GetIntValue(ActNumber), 1));
  return WrappingAdd(GetIntValue(ShopRarity), std::min(fromActs, MaxShopRarityFromActs));
}

float EncounterModel::GetCurrentTributeRatio() const {
  const BigValue target = GetBigDoubleValue(TargetTributeScore);
  // The target is 0 until one is set, and this avoids dividing by it. Otherwise a score of 50 with
  // a multiplier of 3 against a target of 200 gives 0.75. The division is done on big values, so
  // only the quotient has to fit a double.
  if (target <= 0) return 0;
  return static_cast<float>((GetBigDoubleValue(CurrentScore) * GetBigDoubleValue(GlobalMult) / target).ToDouble());
}

int EncounterModel::GetAmountOfPhantomDice(int columnValue) const {
  return static_cast<int>(std::ranges::count(PhantomDices, columnValue));
}

void EncounterModel::ZeroColumnTrackers() {
  MultPerCol.fill(0);
  AtkPerCol.fill(0);
}

void EncounterModel::Serialize(Archive& archive) {
  // The same calls write and read, so their order is the save format. The choice and the board
  // come first because the check and the tiles below need them.
  archive(Choice, CurrentRunMods, Random, GridModel);
  if (archive.IsReading()) {
    Archive::Require(GridModel.GridShape() == Choice.GridShape(), "The board does not fit the commander");
    // The tiles are not saved. They follow from the board just read, which may differ in shape
    // from the one this model was constructed with.
    LayTiles();
  }
  archive(_intValues, _bigValues, EntityFactory, ArtifactFactory, Entities, Artifacts);
  archive(ArtifactIDs, ArtifactSlots, NoneArtifacts, Constellations, ActiveTriggerEffects);
  archive(IsEndlessMode, IsDuringScoring, IsDuringMiniDice, IsBeastMode, JustEnteredBeastMode, IsFinalBoss,
          SkipNextTurnCountdown, TurnSkippedIncome, IsVictoryRecorded);
  archive(PilotOrder, DefeatedPilots, PilotsDefeatedCount, PilotDiceNumber, PilotDiceIsCracked, XennLunaPosition,
          XennSolPosition, TippyArea);
  archive(HoneySlots, PhantomDices, NextTurnPhantomDices, MultPerCol, AtkPerCol, BestTurnScore, BestTurnMult);
  archive(FrozenDrafts, FrozenEntities, FrozenArtifacts, FrozenDraftRarity, FrozenDraftCursed, DraftArtifacts);
}

void EncounterModel::ThrowNotFound(const ID& id) {
  throw std::out_of_range("ID not found in ModelDict: " + ToString(id));
}

const TileModel* EncounterModel::Find(Coord id) const {
  // Tiles lie column by column: on a board 5 high, (2, 3) is at 2 * 5 + 3 = 13. This holds only
  // while GetAllCoords runs through each column's y before the next x. The range check comes first
  // because (0, 5) would otherwise land on the tile of (1, 0).
  return GridModel.IsCoordInGridRange(id) ? &_tiles.at(id.x * GridModel.GridShape().y + id.y) : nullptr;
}

void EncounterModel::LayTiles() {
  // Reading a save lays the tiles a second time, after the constructor, and without this the new
  // ones would follow the old. Tile pointers taken before do not survive it.
  _tiles.clear();
  for (const Coord coord : GridModel.GetAllCoords()) _tiles.push_back({coord});
}

}  // namespace Trovane
