#include "rules/engine/SelectionController.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/RandomPicks.h"
#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/engine/TaskEngine.h"
#include "rules/engine/Value.h"

namespace Trovane {

Routine SelectionController::RunSelection(Selection selection, std::optional<ID>* pick) {
  EngineHost& host = _engine.Host();
  _justCancelled = false;
  _previousSelector = selection.Selector;
  _current = std::move(selection);
  _pick.reset();
  _hadValidChoices = HasValidChoices();
  host.SelectionView().OnSelectionStarted();

  const bool isMuffled = DataManager::SettingsData().TacticalMusicMode;
  if (isMuffled) host.Sound().SetSlowMo(true);
  co_await WaitUntil([&] { return !IsSelecting() || IsSelected() || host.EncounterEnded; });
  if (isMuffled) host.Sound().SetSlowMo(false);

  if (!IsSelecting()) co_return;
  if (!host.EncounterEnded) *pick = _pick;
  EndSelection();
}

bool SelectionController::IsSatisfied(const ID& item) const {
  return IsSelecting() && _current->Condition->IsSatisfiedBy(item, _engine);
}

bool SelectionController::HasValidChoices() const {
  const EncounterModel& model = _engine.Model();
  const auto isAccepted = [this](const auto& item) { return IsSatisfied(item.ID); };
  return std::ranges::any_of(model.GridModel.AllCells(), [this](Coord coord) { return IsSatisfied(coord); }) ||
         std::any_of(model.Artifacts.begin(), model.Artifacts.end(), isAccepted) ||
         std::any_of(model.Entities.begin(), model.Entities.end(), isAccepted);
}

std::vector<ID> SelectionController::Candidates() const {
  std::vector<ID> candidates;
  Candidates(candidates);
  return candidates;
}

void SelectionController::Candidates(std::vector<ID>& candidates) const {
  candidates.clear();
  const auto consider = [&](const ID& item) {
    if (IsSatisfied(item)) candidates.push_back(item);
  };
  const EncounterModel& model = _engine.Model();
  const auto cells = model.GridModel.AllCells();
  candidates.reserve(cells.size() + model.GridModel.EntityCoordMap.size() + model.ArtifactSlots.size());
  std::ranges::for_each(cells, consider);
  model.GridModel.VisitEntitiesOnGrid(consider);
  std::ranges::for_each(model.ArtifactSlots, consider);
}

bool SelectionController::Select(const ID& item) {
  if (IsSelected() || !IsSatisfied(item)) return false;
  _pick = item;
  return true;
}

bool SelectionController::SelectOrOccupant(const ID& item) {
  if (Select(item)) return true;
  const auto* cell = std::get_if<Coord>(&item);
  const auto occupant = cell != nullptr ? _engine.Model().GridModel.TryGetEntityAtCoord(*cell) : std::nullopt;
  return occupant && Select(*occupant);
}

void SelectionController::SelectRandomTarget() {
  if (const auto candidates = Candidates(); candidates.empty()) {
    Cancel();
  } else {
    Select(PickRandom(candidates, _engine.Model().Random));
  }
}

void SelectionController::Cancel() {
  if (!IsSelecting()) return;
  _justCancelled = true;
  EndSelection();
  _engine.Host().Sound().PlaySound(SoundName::P_HoverAnything);
}

void SelectionController::EndSelection() {
  IsGivingXP = IsSpawning = false;
  XPToGive = 0;
  _current.reset();
  _hadValidChoices = true;
  SelectionPresenter& view = _engine.Host().SelectionView();
  view.OnSelectionEnded();
  view.UnhighlightSelectionViews();
}

}  // namespace Trovane
