/*
 * Puts invaders on the board, takes them off, and runs the effects that follow. Creation goes from
 * the model to the grid, then the view, then the spawn and buy lists; destruction clears the view
 * and the grid before any death effect runs. The three `ProcessEntity` tasks find the invader in
 * the model by its ID rather than on the grid, so death effects can still read one that has left
 * the board. They also run on their own, as when a neighbour's effects are repeated without its
 * being created or destroyed.
 */
#include "rules/effects/InvaderLifecycleTasks.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/core/InvaderKinds.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr float TipDelay = 0.5F;
constexpr int FallenAngelXP = 5;

/// A constellation takes in its invader's kin too: Blob's also takes Warped Blob. Kin is declared, not read from the
/// letters of the names: the two agree on every constellation of the game, and so a new invader whose name holds
/// another's is not swept into that one's constellation by chance.
void ApplyConstellations(const EncounterModel& model, EntityModel& entity) {
  for (const ArtifactID id : model.Constellations) {
    const ArtifactModel& constellation = model.GetArtifact(id);
    const bool isKin = ContentGetter::IsKinOf(entity.EntityName(), constellation.NestedEntity);
    if (!isKin || entity.Rarity == Rarity::Token) continue;
    entity.Constellation = constellation.ArtifactName;
    // A Warped invader takes the constellation's name but keeps its rarity. The loop goes on after
    // a match, so a later constellation of the same kin can overwrite an earlier one.
    if (entity.Rarity != Rarity::Warped) entity.Rarity = constellation.AlteredRarity;
  }
}

bool SpeaksOfTriggers(const EntityModel& entity) {
  return entity.ContextHighlight == ContextTag::Triggerable ||
         std::ranges::count(entity.NestedTooltips, NestedTooltipName::Trigger) > 0;
}

}  // namespace

// A null added value becomes 0, so that `Execute` can read `Value` as an amount in every case.
CreateEntityTask::CreateEntityTask(Arg entityName, Arg coord, Arg sourceCoord, Arg addedValue, bool isBuy)
    : Task({{ArgKey::EntityName, std::move(entityName)},
            {ArgKey::Coord, std::move(coord)},
            {ArgKey::SourceCoord, std::move(sourceCoord)},
            {ArgKey::Value, addedValue.IsNull() ? Arg(0) : std::move(addedValue)},
            {ArgKey::Misc, isBuy}}),
      _isBuy(isBuy) {}

Routine CreateEntityTask::Execute() {
  const auto name = GetArg<EntityName>(ArgKey::EntityName);
  const auto cell = GetArg<Coord>(ArgKey::Coord);
  const BigValue addedValue = GetAmount(ArgKey::Value);
  const auto source = TryGetArg<Coord>(ArgKey::SourceCoord);

  // The model comes first because the grid holds only the ID that it gives out. The constellation
  // is applied before the view is made, and the invader's own trigger effects are added before
  // `MiddleOfTask` is raised.
  EntityModel& entity = Model().AddModelItem(Model().EntityFactory.CreateEntityModel(name));
  Grid().AddEntityAtCoord(entity.ID, cell);
  ApplyConstellations(Model(), entity);
  co_await Run<AddTriggerEffectListTask>(entity.TriggerEffects);

  // A preview shows nothing past the first invader that it would create.
  if (Engine().IsPreviewMode()) co_await WaitUntil([] { return false; });
  // Reached only outside a preview, where the wait above never ends: the spawn and buy lists, the
  // log entry and the tip all belong to live play.
  co_await Board().CreateEntityView(entity.ID, cell, source);
  // Set before `MiddleOfTask`, whose effects can then read which invader arrived.
  SetArg(ArgKey::EntityID, entity.ID);
  if (IsNormalModeView()) Controller().Preview().ResetAllPreviews(false);
  // Its figure starts idling by itself when it is made, each at its own point of the breath.
  Board().UpdateChargeIcon(entity.ID);
  // Adds to what the model already has: 3 on top of 2 makes 5. Zero or less changes nothing.
  if (addedValue > 0) {
    entity.AddedValue += addedValue;
    Board().UpdateTooltip(entity.ID);
  }

  co_await RunTriggerEffects(Trigger::MiddleOfTask);
  co_await ReblockInvaders(*this);
  co_await Run<ProcessEntityOnSpawnTask>(entity.ID);
  // Clones and random spawns leave `_isBuy` false, so their buy lists stay unrun; a bought invader
  // runs its spawn list first.
  if (_isBuy) co_await Run<ProcessEntityOnBuyTask>(entity.ID);

  DataManager::LoggerDataSO().AddSpawnedEntity(name);
  Hud().UpdateDetails();
  if (SpeaksOfTriggers(entity)) Controller().Tips().TipOnce(TipName::TipTrigger, TipDelay);
}

DestroyEntityTask::DestroyEntityTask(Arg entityID)
    : Task({{ArgKey::EntityID, std::move(entityID)}, {ArgKey::Coord, {}}}) {}

Routine DestroyEntityTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::EntityID);
  // Destroying an invader that has already left the grid does nothing, so its death effects do not
  // run again and `Coord` stays empty.
  if (!Grid().IsEntityOnGrid(id)) co_return;
  // Must be read before `RemoveEntity`, after which the grid no longer places the invader.
  SetArg(ArgKey::Coord, Grid().GetEntityCoord(id, true));

  co_await Board().DestroyEntity(id);
  Sound().PlaySound(SoundName::P_Dissipate);
  Grid().RemoveEntity(id);
  Board().OnGridUpdated();

  co_await ReblockInvaders(*this);
  co_await Run<ProcessEntityOnDestroyTask>(id);
  Hud().UpdateDetails();
}

ProcessEntityOnBuyTask::ProcessEntityOnBuyTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine ProcessEntityOnBuyTask::Execute() {
  return Run(Model().GetEntity(GetArg<EntityID>(ArgKey::ModelID)).OnBuyTaskList);
}

ProcessEntityOnSpawnTask::ProcessEntityOnSpawnTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine ProcessEntityOnSpawnTask::Execute() {
  return Run(Model().GetEntity(GetArg<EntityID>(ArgKey::ModelID)).SpawnTaskList);
}

ProcessEntityOnDestroyTask::ProcessEntityOnDestroyTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine ProcessEntityOnDestroyTask::Execute() {
  const EntityModel& dead = Model().GetEntity(GetArg<EntityID>(ArgKey::ModelID));
  // The number of passes is fixed before the first one. Death Rattle repeats the whole sequence
  // rather than doubling each step in place: list, artifacts, witnesses, then all three again.
  for (int passes = Model().HasArtifact(ArtifactName::DeathRattle) ? 2 : 1; passes > 0; --passes) {
    co_await Run(dead.OnDestroyTaskList);
    co_await PayArtifacts(dead.ID);
    if (dead.Rarity != Rarity::Token) co_await PayWarpedInvaders(dead.ID);
  }
}

Routine ProcessEntityOnDestroyTask::PayArtifacts(EntityID dead) {
  // Looks the artifact up with `At`, so call it only once `HasArtifact` has said yes.
  const auto valueOf = [this](ArtifactName name) { return Make<ArtifactCurrentValue>(Model().ArtifactIDs.At(name)); };
  const bool isMigo = IsMigo(dead.EntityName);

  if (Model().HasArtifact(ArtifactName::Buzzsaw)) {
    // An attack of 6 with a Buzzsaw value of 2 scores 12.
    co_await Run<GainScoreTask>(dead, Times(Make<EntityCurrentValue>(dead), valueOf(ArtifactName::Buzzsaw)));
  }
  if (isMigo && Model().HasArtifact(ArtifactName::BookOfTheDead)) {
    co_await Run<GainGlobalMultTask>(valueOf(ArtifactName::BookOfTheDead), dead);
    co_await Run<GainShopTokenTask>(1, dead);
  }
  // Tokens have paid Buzzsaw and Book of the Dead by now; the artifacts below pay only for other
  // invaders.
  if (Model().GetEntity(dead).Rarity == Rarity::Token) co_return;
  if (Model().HasArtifact(ArtifactName::Bogland)) {
    co_await Run<GainBudgeTask>(dead);
    co_await Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Add, 1);
  }
  if (Model().HasArtifact(ArtifactName::ReAnimator)) {
    co_await Run<GainMiniDiceTask>(valueOf(ArtifactName::ReAnimator), dead);
  }
}

Routine ProcessEntityOnDestroyTask::PayWarpedInvaders(EntityID dead) {
  // One list serves both loops, so a change on the board during the first does not alter who pays
  // in the second. Two Warped Fallen Angels give 5 XP each, 10 a pass, or 20 with Death Rattle.
  // After a real death the dead invader is off the grid, but under `GhostTask` it still stands
  // there and can be its own witness.
  const auto witnesses = Grid().GetAllEntities();
  for (const EntityID witness : witnesses) {
    if (witness.EntityName == EntityName::WarpedBoomer) co_await Run<GainBudgeTask>(dead);
  }
  for (const EntityID witness : witnesses) {
    if (witness.EntityName == EntityName::WarpedFallenAngel) co_await Run<GiveAllArtifactsXPTask>(FallenAngelXP, dead);
  }
}

}  // namespace Trovane
