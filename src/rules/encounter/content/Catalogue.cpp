#include "rules/encounter/content/Catalogue.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/core/Arithmetic.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/WarpedTwin.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

constexpr int MegabrainXP = 10;

/// Placed by a run's set-up, and never offered or listed.
constexpr std::array SetupArtifacts{ArtifactName::Prospect, ArtifactName::Bab, ArtifactName::LoneStar,
                                    ArtifactName::BarrenRock, ArtifactName::Microbe};
constexpr std::array WideBoardArtifacts{ArtifactName::DeusExMachina, ArtifactName::Universe, ArtifactName::Hexafoil,
                                        ArtifactName::MarkOfTheBeast, ArtifactName::LastTrain};
constexpr std::array StarCards{ArtifactName::ChainLightning, ArtifactName::Roxy,      ArtifactName::Noel,
                               ArtifactName::Xenn,           ArtifactName::Overclock, ArtifactName::TakeHeart,
                               ArtifactName::Devour,         ArtifactName::Tornado};

bool Lists(const auto& list, auto item) { return std::ranges::find(list, item) != list.end(); }

bool IsForCurrentCommander(CommanderName owner, const RunChoice& choice = RunChoice::Current()) {
  return owner == CommanderName::None || choice.HasCurrentCommander(owner);
}

template <NestedTooltipName Topic>
bool DealsIn(const ArtifactModel& artifact) {
  return Lists(artifact.NestedTooltips, Topic);
}

/// What the modifier bans; nothing for one that bans nothing.
GettableArtifacts::BanTest BanOf(RunModName mod) {
  switch (mod) {
    case RunModName::WarpedOnlyMod:
      return [](const ArtifactModel& artifact) { return artifact.ArtifactName == ArtifactName::WickedMirror; };
    case RunModName::CrampedGridMod:
      return [](const ArtifactModel& artifact) { return Lists(WideBoardArtifacts, artifact.ArtifactName); };
    case RunModName::PermaArtifactsMod:
      return [](const ArtifactModel& artifact) { return artifact.ArtifactName == ArtifactName::FocusFuel; };
    case RunModName::BannedMiniDice: return DealsIn<NestedTooltipName::MiniDice>;
    case RunModName::BannedShield: return DealsIn<NestedTooltipName::Shield>;
    case RunModName::BannedBudge: return DealsIn<NestedTooltipName::Budge>;
    case RunModName::BannedChrono: return DealsIn<NestedTooltipName::Chrono>;
    case RunModName::BannedShopToken: return DealsIn<NestedTooltipName::ShopToken>;
    default: return nullptr;
  }
}

bool IsBanned(const ArtifactModel& artifact, const EncounterModel& model) {
  return std::ranges::any_of(model.CurrentRunMods, [&](RunModName mod) {
    const GettableArtifacts::BanTest bans = BanOf(mod);
    return bans != nullptr && bans(artifact);
  });
}

// The three income tokens carry their family, and no other name holds the word Income, so this keeps out just what
// the word would.
bool IsIncomeToken(ArtifactName name) { return FamilyOf(name) == ArtifactFamily::Income; }

/// The kin that the definitions declare, and the warped twin. Only the catalogue holds a model's `Kin`. Kinship is
/// declared rather than read from the names: it takes in the invaders whose names hold another's (Mini Blob, Blob Bomb
/// and Warped Blob are Blob's), and no new invader joins a constellation by its name alone.
bool IsDeclaredKin(EntityName invader, EntityName family) {
  if (invader == family || (family != EntityName::None && WarpedTwinOf(family) == invader)) return true;
  const std::span<const EntityModel> catalogue = EntityCatalogue();
  const auto model = std::ranges::find(catalogue, invader, &EntityModel::EntityName);
  return model != catalogue.end() && family != EntityName::None && model->Kin == family;
}

/// Every list of invaders asks this of each, and kinship never changes, so each pair of numbers is read once.
bool IsTabledKin(EntityName whole, EntityName part) {
  static const auto [count, holds] = [] {
    const auto count = static_cast<std::size_t>(std::ranges::max(Members<EntityName>())) + 1;
    std::vector<bool> table(count * count);
    for (std::size_t first = 0; first < count; ++first) {
      for (std::size_t second = 0; second < count; ++second) {
        table[first * count + second] = IsDeclaredKin(static_cast<EntityName>(first), static_cast<EntityName>(second));
      }
    }
    return std::pair(count, std::move(table));
  }();
  const auto first = static_cast<std::size_t>(whole);  // A negative number wraps round, past the end.
  const auto second = static_cast<std::size_t>(part);
  if (first >= count || second >= count) return IsDeclaredKin(whole, part);
  return holds[first * count + second];
}

/// The invaders whose names hold that of `part`, by the number of `part`; empty past the last name.
const std::vector<EntityName>& HoldersOf(EntityName part) {
  static const std::vector<std::vector<EntityName>> byPart = [] {
    const auto count = static_cast<std::size_t>(std::ranges::max(Members<EntityName>())) + 1;
    std::vector<std::vector<EntityName>> holders(count);
    for (std::size_t first = 0; first < count; ++first) {
      for (std::size_t second = 0; second < count; ++second) {
        const auto whole = static_cast<EntityName>(first);
        if (IsTabledKin(whole, static_cast<EntityName>(second))) holders[second].push_back(whole);
      }
    }
    return holders;
  }();
  static const std::vector<EntityName> none;
  const auto number = static_cast<std::size_t>(part);  // A negative number wraps round, past the end.
  return number < byPart.size() ? byPart[number] : none;
}

/// What a run's constellations and Commonwealth make of the invaders' rarities, read from the run once for a whole
/// list of invaders.
class RunRarities {
 public:
  explicit RunRarities(const EncounterModel& model) : _hasCommonwealth(model.HasArtifact(ArtifactName::Commonwealth)) {
    for (const ArtifactID id : model.Constellations) {
      const ArtifactModel& constellation = model.GetArtifact(id);
      if (constellation.AlteredRarity != Rarity::None) {
        _altered.push_back({constellation.NestedEntity, constellation.AlteredRarity});
      }
    }
    // A list asks this of every invader in the catalogue, so each name's altered rarity is looked up once here, in
    // the order of the constellations: an earlier one keeps its claim.
    if (_altered.empty()) return;
    _alteredByName.assign(MaxName() + 1, Rarity::None);
    for (const auto& [part, altered] : _altered) {
      _isTableWhole = _isTableWhole && static_cast<std::size_t>(part) <= MaxName();
      for (const EntityName whole : HoldersOf(part)) {
        Rarity& entry = _alteredByName[static_cast<std::size_t>(whole)];
        if (entry == Rarity::None) entry = altered;
      }
    }
  }

  /// Whether every invader counts as its printed rarity, or a common one also as uncommon with Commonwealth.
  bool AltersNone() const { return _altered.empty(); }
  bool HasCommonwealth() const { return _hasCommonwealth; }

  /// The first constellation whose invader's name the invader's holds decides; tokens keep their own.
  bool Counts(const EntityModel& entity, Rarity rarity) const {
    if (entity.Rarity != Rarity::Token) {
      if (const auto altered = AlteredRarity(entity.EntityName())) return rarity == *altered;
    }
    return rarity == entity.Rarity ||
           (entity.Rarity == Rarity::Common && rarity == Rarity::Uncommon && _hasCommonwealth);
  }

 private:
  std::optional<Rarity> AlteredRarity(EntityName name) const {
    const auto number = static_cast<std::size_t>(name);  // A negative number wraps round, past the end.
    if (_isTableWhole && number < _alteredByName.size()) {
      const Rarity altered = _alteredByName[number];
      return altered == Rarity::None ? std::nullopt : std::optional(altered);
    }
    // A name that the tables do not cover, or no constellation at all.
    for (const auto& [part, altered] : _altered) {
      if (IsTabledKin(name, part)) return altered;
    }
    return std::nullopt;
  }

  static std::size_t MaxName() {
    static const auto max = static_cast<std::size_t>(std::ranges::max(Members<EntityName>()));
    return max;
  }

  bool _hasCommonwealth;
  std::vector<std::pair<EntityName, Rarity>> _altered;
  std::vector<Rarity> _alteredByName;  // Rarity::None where no constellation alters the name; empty if none does.
  bool _isTableWhole = true;           // False when a constellation names an invader past the last name.
};

template <NamedEnum Name>
auto BuildCatalogue(auto create) {
  std::vector<decltype(create(Name{}))> models;
  for (const Name name : Members<Name>()) {
    if (name != Name::None) models.push_back(create(name));
  }
  return models;
}

/// Finds a model by the number of its name, through a table that is built on the first look-up. A catalogue is built
/// once, so the table stays good.
template <class Model, class Name>
const Model& Lookup(std::span<const Model> catalogue, Name name, auto nameOf) {
  static const std::vector<const Model*> byNumber = [&] {
    std::vector<const Model*> table;
    for (const Model& model : catalogue) {
      const auto number = static_cast<std::size_t>(std::invoke(nameOf, model));
      if (number >= table.size()) table.resize(number + 1);
      table[number] = &model;
    }
    return table;
  }();
  const auto number = static_cast<std::size_t>(name);  // A negative number wraps round, past the end.
  if (number >= byNumber.size() || byNumber[number] == nullptr) {
    throw std::invalid_argument(fmt::format("{} is not in the catalogue", name));
  }
  return *byNumber[number];
}

}  // namespace

// A definition holds nothing of a run, so a model built once answers as a fresh one would, and no deal has to build
// some three hundred of them again.
std::span<const ArtifactModel> ArtifactCatalogue() {
  static const auto models =
      BuildCatalogue<ArtifactName>([](ArtifactName name) { return ArtifactFactory().CreateArtifactModel(name); });
  return models;
}

std::span<const EntityModel> EntityCatalogue() {
  static const auto models =
      BuildCatalogue<EntityName>([](EntityName name) { return EntityFactory().CreateEntityModel(name); });
  return models;
}

const ArtifactModel& GetCatalogueModel(ArtifactName name) {
  static const ArtifactModel placeholder = ArtifactFactory().CreateArtifactModel(ArtifactName::None);
  return name == ArtifactName::None ? placeholder : Lookup(ArtifactCatalogue(), name, &ArtifactModel::ArtifactName);
}

const EntityModel& GetCatalogueModel(EntityName name) {
  return Lookup(EntityCatalogue(), name, &EntityModel::EntityName);
}

ArtifactFamily FamilyOf(ArtifactName name) {
  // Each draft asks this of every candidate, so each name is read once.
  static const std::vector<ArtifactFamily> byNumber = [] {
    std::vector<ArtifactFamily> table;
    for (const ArtifactModel& model : ArtifactCatalogue()) {
      const auto number = static_cast<std::size_t>(model.ArtifactName);
      if (number >= table.size()) table.resize(number + 1, ArtifactFamily::None);
      table[number] = model.Family;
    }
    return table;
  }();
  const auto number = static_cast<std::size_t>(name);  // A negative number wraps round, past the end.
  return number < byNumber.size() ? byNumber[number] : ArtifactFamily::None;
}

bool IsKinOf(EntityName invader, EntityName family) { return IsTabledKin(invader, family); }

namespace {

/// The models of `catalogue` that `takes`, gathered once into lists by the number of `keyOf`, in catalogue order.
template <class Model, class Takes, class KeyOf>
std::vector<std::vector<const Model*>> Group(std::span<const Model> catalogue, Takes takes, KeyOf keyOf) {
  std::vector<std::vector<const Model*>> lists;
  for (const Model& model : catalogue) {
    if (!takes(model)) continue;
    const auto number = static_cast<std::size_t>(keyOf(model));
    if (number >= lists.size()) lists.resize(number + 1);
    lists[number].push_back(&model);
  }
  return lists;
}

template <class List, class Key>
const List& ListUnder(const std::vector<List>& lists, Key key) {
  static const List none;
  const auto number = static_cast<std::size_t>(key);  // A negative number wraps round, past the end.
  return number < lists.size() ? lists[number] : none;
}

}  // namespace

const ArtifactList& GetAllArtifactsOfType(ArtifactType type) {
  static const auto byType = Group(
      ArtifactCatalogue(),
      [](const ArtifactModel& artifact) {
        // Locks go by their family, like the income tokens: the ten whose names hold "Locked", and never a new card
        // merely because its name holds the word.
        return artifact.Family == ArtifactFamily::None && !Lists(SetupArtifacts, artifact.ArtifactName);
      },
      [](const ArtifactModel& artifact) { return artifact.ArtifactType; });
  return ListUnder(byType, type);
}

const ArtifactList& GetAllColumnArtifactsOfRarity(Rarity rarity) {
  // Every deal asks for these.
  static const auto byRarity = Group(
      ArtifactCatalogue(), [](const ArtifactModel& artifact) { return artifact.ArtifactType == ArtifactType::Column; },
      [](const ArtifactModel& artifact) { return artifact.Rarity; });
  return ListUnder(byRarity, rarity);
}

EntityList GetAllEntitiesOfRarity(Rarity rarity) {
  return Select(EntityCatalogue(), [rarity](const EntityModel& entity) { return entity.Rarity == rarity; });
}

EntityList GetAllGettableEntitiesOfRarity(Rarity rarity, const EncounterModel& model) {
  EntityList entities;
  GatherGettableEntitiesOfRarity(rarity, model, entities);
  return entities;
}

void GatherGettableEntitiesOfRarity(Rarity rarity, const EncounterModel& model, EntityList& into) {
  into.clear();
  const auto isGettable = [](const EntityModel* entity) { return IsForCurrentCommander(entity->CommanderUnique); };
  const RunRarities rarities(model);
  if (!rarities.AltersNone()) {
    for (const EntityModel& entity : EntityCatalogue()) {
      if (isGettable(&entity) && rarities.Counts(entity, rarity)) into.push_back(&entity);
    }
    return;
  }

  // Then each invader counts as what it prints, so only the lists of those printed rarities need a look. The models
  // lie in one array in catalogue order, so the order of their addresses is that order.
  static const auto byPrinted = Group(
      EntityCatalogue(), [](const EntityModel&) { return true; },
      [](const EntityModel& entity) { return entity.Rarity; });
  const EntityList& own = ListUnder(byPrinted, rarity);
  if (rarity == Rarity::Uncommon && rarities.HasCommonwealth()) {
    const EntityList& commons = ListUnder(byPrinted, Rarity::Common);
    std::ranges::merge(own, commons, std::back_inserter(into), std::less<>());
    std::erase_if(into, [&](const EntityModel* entity) { return !isGettable(entity); });
  } else {
    std::ranges::copy_if(own, std::back_inserter(into), isGettable);
  }
}

std::span<const ArtifactName> GetStarCards() { return StarCards; }

bool CheckEntityRarity(const EntityModel& entity, Rarity rarity, const EncounterModel& model) {
  return RunRarities(model).Counts(entity, rarity);
}

bool IsEntityGettableInCurrentRun(EntityName name) {
  return IsForCurrentCommander(GetCatalogueModel(name).CommanderUnique);
}

bool IsArtifactGettableInCurrentRun(ArtifactName name, const EncounterModel& model) {
  return IsArtifactGettableInCurrentRun(GetCatalogueModel(name), model);
}

bool IsArtifactGettableInCurrentRun(const ArtifactModel& artifact, const EncounterModel& model) {
  return GettableArtifacts(model).Contains(artifact);
}

GettableArtifacts::GettableArtifacts(const EncounterModel& model)
    : _model(model), _choice(RunChoice::Current()), _isAllUnlocked(DataManager::LoggerDataSO().UnlockAllMode) {
  for (const RunModName mod : model.CurrentRunMods) {
    const BanTest bans = BanOf(mod);
    if (bans != nullptr && !Lists(_bans, bans)) _bans.push_back(bans);
  }
}

bool GettableArtifacts::Contains(const ArtifactModel& artifact) const {
  const ArtifactName name = artifact.ArtifactName;
  if (std::ranges::any_of(_bans, [&](BanTest bans) { return bans(artifact); }) || IsIncomeToken(name)) return false;
  if (artifact.ConstellationUnique != ArtifactName::None) return _model.HasArtifact(artifact.ConstellationUnique);
  return IsForCurrentCommander(artifact.CommanderUnique, _choice) && (_isAllUnlocked || IsArtifactUnlocked(name));
}

// The offers ask the same bans through `GettableArtifacts`, which gathers the run's once for a whole list; this asks
// them of one artifact alone.
bool IsArtifactChallengeLocked(ArtifactName name, const EncounterModel& model) {
  return IsBanned(GetCatalogueModel(name), model);
}

int GetAdditionalXP(const EncounterModel& model) {
  const int xp = model.HasArtifact(ArtifactName::Megabrain) ? MegabrainXP : 0;
  if (!model.HasArtifact(ArtifactName::SignMagick)) return xp;
  return WrappingAdd(xp, TruncateToInt(model.GetArtifact(ArtifactName::SignMagick).GetCurrentValue(model)));
}

}  // namespace Trovane::ContentGetter
