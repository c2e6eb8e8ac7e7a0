// A constellation either opens a set of three artifacts to the draft, or exalts one kind of invader.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/ControlFlowTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Builds the constellation definitions and publishes them as a table that pairs each name with its
// builder. A builder receives the Self handle and goes through one of two helpers: Opens fills in
// a list of artifacts, while Exalts stamps an invader and a rarity onto a set of rules that may be
// empty. Where the rules carry a task list, their trigger runs self.Process() to set that list
// off; the simpler ones run their task straight from the trigger. Builders keep no state of their
// own, and only describe work that is done later, when a trigger fires.
ArtifactDefinition Opens(std::vector<ArtifactName> set, std::vector<Keyword> keywords = {}) {
  return {.ArtifactType = ArtifactType::Constellation,
          .UniqueArtifacts = std::move(set),
          .NestedTooltips = std::move(keywords)};
}

/// Where no rules are given, the invader's own definition or the task concerned asks for the constellation.
ArtifactDefinition Exalts(EntityName invader, Rarity rarity, ArtifactDefinition rules = {}) {
  // The three assignments come after the rules are built, so they win over anything the caller put
  // in these fields. Callers therefore pass only tasks and triggers; a type, nested invader or
  // rarity set in the rules would be lost without a message.
  rules.ArtifactType = ArtifactType::Constellation;
  rules.NestedEntity = invader;
  rules.AlteredRarity = rarity;
  return rules;
}

// The task goes by the names it is handed, so callers list the warped form beside the plain one.
// Leaving out WarpedPixie, for example, would leave that invader out of the list given to the
// shield task.
ArtifactDefinition ShieldsEveryTurn(Self self, std::vector<EntityName> invaders) {
  return {.TriggerEffects = {self.OnTurnStart().Run(Make<GiveEntitiesShieldTask>(std::move(invaders)))}};
}

// The extra scoring sits in the task list and the trigger reaches it through self.Process(), so
// the two fields only work as a pair. One name is enough here because the condition tests kinship
// instead of looking through a list. The effect is placed before the scoring task, so the repeat
// is arranged while that scoring is still to come.
ArtifactDefinition RepeatsScoring(Self self, EntityName invader, int times) {
  return {.TaskList = {ScoreAgain(times)},
          .TriggerEffects = {self.Before<ScoreEntityTask>().If(InvaderIsKinOf(invader)).Run(self.Process())}};
}

ArtifactDefinition AegisArtifact(Self /*self*/) {
  return Opens({ArtifactName::Firewall, ArtifactName::PineHead, ArtifactName::Phalanx}, {Keyword::Shield});
}

// Membership is recorded on both sides: each of these three artifacts also names Corvus in its
// ConstellationUnique field. Moving an artifact to another constellation means changing the list
// here and the field in its own definition.
ArtifactDefinition CorvusArtifact(Self /*self*/) {
  return Opens({ArtifactName::TheWatcher, ArtifactName::RitualBlade, ArtifactName::ReAnimator});
}

ArtifactDefinition ExodiumArtifact(Self /*self*/) {
  return Opens({ArtifactName::AlphaBot, ArtifactName::BetaBot, ArtifactName::OmegaBot});
}

ArtifactDefinition FortunaArtifact(Self /*self*/) {
  return Opens({ArtifactName::SteamPipe, ArtifactName::BronzeWings, ArtifactName::Lemonade}, {Keyword::ShopToken});
}

ArtifactDefinition GlacialisArtifact(Self /*self*/) {
  return Opens({ArtifactName::Brinicles, ArtifactName::BigFridge, ArtifactName::FrostCubes});
}

ArtifactDefinition MagusArtifact(Self /*self*/) {
  return Opens({ArtifactName::Cantrip, ArtifactName::SignMagick, ArtifactName::Silverheart});
}

ArtifactDefinition NullusArtifact(Self /*self*/) {
  return Opens({ArtifactName::PlanetX, ArtifactName::SolarSail, ArtifactName::Galactory});
}

// Ruina's members are spread over two groups of definitions, Ashen Arrow among the growth
// artifacts and the other two among the passive ones, and all three point back here through
// ConstellationUnique.
ArtifactDefinition RuinaArtifact(Self /*self*/) {
  return Opens({ArtifactName::AshenArrow, ArtifactName::FocusFuel, ArtifactName::DirtySludge});
}

ArtifactDefinition TempusArtifact(Self /*self*/) {
  return Opens({ArtifactName::StasisCube, ArtifactName::Quendulum, ArtifactName::SunflowerDial}, {Keyword::Chrono});
}

ArtifactDefinition VolcanusArtifact(Self /*self*/) {
  return Opens({ArtifactName::Boombox, ArtifactName::Decimator, ArtifactName::ToxicPlume}, {Keyword::Budge});
}

ArtifactDefinition FaeMajorArtifact(Self self) {
  return Exalts(EntityName::Pixie, Rare, ShieldsEveryTurn(self, {EntityName::Pixie, EntityName::WarpedPixie}));
}

ArtifactDefinition GaleaMajorArtifact(Self self) {
  return Exalts(EntityName::Shelled, Rare, RepeatsScoring(self, EntityName::Shelled, 1));
}

ArtifactDefinition CapraMaxArtifact(Self /*self*/) { return Exalts(EntityName::Broodmother, Legendary); }

ArtifactDefinition MigoMajorArtifact(Self /*self*/) { return Exalts(EntityName::Migo, Uncommon); }

ArtifactDefinition PluribusMajorArtifact(Self /*self*/) { return Exalts(EntityName::Swarmer, Uncommon); }

ArtifactDefinition IgnisMajorArtifact(Self self) {
  return Exalts(EntityName::Rocketeer, Rare,
                ShieldsEveryTurn(self, {EntityName::Rocketeer, EntityName::WarpedRocketeer}));
}

ArtifactDefinition QuadraMajorArtifact(Self self) {
  // The vector is spelled out because a bare braced list has no type that a function template
  // could deduce. ShieldsEveryTurn avoids this by taking a typed vector as its parameter.
  return Exalts(EntityName::Sponge, Rare,
                {.TriggerEffects = {self.OnTurnStart().Run(
                     Make<GiveEntitiesChargeTask>(std::vector{EntityName::Sponge, EntityName::WarpedSponge}))}});
}

ArtifactDefinition InsectumMaxArtifact(Self /*self*/) { return Exalts(EntityName::Spikebug, Legendary); }

// Raises the value of a Vengoid's creation task by 1000 before that task runs; afterwards the
// change would come too late to count. Glass Teeth alters the same argument with the same Add
// operation, so the two stack in either order: a Vengoid created with 50 while Glass Teeth is
// worth 15 arrives with 50 + 1000 + 15 = 1065.
ArtifactDefinition VindictusMaxArtifact(Self self) {
  return Exalts(EntityName::Vengoid, Legendary,
                {.TaskList = {Make<ModTask>(ArgKey::Value, Operation::Add, 1000, NearestTask<CreateEntityTask>())},
                 .TriggerEffects = {self.Before<CreateEntityTask>()
                                        .If(IsKinOf(RunningArg(ArgKey::EntityName), EntityName::Vengoid))
                                        .Run(self.Process())}});
}

// Uses the same rules as Galea Major and Respuo Max, but asks for 3 repeats where they ask for 1.
ArtifactDefinition StellaMaxArtifact(Self self) {
  return Exalts(EntityName::Pulsar, Legendary, RepeatsScoring(self, EntityName::Pulsar, 3));
}

ArtifactDefinition EchoMaxArtifact(Self /*self*/) { return Exalts(EntityName::Echo, Legendary); }

ArtifactDefinition TextumMajorArtifact(Self /*self*/) { return Exalts(EntityName::Weaver, Legendary); }

ArtifactDefinition ArcusMajorArtifact(Self self) {
  return Exalts(EntityName::Shooter, Uncommon,
                ShieldsEveryTurn(self, {EntityName::Shooter, EntityName::WarpedShooter}));
}

ArtifactDefinition OrchidaeMaxArtifact(Self /*self*/) { return Exalts(EntityName::Orchid, Legendary); }

ArtifactDefinition BlobusMajorArtifact(Self /*self*/) { return Exalts(EntityName::Blob, Rare); }

ArtifactDefinition DisruptusMajorArtifact(Self /*self*/) { return Exalts(EntityName::Boomer, Rare); }

ArtifactDefinition RespuoMaxArtifact(Self self) {
  return Exalts(EntityName::Spitter, Legendary, RepeatsScoring(self, EntityName::Spitter, 1));
}

ArtifactDefinition HispidusMajorArtifact(Self /*self*/) { return Exalts(EntityName::Virus, Rare); }

ArtifactDefinition JubatusMajorArtifact(Self /*self*/) { return Exalts(EntityName::Martian, Rare); }

ArtifactDefinition LuminosMajorArtifact(Self /*self*/) { return Exalts(EntityName::TimeAngel, Uncommon); }

// A builder has internal linkage, so it can be reached from outside only through its row here. A
// new constellation needs both the function and the row.
constexpr Entry Entries[] = {
    {ArtifactName::Aegis, AegisArtifact},
    {ArtifactName::Corvus, CorvusArtifact},
    {ArtifactName::Exodium, ExodiumArtifact},
    {ArtifactName::Fortuna, FortunaArtifact},
    {ArtifactName::Glacialis, GlacialisArtifact},
    {ArtifactName::Magus, MagusArtifact},
    {ArtifactName::Nullus, NullusArtifact},
    {ArtifactName::Ruina, RuinaArtifact},
    {ArtifactName::Tempus, TempusArtifact},
    {ArtifactName::Volcanus, VolcanusArtifact},
    {ArtifactName::FaeMajor, FaeMajorArtifact},
    {ArtifactName::GaleaMajor, GaleaMajorArtifact},
    {ArtifactName::CapraMax, CapraMaxArtifact},
    {ArtifactName::MigoMajor, MigoMajorArtifact},
    {ArtifactName::PluribusMajor, PluribusMajorArtifact},
    {ArtifactName::IgnisMajor, IgnisMajorArtifact},
    {ArtifactName::QuadraMajor, QuadraMajorArtifact},
    {ArtifactName::InsectumMax, InsectumMaxArtifact},
    {ArtifactName::VindictusMax, VindictusMaxArtifact},
    {ArtifactName::StellaMax, StellaMaxArtifact},
    {ArtifactName::EchoMax, EchoMaxArtifact},
    {ArtifactName::TextumMajor, TextumMajorArtifact},
    {ArtifactName::ArcusMajor, ArcusMajorArtifact},
    {ArtifactName::OrchidaeMax, OrchidaeMaxArtifact},
    {ArtifactName::BlobusMajor, BlobusMajorArtifact},
    {ArtifactName::DisruptusMajor, DisruptusMajorArtifact},
    {ArtifactName::RespuoMax, RespuoMaxArtifact},
    {ArtifactName::HispidusMajor, HispidusMajorArtifact},
    {ArtifactName::JubatusMajor, JubatusMajorArtifact},
    {ArtifactName::LuminosMajor, LuminosMajorArtifact},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it without
// copying.
std::span<const Entry> Constellations() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
