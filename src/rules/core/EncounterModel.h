#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "base/BigValue.h"
#include "rules/core/ArtifactModel.h"
#include "rules/core/CloneableDict.h"
#include "rules/core/DraftType.h"
#include "rules/core/EncounterValue.h"
#include "rules/core/EncounterValueTypeConfig.h"
#include "rules/core/EntityModel.h"
#include "rules/core/Factories.h"
#include "rules/core/GridModel.h"
#include "rules/core/Ids.h"
#include "rules/core/ModelTable.h"
#include "rules/core/PilotName.h"
#include "rules/core/Random.h"
#include "rules/core/RunChoice.h"
#include "rules/core/RunModName.h"
#include "rules/core/RunSetup.h"
#include "rules/core/TippyAreas.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {

/// The whole state of one run. It is a plain value: a copy shares nothing that can change, and goes on to draw the
/// same dice and hand out the same numbers. Previews and save points are such copies.
class EncounterModel {
 public:
  /// The six column slots, then the power slots, the last five of which hold the final boss's star cards.
  static constexpr int ArtifactSlotCount = 21;
  static constexpr int FirstStarCardSlot = 16;
  static constexpr int DraftSlotCount = 5;
  /// Each act has three tributes (its rounds); the pilot comes in the last.
  static constexpr int RoundsPerAct = 3;
  static constexpr int PilotRound = RoundsPerAct;

  EncounterModel() : EncounterModel(RunSetup{}) {}
  /// Only reads the setup: the run's choice reaches the progress record, and the seed is chosen, when the run is
  /// prepared (`DataManager::PrepareNewRun`).
  explicit EncounterModel(const RunSetup& setup);

  /// A copy writes nothing outside itself: the board's shape and the run's choice travel with the run, so a preview, a
  /// save point or a resumed run neither touches the progress record nor reads the current selection.
  EncounterModel DeepClone() const { return *this; }

  // Items. A reference to one stays good while others are added. Lookups throw when the item is not registered.
  // Nothing unregisters one: a run keeps every model that it has had, and walking `Entities` or `Artifacts` gives them
  // in order of registration.

  EntityModel& AddModelItem(EntityModel entity) { return Entities.Add(std::move(entity)); }
  ArtifactModel& AddModelItem(ArtifactModel artifact) { return Artifacts.Add(std::move(artifact)); }

  EntityModel& GetEntity(EntityID id) { return Found(Entities.Find(id), id); }
  const EntityModel& GetEntity(EntityID id) const { return Found(Entities.Find(id), id); }
  ArtifactModel& GetArtifact(ArtifactID id) { return Found(Artifacts.Find(id), id); }
  const ArtifactModel& GetArtifact(ArtifactID id) const { return Found(Artifacts.Find(id), id); }
  /// The run's one model of that name, whether it is still held or not.
  ArtifactModel& GetArtifact(ArtifactName name) { return GetArtifact(ArtifactIDs.At(name)); }
  const ArtifactModel& GetArtifact(ArtifactName name) const { return GetArtifact(ArtifactIDs.At(name)); }

  bool HasModelItem(const ID& id) const;
  /// For an identifier of unknown kind: null when the item is no `Model`. A view asks with the identifier that it
  /// shows (`AEncounterViewItem::ItemID`), as the rules know nothing of views.
  template <class Model>
  const Model* GetModelItem(const ID& id) const {
    if (!HasModelItem(id)) ThrowNotFound(id);
    const auto* key = std::get_if<decltype(Model::ID)>(&id);
    return key ? Find(*key) : nullptr;
  }
  template <class Model>
  Model* GetModelItem(const ID& id) {
    return const_cast<Model*>(std::as_const(*this).GetModelItem<Model>(id));
  }

  // Encounter values. Asking for, or storing, the wrong kind throws.

  int GetIntValue(EncounterValue value) const;
  BigValue GetBigDoubleValue(EncounterValue value) const;
  std::variant<int, BigValue> GetValue(EncounterValue value) const;
  void SetValue(EncounterValue value, int amount);
  /// For int values only; the fraction is dropped.
  void SetValue(EncounterValue value, float amount);
  /// For big values only; the magnitude stops at infinity.
  void SetValue(EncounterValue value, const BigValue& amount);

  // Artifact slots. An index counts from 0 and a position from 1.

  /// -1 when it is in no slot.
  int GetArtifactIndex(ArtifactID id) const;
  /// 0 when it is in no slot.
  int GetArtifactPosition(ArtifactID id) const { return GetArtifactIndex(id) + 1; }
  /// 0 when it is in no slot, and -1 when the run has never had it.
  int GetArtifactPosition(ArtifactName name) const;
  /// Whether it sits undestroyed in a slot of any kind.
  bool HasArtifact(ArtifactName name) const;
  std::vector<ArtifactID> GetColumnArtifacts() const;
  bool IsFinalBossStarCardsFull() const;

  // The course of the run.

  /// A challenge's extra modifier stands for those of chapters 2 to 5.
  bool HasRunMod(RunModName mod) const;
  /// The order starts over when the acts outlast it.
  PilotName GetCurrentPilot() const;
  bool IsPilotTribute() const;
  bool IsFinalTribute() const;
  bool IsTrueFinalTribute() const;
  /// A chapter from the sixth on, and the endings, meet the final boss in the fourth act in place of its pilot.
  bool IsFinalBossAct(int act) const;
  /// The final boss comes after the tribute that is being played.
  bool IsFinalBossNext() const;
  /// The run holds something that takes the loss of its last heart.
  bool CanCheatDeath() const;
  int GetCurrentShopRarity() const;
  /// This turn's multiplied score as a share of the tribute's target.
  float GetCurrentTributeRatio() const;
  int GetAmountOfPhantomDice(int columnValue) const;
  void ZeroColumnTrackers();

  void Serialize(Archive& archive);

  RunChoice Choice;
  std::vector<RunModName> CurrentRunMods;
  /// Every random choice of the rules is drawn from here. It is saved with the run as it stands, in the save's own
  /// form, so the run keeps no text of its state beside it.
  Trovane::Random Random;
  Trovane::GridModel GridModel;

  Trovane::EntityFactory EntityFactory;
  Trovane::ArtifactFactory ArtifactFactory;
  /// Every invader and artifact that the run has had, the dead, the destroyed and the placeholders included.
  ModelTable<EntityModel> Entities;
  ModelTable<ArtifactModel> Artifacts;

  /// Every artifact that the run has had, in order of arrival.
  CloneableDict<ArtifactName, ArtifactID> ArtifactIDs;
  std::array<ArtifactID, ArtifactSlotCount> ArtifactSlots;
  /// Each slot's own placeholder, which stands in it while it is empty.
  std::array<ArtifactID, ArtifactSlotCount> NoneArtifacts;
  std::vector<ArtifactID> Constellations;
  ArmedEffects ActiveTriggerEffects;

  bool IsEndlessMode = false;
  bool IsDuringScoring = false;
  bool IsDuringMiniDice = false;
  bool IsBeastMode = false;
  bool JustEnteredBeastMode = false;
  bool IsFinalBoss = false;
  bool SkipNextTurnCountdown = false;
  /// Whether the latest turn began without income, as it must again when the run is resumed.
  bool TurnSkippedIncome = false;
  /// The win is in the progress record already, so a run resumed from a save taken after it does not count it again.
  bool IsVictoryRecorded = false;
  // No rule reads a tutorial tip from the run, so the run keeps none.

  std::vector<PilotName> PilotOrder;
  std::vector<PilotName> DefeatedPilots;
  int PilotsDefeatedCount = 0;
  /// 0 while the pilot has no die.
  int PilotDiceNumber = 0;
  bool PilotDiceIsCracked = false;
  /// The slot positions that Xenn holds, 0 for none.
  int XennLunaPosition = 0;
  int XennSolPosition = 0;
  /// The area that Tippy occupies, -1 for none.
  int TippyArea = TippyAreas::None;

  std::array<bool, ColumnCount> HoneySlots{};
  /// The faces of this turn's extra dice that stand on no tray slot, the echo and star dice that effects add; each
  /// counts with the dice of its face. The next turn's wait in `NextTurnPhantomDices`.
  std::vector<int> PhantomDices;
  std::vector<int> NextTurnPhantomDices;

  /// What each column has gained during the current scoring.
  std::array<BigValue, ColumnCount> MultPerCol;
  std::array<BigValue, ColumnCount> AtkPerCol;
  BigValue BestTurnScore;
  BigValue BestTurnMult;

  /// The offer that each draft slot keeps for the next draft, `None` if it is not frozen. Its model is not registered.
  std::array<DraftType, DraftSlotCount> FrozenDrafts{};
  std::array<std::optional<EntityModel>, DraftSlotCount> FrozenEntities;
  std::array<std::optional<ArtifactModel>, DraftSlotCount> FrozenArtifacts;
  std::array<Rarity, DraftSlotCount> FrozenDraftRarity{};
  std::array<bool, DraftSlotCount> FrozenDraftCursed{};
  /// The artifact of the last artifact card dealt into each slot, which the slot keeps while it offers something else.
  /// While the slot is frozen, it is kept out of the row, whatever the card offers now. Saved with the run, so that a
  /// resumed turn keeps the same artifacts out as the turn played on would; a card made afresh would have forgotten it.
  std::array<ArtifactName, DraftSlotCount> DraftArtifacts{};

 private:
  [[noreturn]] static void ThrowNotFound(const ID& id);

  template <class Model, class Key>
  static Model& Found(Model* model, Key id) {
    if (!model) ThrowNotFound(id);
    return *model;
  }

  const EntityModel* Find(EntityID id) const { return Entities.Find(id); }
  const ArtifactModel* Find(ArtifactID id) const { return Artifacts.Find(id); }
  const TileModel* Find(Coord id) const;
  void LayTiles();

  std::vector<TileModel> _tiles;
  /// Every value has its place from the start, holding what a first read would store: 0, and for the global
  /// multiplier 1, which the constructor sets.
  std::array<int, MemberCount<EncounterValue>> _intValues{};
  std::array<BigValue, EncounterValueTypeConfig::BigValues.size()> _bigValues;
};

}  // namespace Trovane
