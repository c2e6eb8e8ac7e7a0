#include "rules/effects/ArtifactSlotTasks.h"

#include <algorithm>
#include <optional>

#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr float TipDelay = 2;

std::optional<int> FindFreeSlot(const EncounterModel& model, int first, int end) {
  for (int slot = first; slot < end; ++slot) {
    if (model.GetArtifact(model.ArtifactSlots[slot]).ArtifactName == ArtifactName::None) return slot;
  }
  return std::nullopt;
}

float GetAstrofloraValue(const EncounterModel& model) {
  if (!model.HasArtifact(ArtifactName::Astroflora)) return 0;
  return model.GetArtifact(ArtifactName::Astroflora).GetCurrentValue(model);
}

/// The shop's rarity follows Astroflora's value, which a change of its neighbours can move.
Routine FollowAstroflora(const ATask& task, float valueBefore) {
  if (valueBefore == 0 || !task.Model().HasArtifact(ArtifactName::Astroflora)) return {};
  return task.Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Add,
                                               GetAstrofloraValue(task.Model()) - valueBefore);
}

/// Its level, its experience and its rarity start afresh; the tallies and the `Used` flag carry over from its earlier
/// life. Two more things are put right, or its new life would be marred by the old one: a power takes no experience,
/// so it keeps the -1 that shows none rather than a 0 that its card would show as an empty bar; and the blocks go,
/// since no block reaches an artifact out of its slot, so one kept from before it was destroyed would stop what it
/// does on arrival, though the pilot that blocked it may be long gone.
ArtifactModel& Revive(ArtifactModel& artifact) {
  artifact.IsDestroyed = false;
  artifact.Level = 1;
  artifact.CurrentXP = artifact.ArtifactType == ArtifactType::Column ? 0 : -1;
  artifact.Rarity = ContentGetter::GetCatalogueModel(artifact.ArtifactName).Rarity;
  artifact.SetUnblocked();
  return artifact;
}

ArtifactModel& ObtainModel(EncounterModel& model, ArtifactName name) {
  if (model.ArtifactIDs.ContainsKey(name)) return Revive(model.GetArtifact(name));
  ArtifactModel& artifact = model.AddModelItem(model.ArtifactFactory.CreateArtifactModel(name));
  model.ArtifactIDs.Set(name, artifact.ID);
  return artifact;
}

/// The card is emptied before the slot takes its placeholder back.
void EmptySlot(const ATask& task, int slot) {
  task.Cards().SetEmpty(slot);
  task.Model().ArtifactSlots[slot] = task.Model().NoneArtifacts[slot];
}

/// A placeholder never moves: each empty slot holds its own.
void MoveToSlot(const ATask& task, ArtifactID id, int slot) {
  if (task.Model().GetArtifact(id).ArtifactName == ArtifactName::None) return EmptySlot(task, slot);
  task.Model().ArtifactSlots[slot] = id;
  task.Cards().CreateArtifactView(id, slot, std::nullopt);
}

void OfferTips(TipManager& tips, const ArtifactModel& artifact) {
  const auto explains = [&](NestedTooltipName term) { return std::ranges::count(artifact.NestedTooltips, term) > 0; };
  if (artifact.ContextHighlight == ContextTag::Triggerable || explains(NestedTooltipName::Trigger) ||
      explains(NestedTooltipName::WhenTrigger)) {
    tips.TipOnce(TipName::TipTrigger, TipDelay);
  }
  if (explains(NestedTooltipName::GlobalMult)) tips.TipOnce(TipName::TipMult, TipDelay);
}

}  // namespace

bool IsTrueColumnArtifact(const ArtifactModel& artifact) {
  return artifact.ArtifactName != ArtifactName::None && artifact.ArtifactType == ArtifactType::Column &&
         artifact.Rarity != Rarity::Curse;
}

CreateArtifactTask::CreateArtifactTask(ArtifactName artifactName, Arg position, bool isAstralArtifact, bool isShopBuy)
    : Task({{ArgKey::ArtifactName, artifactName}, {ArgKey::Value, std::move(position)}, {ArgKey::ModelID, {}}}),
      _isAstralArtifact(isAstralArtifact),
      _isShopBuy(isShopBuy) {}

Routine CreateArtifactTask::Execute() {
  const auto name = GetArg<ArtifactName>(ArgKey::ArtifactName);
  const int slot = WrappingSubtract(GetArg<int>(ArgKey::Value), 1);
  const ArtifactModel& occupant = Model().GetArtifact(Model().ArtifactSlots.at(slot));
  const float inheritedXP = occupant.ArtifactName == ArtifactName::FocusFuel ? occupant.GetCurrentValue(Model()) : 0;
  co_await Run<DestroyArtifactTask>(occupant.ID, _isShopBuy);

  const float astroflora = name != ArtifactName::Astroflora ? GetAstrofloraValue(Model()) : 0;
  ArtifactModel& artifact = ObtainModel(Model(), name);
  if (_isAstralArtifact) artifact.Rarity = Rarity::Astral;
  Model().ArtifactSlots[slot] = artifact.ID;
  Cards().CreateArtifactView(artifact.ID, slot,
                             _isShopBuy ? Controller().Selection().PreviousSelector() : std::nullopt);

  co_await Run<AddTriggerEffectListTask>(artifact.TriggerEffects);
  co_await Run(artifact.SpawnTaskList);
  SetArg(ArgKey::ModelID, artifact.ID);
  if (!Engine().IsPreviewMode()) OfferTips(Controller().Tips(), artifact);

  if (inheritedXP > 0) co_await Run<GiveArtifactXPTask>(artifact.ID, inheritedXP);
  co_await FollowAstroflora(*this, astroflora);
  co_await ReblockArtifacts(*this);
  Cards().UpdateArtifactViews();
}

DestroyArtifactTask::DestroyArtifactTask(Arg artifactID, bool isShopBuy)
    : Task({{ArgKey::ModelID, std::move(artifactID)}}), _isShopBuy(isShopBuy) {}

Routine DestroyArtifactTask::Execute() {
  ArtifactModel& artifact = Model().GetArtifact(GetArg<ArtifactID>(ArgKey::ModelID));
  if (artifact.IsDestroyed) co_return;
  const bool isPlaceholder = artifact.ArtifactName == ArtifactName::None;
  const float astroflora = artifact.ArtifactName != ArtifactName::Astroflora ? GetAstrofloraValue(Model()) : 0;

  if (_isShopBuy && !isPlaceholder) co_await Run<GainRerollTask>(artifact.ID);
  // An empty slot's placeholder feeds no sludge: otherwise the first artifact put on each slot would set it off once,
  // and every later one on that slot would not.
  if (IsTrueColumnArtifact(artifact) && Model().HasArtifact(ArtifactName::DirtySludge)) {
    const ArtifactID sludge = Model().ArtifactIDs.At(ArtifactName::DirtySludge);
    for (int level = 0; level < artifact.Level; ++level) co_await Run<ProcessArtifactTask>(sludge);
  }

  // What those set off may have taken it out of its slot already.
  if (const int slot = Model().GetArtifactIndex(artifact.ID); slot >= 0) {
    if (!isPlaceholder) Cards().OnDestroyView(artifact.ID);
    EmptySlot(*this, slot);
  }
  artifact.IsDestroyed = true;
  Board().UpdateDicePreview();
  Hud().UpdateDetails();

  co_await ReblockArtifacts(*this);
  co_await FollowAstroflora(*this, astroflora);
}

CreateLegendaryArtifactTask::CreateLegendaryArtifactTask(ArtifactName artifactName, int forcedSlot)
    : Task({{ArgKey::ArtifactName, artifactName}}), _forcedSlot(forcedSlot) {}

Routine CreateLegendaryArtifactTask::Execute() {
  const auto name = GetArg<ArtifactName>(ArgKey::ArtifactName);
  if (_forcedSlot > 0) return Run<CreateArtifactTask>(name, _forcedSlot);
  const auto slot = FindFreeSlot(Model(), SlotLayout::Legendaries.front(), SlotLayout::Legendaries.back() + 1);
  return slot ? Run<CreateArtifactTask>(name, *slot + 1) : Routine();
}

CreateStarCardTask::CreateStarCardTask(ArtifactName artifactName) : Task({{ArgKey::ArtifactName, artifactName}}) {}

Routine CreateStarCardTask::Execute() {
  const auto name = GetArg<ArtifactName>(ArgKey::ArtifactName);
  const auto slot = FindFreeSlot(Model(), EncounterModel::FirstStarCardSlot, EncounterModel::ArtifactSlotCount);
  if (!slot) co_return;
  co_await Run<CreateArtifactTask>(name, *slot + 1);
  Hud().SetStarCard(*slot - EncounterModel::FirstStarCardSlot, name);
}

SwapArtifactTask::SwapArtifactTask(Arg movingArtifact, Arg targetArtifact)
    : Task({{ArgKey::Misc, std::move(movingArtifact)}, {ArgKey::Misc2, std::move(targetArtifact)}}) {}

Routine SwapArtifactTask::Execute() {
  const auto moving = GetArg<ArtifactID>(ArgKey::Misc);
  const auto target = GetArg<ArtifactID>(ArgKey::Misc2);
  const int from = Model().GetArtifactIndex(moving);
  const int to = Model().GetArtifactIndex(target);
  // One that has left the slots, by the time the swap comes, has nowhere to move from or to.
  if (from < 0 || to < 0) co_return;

  const float astroflora = GetAstrofloraValue(Model());
  MoveToSlot(*this, moving, to);
  MoveToSlot(*this, target, from);
  co_await FollowAstroflora(*this, astroflora);
  co_await ReblockArtifacts(*this);
}

}  // namespace Trovane
