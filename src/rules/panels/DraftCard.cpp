/*
 * Turns a deal, a frozen slot or an invader's name into a finished card with its model, rarity,
 * price and curse. Roll settles the card in a fixed order: first the content, then a possible
 * astral or warped change, then the curse, since the curse depends on the final rarity. Its draws
 * come from the run's own generator, so adding, dropping or moving one changes what the run draws
 * afterwards. Restore rebuilds from stored values through the same helpers and draws nothing.
 */
#include "rules/panels/DraftCard.h"

#include <algorithm>
#include <string>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"
#include "rules/core/WarpedTwin.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane {
namespace {

constexpr int CurseDiscount = 2;
constexpr int HamperedSpellCost = 3;
constexpr int CloneCost = 3;
// With no chrono token left, a rich player is offered them in bulk.
constexpr int TokensForThreeRerolls = 7;
constexpr int TokensForNineRerolls = 13;

// A chance of 100 lies far above any draw, so PermaCursed always succeeds and outranks Scarcity.
// It still needs CursedShop, which RollCurse checks first. Only rare and legendary cards get this
// far, so the second number of each pair is the legendary one.
float CurseChance(Rarity rarity, const EncounterModel& model) {
  if (model.HasRunMod(RunModName::PermaCursed)) return 100;
  if (model.HasRunMod(RunModName::Scarcity)) return rarity == Rarity::Rare ? 0.3F : 0.4F;
  return rarity == Rarity::Rare ? 0.2F : 0.33F;
}

/// The tutorial takes the draw too, but never gets an astral or warped card.
bool RollMutation(float chance, EncounterModel& model) {
  const double draw = model.Random.NextDouble();
  return chance >= draw && model.Choice.CurrentDifficulty != DifficultyName::Tutorial;
}

bool RollCurse(Rarity rarity, EncounterModel& model) {
  // The draw comes last, so a card that cannot be cursed, or a run without CursedShop, takes
  // nothing from the generator.
  return DraftCard::CanBeCursed(rarity) && model.HasRunMod(RunModName::CursedShop) &&
         model.Random.NextDouble() < CurseChance(rarity, model);
}

/// Astral and warped cards are always cursed, and no cheaper for it.
void ApplyCurse(DraftCard& card, bool hasRolledCurse) {
  if (card.Rarity == Rarity::Astral || card.Rarity == Rarity::Warped) {
    card.IsCursed = true;
  } else if (hasRolledCurse) {
    card.IsCursed = true;
    // Only the card's price drops; the model inside keeps the printed one. A cost of 5 becomes 3,
    // and a cost of 1 stops at 0.
    card.Cost = std::max(card.Cost - CurseDiscount, 0);
  }
}

DraftCard CardOf(ArtifactModel artifact) {
  return {
      .Type = DraftType::Artifact, .Cost = artifact.Cost, .Rarity = artifact.Rarity, .Artifact = std::move(artifact)};
}

DraftCard CardOf(EntityModel entity) {
  // Read before the entity is moved into the card, because DrawnEntity is filled in after that
  // move.
  const EntityName name = entity.EntityName();
  return {.Type = DraftType::Entity,
          .Cost = entity.Cost,
          .Rarity = entity.Rarity,
          .Entity = std::move(entity),
          .DrawnEntity = name};
}

DraftCard RollArtifact(const DraftDeal& deal, EncounterModel& model) {
  ArtifactModel artifact = ContentGetter::GetCatalogueModel(deal.Artifact);
  // The rarity changes on a copy of the catalogue model and before the card is made, so card and
  // model agree. An astral card then skips the curse draw.
  if (RollMutation(deal.AstralChance, model)) artifact.Rarity = Rarity::Astral;
  DraftCard card = CardOf(std::move(artifact));
  ApplyCurse(card, RollCurse(card.Rarity, model));
  return card;
}

DraftCard RollInvader(const DraftDeal& deal, EncounterModel& model, bool isScriptedShop) {
  // The scripted shop makes this draw too and then overwrites the result.
  EntityName drawn = ContentGetter::GetRandomShopEntity(model);
  if (isScriptedShop) drawn = EntityName::Migo;
  EntityName name = drawn;
  if (RollMutation(deal.WarpedChance, model)) {
    name = WarpedTwinOf(drawn);
  }

  DraftCard card = DraftCard::ForInvader(name, model);
  // ForInvader has put the final name here, which may be the warped one.
  card.DrawnEntity = drawn;
  if (IsMigo(name) && model.HasArtifact(ArtifactName::MigoMajor)) card.Cost = 0;
  ApplyCurse(card, RollCurse(card.Rarity, model));
  return card;
}

// The rarity decides the size of the card: common gives 1 token, rare 3, legendary 9. Each costs
// as much as it gives, so a player with 7 shop tokens keeps 4 after the rare card, and one with 13
// keeps 4 after the legendary. Any chrono token left means the plain card.
Rarity RerollRarity(const EncounterModel& model) {
  if (model.GetIntValue(EncounterValue::ChronoToken) != 0) return Rarity::Common;
  const int tokens = model.GetIntValue(EncounterValue::ShopToken);
  if (tokens >= TokensForNineRerolls) return Rarity::Legendary;
  return tokens >= TokensForThreeRerolls ? Rarity::Rare : Rarity::Common;
}

// Spells never pass through RollCurse, so the legendary Clone carries no curse.
Rarity RollSpellRarity(DraftType type, EncounterModel& model) {
  switch (type) {
    case DraftType::GainBudge:
      return ContentGetter::GetRandomRarityIsGreaterThan(model, Rarity::Rare) ? Rarity::Rare : Rarity::Common;
    case DraftType::GiveArtifactXP: return ContentGetter::GetRandomRarity(model);
    case DraftType::GainReroll: return RerollRarity(model);
    case DraftType::ShieldInvader: return Rarity::Uncommon;
    case DraftType::Clone: return Rarity::Legendary;
    case DraftType::BloodSacrifice: return Rarity::Warped;
    default: return Rarity::Common;
  }
}

// Takes the rarity ready-made, so that Roll can pass a fresh one and Restore the stored one.
// Spells not priced here keep the card's default cost of 1.
DraftCard SpellCard(DraftType type, Rarity rarity, const EncounterModel& model) {
  DraftCard card{.Type = type, .Rarity = rarity, .IsCursed = type == DraftType::BloodSacrifice};
  // A reroll card costs what it gives, and never less than the plain card's one token.
  if (type == DraftType::GainReroll) card.Cost = std::max(card.TokenCount(), 1);
  if (type == DraftType::Clone) card.Cost = CloneCost;
  if (type == DraftType::Swap && model.HasRunMod(RunModName::Jammed)) card.Cost = HamperedSpellCost;
  // BloodSacrifice is a type of its own, so Morality does not raise its price.
  if (type == DraftType::Sacrifice && model.HasRunMod(RunModName::Morality)) card.Cost = HamperedSpellCost;
  return card;
}

}  // namespace

DraftCard DraftCard::Roll(const DraftDeal& deal, EncounterModel& model, bool isScriptedShop) {
  if (deal.Type == DraftType::Artifact) return RollArtifact(deal, model);
  if (deal.Type == DraftType::Entity) return RollInvader(deal, model, isScriptedShop);
  // The swap happens before the rarity is chosen, which is how the blood version gets its warped
  // rarity and its curse.
  const DraftType type = deal.Type == DraftType::Sacrifice && model.IsBeastMode ? DraftType::BloodSacrifice : deal.Type;
  return SpellCard(type, RollSpellRarity(type, model), model);
}

DraftCard DraftCard::Restore(const EncounterModel& model, int slot) {
  const auto index = static_cast<std::size_t>(slot);
  const DraftType type = model.FrozenDrafts.at(index);
  // The model must hold the matching artifact or entity for such a slot; value() throws if it is
  // empty. The card takes a copy and the slot stays as it was.
  if (type == DraftType::Artifact || type == DraftType::Entity) {
    DraftCard card = type == DraftType::Artifact ? CardOf(model.FrozenArtifacts[index].value())
                                                 : CardOf(model.FrozenEntities[index].value());
    // The stored model still has its printed price, so the discount is taken once and not on top
    // of an earlier one.
    ApplyCurse(card, model.FrozenDraftCursed[index]);
    return card;
  }
  DraftCard card = SpellCard(type, model.FrozenDraftRarity[index], model);
  if (type == DraftType::BloodSacrifice) card.Cost = 0;
  return card;
}

DraftCard DraftCard::ForInvader(EntityName name, const EncounterModel& model) {
  EntityModel entity = ContentGetter::GetCatalogueModel(name);
  for (const ArtifactID id : model.Constellations) {
    // Going by the text of the name, an invader's constellation also takes its warped form.
    const ArtifactModel& constellation = model.GetArtifact(id);
    if (NameOf(name).find(NameOf(constellation.NestedEntity)) == std::string_view::npos) continue;
    // If several constellations match, the last in the run's list stands. The new rarity counts
    // for the curse roll too: an invader raised to rare can be cursed. A warped one keeps its
    // rarity, which ApplyCurse needs to see.
    entity.Constellation = constellation.ArtifactName;
    if (entity.Rarity != Rarity::Warped) entity.Rarity = constellation.AlteredRarity;
  }
  return CardOf(std::move(entity));
}

int DraftCard::TokenCount() const {
  // Budge cards come first because their plain card gives 2, where a plain reroll gives 1.
  if (Type == DraftType::GainBudge) return Rarity == Rarity::Rare ? 3 : 2;
  switch (Rarity) {
    case Rarity::Legendary: return 9;
    case Rarity::Rare: return 3;
    case Rarity::Common: return 1;
    // The shop deals no other reroll card; one that a save or the debug panel makes of another rarity gives nothing.
    default: return 0;
  }
}

// Type itself stays GainBudge or GainReroll, which ActsAtOnce and TokenCount test. The rarities
// here must keep step with TokenCount, or the picture would promise another number than the card
// gives.
DraftType DraftCard::Look() const {
  if (Type == DraftType::GainBudge && Rarity == Rarity::Rare) return DraftType::Gain3Budge;
  if (Type == DraftType::GainReroll && Rarity == Rarity::Rare) return DraftType::Gain3Reroll;
  if (Type == DraftType::GainReroll && Rarity == Rarity::Legendary) return DraftType::Gain9Reroll;
  return Type;
}

bool DraftCard::HasCompletionStar() const {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  if (Artifact) return progress.HasCompletionStar(Artifact->ArtifactName);
  // Goes by the drawn name, so an invader that warped in Roll shows the star of its plain form. A
  // spell has neither model and gets none.
  return Entity && progress.HasCompletionStar(DrawnEntity);
}

}  // namespace Trovane
