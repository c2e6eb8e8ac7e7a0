#include "rules/engine/SelectionController.h"

#include <algorithm>
#include <cstdint>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/RandomPicks.h"
#include "rules/engine/LogicConditions.h"
#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/engine/StackConditions.h"
#include "rules/engine/StackValues.h"
#include "rules/engine/TaskEngine.h"
#include "rules/engine/Value.h"

namespace Trovane {
namespace {

/// The kinds of candidate that `condition` may hold for, as a set of `Kind::Bit`s, read from its form: a test of the
/// candidate's type fails on another kind, and that draws nothing and ends the condition, so a candidate outside the
/// set need not be tested at all. Two kinds can share a bit, which only leaves more to test.
std::uint64_t CandidateKindsOf(const ACondition& condition) {
  constexpr std::uint64_t Any = ~std::uint64_t{0};
  if (condition.Is<IsTypeCondition>()) {
    const auto& [kind, value] = static_cast<const IsTypeCondition&>(condition).GetOperands();
    if (!value->Is<TargetValue>()) return Any;
    const auto& [count] = static_cast<const TargetValue&>(*value).GetOperands();
    return count == 0 ? kind->Bit : Any;
  }
  if (condition.Is<AndCondition>()) {
    // Only the first part is certain to be tested.
    const auto& [parts] = static_cast<const AndCondition&>(condition).GetOperands();
    return parts.empty() ? Any : CandidateKindsOf(*parts.front());
  }
  if (condition.Is<OrCondition>()) {
    // Every part is tested until one holds, so a kind that no part may hold for fails them all at once.
    const auto& [parts] = static_cast<const OrCondition&>(condition).GetOperands();
    std::uint64_t kinds = 0;
    for (const ConditionPtr& part : parts) kinds |= CandidateKindsOf(*part);
    return kinds;
  }
  return Any;
}

}  // namespace

Routine SelectionController::RunSelection(Selection selection, std::optional<ID>* pick) {
  EngineHost& host = _engine.Host();
  _justCancelled = false;
  _previousSelector = selection.Selector;
  _current = std::move(selection);
  ++_startedSelections;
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

bool SelectionController::MayAccept(const Kind& kind) const {
  return !_current || (CandidateKindsOf(*_current->Condition) & kind.Bit) != 0;
}

bool SelectionController::HasValidChoices() const {
  const EncounterModel& model = _engine.Model();
  const auto isAccepted = [this](const auto& item) { return IsSatisfied(item.ID); };
  return (MayAccept(KindOf<Coord>()) &&
          std::ranges::any_of(model.GridModel.AllCells(), [this](Coord coord) { return IsSatisfied(coord); })) ||
         (MayAccept(KindOf<ArtifactID>()) && std::any_of(model.Artifacts.begin(), model.Artifacts.end(), isAccepted)) ||
         (MayAccept(KindOf<EntityID>()) && std::any_of(model.Entities.begin(), model.Entities.end(), isAccepted));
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
  if (MayAccept(KindOf<Coord>())) std::ranges::for_each(cells, consider);
  if (MayAccept(KindOf<EntityID>())) model.GridModel.VisitEntitiesOnGrid(consider);
  if (MayAccept(KindOf<ArtifactID>())) std::ranges::for_each(model.ArtifactSlots, consider);
}

bool SelectionController::Select(const ID& item) {
  if (IsSelected() || !IsSatisfied(item)) return false;
  _pick = item;
  return true;
}

// An invader takes no pointer of its own: the tile that it stands on takes it for it, so a cell that cannot be picked
// hands the pick on to its invader.
std::optional<ID> SelectionController::AcceptedOrOccupant(const ID& item) const {
  if (IsSatisfied(item)) return item;
  const auto* cell = std::get_if<Coord>(&item);
  const auto occupant = cell != nullptr ? _engine.Model().GridModel.TryGetEntityAtCoord(*cell) : std::nullopt;
  if (occupant && IsSatisfied(*occupant)) return ID(*occupant);
  return std::nullopt;
}

bool SelectionController::SelectOrOccupant(const ID& item) {
  const auto accepted = AcceptedOrOccupant(item);
  return accepted && Select(*accepted);
}

// Only a running selection is ever picked for, so it picks for that one, whose own wait then ends it. The rules never
// see the views, so the draw is among the candidates in the rules' own order.
void SelectionController::SelectRandomTarget() {
  if (const auto candidates = Candidates(); candidates.empty()) {
    Cancel();
    _hadValidChoices = false;
  } else {
    Select(PickRandom(candidates, _engine.Model().Random));
  }
}

void SelectionController::PreviewSelectViewItem(const ID& item, bool withReset) {
  if (!IsSelecting() || _current->PreviewTaskList.empty()) return;
  _engine.Host().Preview().RunPreview(_current->PreviewTaskList, item, withReset);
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
