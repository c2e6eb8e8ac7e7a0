// Column artifacts that watch for nothing themselves: another rule reads their value or processes them.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

/// Adds to the attack of the invaders in every bot's column.
ArtifactDefinition AlphaBotArtifact(Self /*self*/) {
  return {.Rarity = Common,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Exodium};
}

/// Processed when an invader scores with a shield, which it then always loses.
ArtifactDefinition BlitzArmorArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Shield, Keyword::Budge, Keyword::GlobalMult},
          .ContextTags = {Tag::GainBudge},
          .TaskList = {GainBudge(self), GainMult(self.Value(), self)}};
}

/// Adds to the attack of every Migo.
ArtifactDefinition BookOfTheLivingArtifact(Self /*self*/) {
  return {.Rarity = Common,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::Migo};
}

/// Adds to the dice power of every pair.
ArtifactDefinition CosmicDiceArtifact(Self /*self*/) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::DiceMult, Keyword::BaseDice}};
}

/// Processed for each die that rolls its face, which is then rolled again.
ArtifactDefinition CyclotronArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .CommanderUnique = CommanderName::Shambler,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Budge, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice, Tag::GainBudge},
          .TaskList = {GainBudge(self), GainMiniDice(self.Value(), self)}};
}

/// Processed once for each level of a column artifact that is destroyed.
ArtifactDefinition DirtySludgeArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .ConstellationUnique = ArtifactName::Ruina,
          .NestedTooltips = {Keyword::ShopToken, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainShopTokens(1, self), GainMiniDice(self.Value(), self)}};
}

/// Processed for each die that rolls its face, which is then rolled again.
ArtifactDefinition ExoMagnetArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)}};
}

/// Processed when the last honey is collected from its column.
ArtifactDefinition FlyingStingerArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 50,
          .ValuePerLevel = 50,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(2, self), GiveAttackToAll(self.Value(), self)}};
}

/// Passes its value on as experience to the artifact that replaces it.
ArtifactDefinition FocusFuelArtifact(Self /*self*/) {
  return {.Rarity = Common,
          .Cost = 3,
          .BaseValue = 10,
          .ValuePerLevel = 25,
          .ValuePerLevelType = Per::XP,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Ruina,
          .NestedTooltips = {Keyword::ArtifactXP}};
}

/// Adds its value to the artifacts on either side.
ArtifactDefinition GoldenHaloArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .Cost = 3,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Blank,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Eclipse};
}

/// Adds to the dice power of every column with a phantom die.
ArtifactDefinition GravestonesArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Phantom,
          .NestedTooltips = {Keyword::BaseDice, Keyword::DiceMult}};
}

/// Adds to the attack of every shielded invader.
ArtifactDefinition HelixShellArtifact(Self /*self*/) {
  return {.Rarity = Uncommon,
          .BaseValue = 40,
          .ValuePerLevel = 40,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::Shielded,
          .NestedTooltips = {Keyword::Shield}};
}

/// Acts only when something else triggers it.
ArtifactDefinition HiddenPortalArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::Trigger, Keyword::MiniDice, Keyword::GlobalMult},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(6, self), GainMult(self.Value(), self)}};
}

/// Processed and destroyed in place of the loss of a heart.
ArtifactDefinition LizardTailArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 3,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::MiniDice,
          .CommanderUnique = CommanderName::Hemophage,
          .NestedTooltips = {Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {Make<EncounterValueOperationTask>(EncounterValue::Rage, Operation::Add, 1),
                       GainMiniDice(self.Value())}};
}

/// Adds to the dice power of a fourth or fifth die that lands alone.
ArtifactDefinition LoneDragonArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Kraken,
          .NestedTooltips = {Keyword::BaseDice, Keyword::DiceMult}};
}

/// Turns the dice that roll its face into stars, and is processed at a launch with three stars or more.
ArtifactDefinition MassRelayArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 20,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Unit,
          .CommanderUnique = CommanderName::Shambler,
          .NestedTooltips = {Keyword::BaseDice},
          .TaskList = {Make<ScoreRandomInvadersOutsideColumnTask>(/*position=*/-1, self.Value(), self)}};
}

/// Adds to the dice power of every bot's column.
ArtifactDefinition OmegaBotArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Exodium,
          .NestedTooltips = {Keyword::DiceMult, Keyword::BaseDice}};
}

/// Gives mini dice as part of the death of any invader but a token.
ArtifactDefinition ReAnimatorArtifact(Self /*self*/) {
  return {.Rarity = Uncommon,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Corvus,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token, Keyword::OnDestroy, Keyword::MiniDice},
          .ContextTags = {Tag::OnDeath, Tag::GainMiniDice}};
}

/// Raises the share of attack that a sacrifice passes on.
ArtifactDefinition RitualBladeArtifact(Self /*self*/) {
  return {.Rarity = Common,
          .BaseValue = 25,
          .ValuePerLevel = 25,
          .ValuePerLevelType = Per::Percent,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Corvus};
}

/// Adds to the experience that a spell gives.
ArtifactDefinition SignMagickArtifact(Self /*self*/) {
  return {.Rarity = Uncommon,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::XP,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Magus,
          .NestedTooltips = {Keyword::ArtifactXP}};
}

/// Brings the shield spell into the draft, and makes it give attack too.
ArtifactDefinition SilverheartArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Percent,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Magus,
          .NestedTooltips = {Keyword::Shield}};
}

/// Processed for each die that rolls its face, which is then frozen for good.
ArtifactDefinition StasisCubeArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Tempus,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Chrono},
          .TaskList = {GiveAttackToAll(self.Value(), self)}};
}

/// Adds to the dice power of every column with honey.
ArtifactDefinition SugarCubeArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::DiceMult, Keyword::BaseDice}};
}

/// Raises the chance that the draft offers warped invaders.
ArtifactDefinition WickedMirrorArtifact(Self /*self*/) {
  return {.Rarity = Legendary,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Percent,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::Warped}};
}

constexpr Entry Entries[] = {
    {ArtifactName::AlphaBot, AlphaBotArtifact},
    {ArtifactName::BlitzArmor, BlitzArmorArtifact},
    {ArtifactName::BookOfTheLiving, BookOfTheLivingArtifact},
    {ArtifactName::CosmicDice, CosmicDiceArtifact},
    {ArtifactName::Cyclotron, CyclotronArtifact},
    {ArtifactName::DirtySludge, DirtySludgeArtifact},
    {ArtifactName::ExoMagnet, ExoMagnetArtifact},
    {ArtifactName::FlyingStinger, FlyingStingerArtifact},
    {ArtifactName::FocusFuel, FocusFuelArtifact},
    {ArtifactName::GoldenHalo, GoldenHaloArtifact},
    {ArtifactName::Gravestones, GravestonesArtifact},
    {ArtifactName::HelixShell, HelixShellArtifact},
    {ArtifactName::HiddenPortal, HiddenPortalArtifact},
    {ArtifactName::LizardTail, LizardTailArtifact},
    {ArtifactName::LoneDragon, LoneDragonArtifact},
    {ArtifactName::MassRelay, MassRelayArtifact},
    {ArtifactName::OmegaBot, OmegaBotArtifact},
    {ArtifactName::ReAnimator, ReAnimatorArtifact},
    {ArtifactName::RitualBlade, RitualBladeArtifact},
    {ArtifactName::SignMagick, SignMagickArtifact},
    {ArtifactName::Silverheart, SilverheartArtifact},
    {ArtifactName::StasisCube, StasisCubeArtifact},
    {ArtifactName::SugarCube, SugarCubeArtifact},
    {ArtifactName::WickedMirror, WickedMirrorArtifact},
};

}  // namespace

std::span<const Entry> PassiveArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
