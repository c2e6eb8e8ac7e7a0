#include "rules/panels/ConstellationController.h"

#include <algorithm>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr double ShowTime = 0.3;
constexpr double PanelOpeningTime = 0.2;

ContentGetter::ArtifactList DrawConstellations(EncounterModel& model) {
  auto candidates = ContentGetter::GetAllArtifactsOfType(ArtifactType::Constellation);
  std::erase_if(candidates, [&](const ArtifactModel* candidate) {
    return !ContentGetter::IsArtifactGettableInCurrentRun(candidate->ArtifactName, model);
  });
  auto drawn = PickRandom(candidates, 2, model.Random);

  std::erase_if(candidates, [&](const ArtifactModel* candidate) {
    return candidate->UniqueArtifacts.empty() || std::ranges::count(drawn, candidate) > 0;
  });
  drawn.push_back(PickRandom(candidates, model.Random));
  return Randomize(drawn, model.Random);
}

bool IsCovered(const ConstellationSlot& slot) { return !slot.IsLocked && !slot.IsRevealed; }

}  // namespace

Routine ConstellationController::CreateConstellations() {
  EncounterModel& model = Encounter().Model();
  const auto drawn = DrawConstellations(model);
  for (int index = 0; index < SlotCount; ++index) {
    _slots[index] = {.Name = drawn[index]->ArtifactName, .IsLocked = ContentGetter::IsConstellationLocked(index)};
    if (_slots[index].IsLocked) continue;
    const int slot = SlotLayout::FirstConstellation + index;
    co_await Encounter().Engine().Run<CreateArtifactTask>(_slots[index].Name, slot + 1);
    model.Constellations.push_back(model.ArtifactSlots[slot]);
  }
  View().OnContentChanged();
}

void ConstellationController::UpdateConstellationView() {
  const EncounterModel& model = Encounter().Model();
  _isButtonShown = ContentGetter::IsConstellationsUnlocked();
  for (int index = 0; index < std::min<int>(SlotCount, std::ssize(model.Constellations)); ++index) {
    _slots[index] = {.Name = model.GetArtifact(model.Constellations[index]).ArtifactName,
                     .IsLocked = ContentGetter::IsConstellationLocked(index)};
  }
  View().OnContentChanged();
}

bool ConstellationController::IsUnlockConstellationTipActive() const {
  return _isShowing && !DataManager::LoggerDataSO().IsConstellationRevealed;
}

void ConstellationController::OnPressUnlockConstellation() {
  DataManager::LoggerDataSO().IsConstellationRevealed = true;
  View().OnContentChanged();
}

void ConstellationController::Show(bool isFirstTime) {
  // Once open, the screen stays as it is until the player leaves it: a second press does not start it over, since
  // that would lower the continue button and, at the start of a run, raise it again before every panel is uncovered.
  if (_isShowing || Encounter().Tips().Stage().AreMenusOpen()) return;
  _isShowing = _isTransitioning = true;
  View().OnShown();
  Encounter().Routines().After(ShowTime, [this, isFirstTime] {
    _isTransitioning = false;
    _isButtonShown = true;
    View().OnContentChanged();
    if (!isFirstTime) ShowProceedButton();
  });
}

void ConstellationController::RevealNextOrContinue() {
  if (_isTransitioning) return;
  if (const auto covered = std::ranges::find_if(_slots, IsCovered); covered != _slots.end()) {
    OnPressReveal(static_cast<int>(covered - _slots.begin()));
  } else {
    OnContinuePressed();
  }
}

void ConstellationController::OnPressReveal(int index) {
  ConstellationSlot& slot = _slots.at(static_cast<std::size_t>(index));
  // Only a covered panel on an open screen is uncovered: a locked panel has no cover, and a press that comes in as the
  // screen goes must not start a reveal out of sight.
  if (!_isShowing || slot.IsLocked || std::exchange(slot.IsRevealing, true)) return;
  Encounter().Routines().Start(Reveal(index));
}

Routine ConstellationController::Reveal(int index) {
  View().OnRevealStarted(index);
  co_await WaitForSeconds(UncoverTime);
  View().OnUncovered(index);
  co_await WaitForSeconds(PanelOpeningTime);
  _slots[index].IsRevealed = true;
  // A reveal that ends while the player is already leaving raises no button.
  if (_isShowing && !_isTransitioning && std::ranges::none_of(_slots, IsCovered)) ShowProceedButton();
}

void ConstellationController::ShowProceedButton() {
  if (!std::exchange(_proceedIsShowing, true)) View().ShowProceedButton();
}

void ConstellationController::OnContinuePressed() {
  // The way out is there only once the continue button has risen, which also keeps out a second exit.
  if (!std::exchange(_proceedIsShowing, false)) return;
  _isTransitioning = true;
  View().OnHidden();
  Encounter().Routines().After(ExitTime, [this] { _isShowing = _isTransitioning = false; });
}

}  // namespace Trovane
