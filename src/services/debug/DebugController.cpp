/*
 * Fills a fixed set of cards from a catalogue, page by page, and queues cheats on the encounter's
 * engine. The first opening builds the catalogue, deals page 0 and shuffles the pilots, and paging
 * and changing pilots rely on that. Each catalogue entry is a variant whose type picks the Deal
 * overload for its card. The time scale and the pilot order bypass the engine: they are set
 * directly on the encounter's clock and model.
 */
#include "services/debug/DebugController.h"

#include <algorithm>
#include <cmath>

#include "rules/core/Arithmetic.h"
#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane {
namespace {

/// A card outside the draft row is free, and is never stored as frozen.
constexpr int FreeCardIndex = -1;
// Spells get it as both their warped and their astral chance, artifacts as the astral one alone,
// and invaders not at all.
constexpr float VariantChance = 0.02F;
constexpr int TokenGift = 3;

void Deal(DraftChoice& card, DraftType spell) {
  card.Initialize({.Type = spell, .WarpedChance = VariantChance, .AstralChance = VariantChance});
}

void Deal(DraftChoice& card, EntityName invader) { card.DebugInitializeUnit(invader); }

void Deal(DraftChoice& card, ArtifactName artifact) {
  card.Initialize({.Type = DraftType::Artifact, .Artifact = artifact, .AstralChance = VariantChance});
}

}  // namespace

bool DebugController::IsAvailable() { return DataManager::GetEnvironment().IsDevelopmentEditor; }

DebugController::DebugController(EncounterController& encounter, int pageSize) : _encounter(encounter) {
  for (int i = 0; i < pageSize; ++i) _cards.emplace_back(encounter, FreeCardIndex);
}

void DebugController::SetupDebug() {
  _isActive = true;
  // A filled catalogue means that the panel was opened before. Page, cards and pilot order then
  // stay as they were left.
  if (!_catalogue.empty()) return;
  BuildCatalogue();
  _maxPage = RoundToInt(static_cast<double>(_catalogue.size()) / static_cast<double>(_cards.size()));
  SetupShopToPage(0);
  _randomPilots = Randomize(Members<PilotName>(), SharedRandom());
  // None is a member of the enum but no pilot; left in, it would reach the front of the order
  // after enough presses.
  std::erase(_randomPilots, PilotName::None);
}

void DebugController::BuildCatalogue() {
  using enum Rarity;
  _catalogue = {DraftType::BuildTile, DraftType::Clone, DraftType::GiveArtifactXP,
                DraftType::Sacrifice, DraftType::Swap,  DraftType::ShieldInvader};
  for (const Rarity rarity : {Common, Uncommon, Rare, Legendary, Warped}) {
    for (const EntityModel* invader : ContentGetter::GetAllGettableEntitiesOfRarity(rarity, _encounter.Model())) {
      _catalogue.emplace_back(invader->EntityName());
    }
  }
  // Artifacts end with Power where the invaders end with Warped, and starters are left out
  // whatever their rarity.
  for (const Rarity rarity : {Common, Uncommon, Rare, Legendary, Power}) {
    for (const ArtifactName name : Members<ArtifactName>()) {
      if (name == ArtifactName::None) continue;
      const ArtifactModel& artifact = ContentGetter::GetCatalogueModel(name);
      if (artifact.Rarity == rarity && artifact.ArtifactType != ArtifactType::Starter) _catalogue.emplace_back(name);
    }
  }
}

void DebugController::SetupShopToPage(int page) {
  _currentPage = page;
  std::size_t entry = static_cast<std::size_t>(page) * _cards.size();
  for (DraftChoice& card : _cards) {
    if (entry < _catalogue.size()) {
      std::visit([&](auto content) { Deal(card, content); }, _catalogue[entry++]);
    } else {
      // Cards past the catalogue's end are hidden: with 24 entries and 10 cards, page 2 starts at
      // entry 20, deals four and hides six.
      card.Hide();
    }
  }
}

std::string DebugController::TimescaleText() const {
  // Rounded to tenths, because repeated steps of 0.1F leave a small error; the g format then
  // prints a scale of 1 as 1x.
  return fmt::format("{:g}x", std::nearbyint(_encounter.Routines().Clock().TimeScale() * 10) / 10);
}

void DebugController::StepTimeScale(int tenths) {
  Scheduler& clock = _encounter.Routines().Clock();
  clock.SetTimeScale(clock.TimeScale() + 0.1F * static_cast<float>(tenths));  // The clock refuses to run backwards.
}

// A scale of nothing could not be inverted to find what the pointer is over.
void DebugController::CameraZoomOutButton() { _camera.Scale = std::max(_camera.Scale - ZoomStep, ZoomStep); }

void DebugController::Toggle(ScreenPart part) {
  // erase returns how many it removed: 1 means that the part was hidden and now shows, 0 that it
  // was showing and is to be hidden.
  if (_hiddenParts.erase(part) == 0) _hiddenParts.insert(part);
}

void DebugController::GainBudge() {
  for (int i = 0; i < TokenGift; ++i) _encounter.Engine().Queue<GainBudgeTask>();
}

void DebugController::GainChrono() {
  for (int i = 0; i < TokenGift; ++i) _encounter.Engine().Queue<GainRerollTask>();
}

void DebugController::GainMoney() { _encounter.Engine().Queue<GainShopTokenTask>(TokenGift); }

void DebugController::GainHeart() {
  _encounter.Engine().Queue<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Add, 1);
}

void DebugController::PrepareWinningTurn() {
  if (!_encounter.IsPlayerPhase() || _encounter.Engine().IsBusy()) return;
  const BigValue target = _encounter.Model().GetBigDoubleValue(EncounterValue::TargetTributeScore);
  // The total is raised but not lowered: with a target of 300, a total of 120 becomes 300 and one
  // of 450 stays.
  if (_encounter.Model().GetBigDoubleValue(EncounterValue::TotalScore) < target) {
    _encounter.Engine().Queue<EncounterValueOperationTask>(EncounterValue::TotalScore, Operation::Replace, target);
  }
}

void DebugController::SkipRound() { _encounter.Engine().Queue<SetupNewTributeTask>(/*isEnteringEndless=*/false); }

void DebugController::ChangePilot() {
  // Empty until SetupDebug has run, and begin() + 1 below needs at least one element.
  if (_randomPilots.empty()) return;
  std::ranges::rotate(_randomPilots, _randomPilots.begin() + 1);
  _encounter.Model().PilotOrder = _randomPilots;
  // Sent after the model has the new order, so that a listener redrawing the map reads that one.
  PilotsChanged.Emit();
}

}  // namespace Trovane
