/*
 * Turns key and gamepad presses into calls on the encounter's controllers, and picks the item that
 * the focus moves to next. What a press means depends on what is up: the constellation screen
 * comes before the phase, and tips can hold a press back or take it for themselves.
 * TryGetNavItemOverride answers where a step leads, by the kind of item it starts from: the empty
 * item, a board tile, a die of the tray or anything else. The focus itself is held by the hub, so
 * the methods here read it there and hand the new item back through FocusOn.
 */
#include "screens/encounter/EncounterKeyInputController.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "rules/core/SlotLayout.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/Panels.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/encounter/EncounterViewItemGroups.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {
namespace {

Vec2 CenterOf(const Node& node) { return node.WorldRect().Center(); }

// A null item gives null, as the cast of a null pointer does, so StepFreely can pass its target on
// unchecked.
const Coord* CellOf(const AViewItem* item) {
  const auto* view = dynamic_cast<const AEncounterViewItem*>(item);
  return view != nullptr ? view->ItemAs<Coord>() : nullptr;
}

AViewItem* FirstOrNull(const std::vector<AViewItem*>& items) { return items.empty() ? nullptr : items.front(); }

AViewItem* IfExposed(const Handle<AViewItem>& item) { return item && item->IsExposed() ? item.Get() : nullptr; }

/// The item that stands nearest across: a row below or above is entered in line with where the focus comes from.
AViewItem* NearestInX(const std::vector<AViewItem*>& items, const Node& from) {
  if (items.empty()) return nullptr;
  const float x = CenterOf(from).x;
  // The minimum of an empty range is undefined, hence the check above. From x = 5, items centred
  // at 2, 6 and 9 lie 3, 1 and 4 away, so the one at 6 is taken; on a tie the earlier item wins.
  return std::ranges::min(items, {}, [x](const AViewItem* item) { return std::abs(CenterOf(*item).x - x); });
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the order here. The last one
// is read through `_view`, so `_view` must stay declared before `_emptyViewItem`.
EncounterKeyInputController::EncounterKeyInputController(EncounterScene& scene)
    : _scene(scene),
      _encounter(scene.Encounter()),
      _view(scene.View()),
      _board(scene.BoardGroup()),
      _panel(scene.PanelGroup()),
      _emptyViewItem(_view.EmptyViewItem()) {}

// This is also true for the whole victory panel phase, so a handler with something to do in that
// phase has to use another test, as OnProceed and OnFreeze do.
bool EncounterKeyInputController::IsBlocked() const {
  return _encounter.Tips().IsShowingTip() || _encounter.CurrentPhase() == Phase::VictoryPanel;
}

// Not the same as a tip being on display: a tip that neither holds keys back nor blocks clicks
// still lets OnProceed through.
bool EncounterKeyInputController::AreClicksBlocked() const {
  return _encounter.Tips().HoldsKeysBack() || _encounter.Tips().InputLimits().IsTipBlockClick;
}

bool EncounterKeyInputController::IsInConstellationCanvas() const { return _encounter.Constellations().IsShowing(); }

// Null leaves the focus where it is, so callers pass the result of a lookup straight in.
void EncounterKeyInputController::FocusOn(AViewItem* item) const {
  if (item != nullptr) Hub().OnHoverViewItemByKey(*item);
}

// The actions.

void EncounterKeyInputController::OnClick() {
  if (IsInConstellationCanvas()) return ClickConstellations();
  if (_encounter.Tips().IsShowingTip()) return _encounter.Tips().ClickTipBox();
  KeyInputController::OnClick();
}

void EncounterKeyInputController::OnCancel() {
  if (IsInConstellationCanvas()) {
    // Cancel while the focus is on the tooltip only leaves the tooltip; the next one acts as a
    // click on the screen. The null test keeps an empty focus from being compared with a tooltip
    // that may not be set.
    const bool isReading = Hub().Focus() != nullptr && _scene.Anchors.ConstellationTooltip == Hub().Focus();
    return isReading ? Hub().ClearViewItems() : ClickConstellations();
  }
  // Cancel closes the tip and goes on to do what it does in the phase: undoing budges is safe under any tip.
  if (_encounter.Tips().CurrentTip() != TipName::None) _encounter.Tips().ClickTipBox();
  // A running selection takes the cancel, so the phase's own action needs a further press.
  if (_encounter.Selection().IsSelecting()) return _encounter.Selection().Cancel();
  CancelInPhase();
}

void EncounterKeyInputController::CancelInPhase() const {
  switch (_encounter.CurrentPhase()) {
    case Phase::Player:
      // With no die hovered, the press only brings the focus back to the first item of the panel.
      // Budges are undone by a press made while a die is hovered.
      if (Hub().FindHovered<IBudgeable>() == nullptr) return FocusOn(FirstOrNull(_panel.Items()));
      if (_encounter.CanUndoBudge()) _encounter.OnPressBudgeButton();
      return;
    case Phase::LegendaryDraft:
    case Phase::FinalBossDraft: return FocusOn(FirstOrNull(_panel.Items()));
    case Phase::Simulation: return _encounter.Result().OnPressSkipButton();
    case Phase::VictoryPanel: return _encounter.Victory().OnPressHide();
    // The shop has no empty item of its own: the one resting place of the focus serves every phase.
    default: return FocusOn(&_emptyViewItem);
  }
}

// Unlike OnCancel, this undoes budges without a hovered die, and on the constellation screen it
// goes on without asking about the unlock tip.
void EncounterKeyInputController::OnMouseRightClick() {
  if (IsInConstellationCanvas()) {
    _encounter.Constellations().RevealNextOrContinue();
  } else if (_encounter.CurrentPhase() == Phase::Simulation) {
    _encounter.Result().OnPressSkipButton();
  } else if (_encounter.IsPlayerPhase() && _encounter.CanUndoBudge()) {
    _encounter.OnPressBudgeButton();
  }
}

void EncounterKeyInputController::OnMenu() {
  if (IsBlocked()) return;
  if (_scene.IsPaused()) return _scene.Anchors.PauseMenu->ResumeGame();
  // The input handler wants automatic focus while the game is paused, and a focus on nothing goes
  // to the first start item. Emptying it here lets the pause menu's own item take it.
  Hub().ClearViewItems();
  _scene.OnPressPauseButton();
}

void EncounterKeyInputController::OnProceed() {
  // IsBlocked would not do here: it is true in the victory panel phase, and the case for that
  // phase below would never be reached.
  if (AreClicksBlocked()) return;
  if (IsInConstellationCanvas()) return _encounter.Constellations().RevealNextOrContinue();
  switch (_encounter.CurrentPhase()) {
    case Phase::Player: return _encounter.OnPressScoreButton();
    case Phase::Draft: return _encounter.Draft().OnContinuePressed();
    case Phase::LegendaryDraft:
      // When the panel answers true, the press is spent on pointing, and the reward screen is not
      // left yet.
      if (ABottomPanelView* panel = _view.ShownBottomPanel(); panel != nullptr && panel->PointAtWayOn()) return;
      _encounter.Rewards().OnSpecialRewardProceed();
      // The start items are chosen afresh every frame, and a focus on nothing goes to the first of them.
      return Hub().ClearViewItems();
    case Phase::Simulation: return _encounter.Result().OnPressProceedButton();
    case Phase::Victory: Log::Info("OnPressShowVictoryPanel"); return _encounter.Result().OnPressShowVictoryPanel();
    case Phase::VictoryPanel: Log::Info("OnPressEndless"); return _encounter.Victory().OnPressEndless();
    case Phase::GameOver: return _encounter.Result().OnPressReturnToMenuButton(false);
    default: return;
  }
}

void EncounterKeyInputController::OnReroll() {
  // Both tests are needed: the first covers the victory panel and any tip on display, the second
  // whatever else holds keys or clicks back.
  if (!IsBlocked() && !AreClicksBlocked()) _encounter.OnPressRerollButton();
}

void EncounterKeyInputController::BudgeFocusedDie(int direction) const {
  if (auto* die = Hub().FindHovered<IBudgeable>(); die != nullptr && !IsBlocked()) die->Budge(direction);
}

void EncounterKeyInputController::OnUINavigation() {
  if (IsBlocked()) return;
  if (IsInConstellationCanvas()) {
    AViewItem* help = _scene.Anchors.ConstellationTooltip.Get();
    // The same key goes to the help and back: pressed while the help has the focus, it empties the
    // focus.
    Hub().Focus() == help ? Hub().ClearViewItems() : FocusOn(help);
  } else if (DeviceManager::IsGamepad()) {
    FocusOn(FirstOrNull(ArtifactViews(0, ColumnCount, false)));
  } else if (_scene.Anchors.PauseMenu != nullptr) {
    _scene.Anchors.PauseMenu->OnPressTab();
  }
}

// Only the tray and the shop duck; the other panels let the key pass.
void EncounterKeyInputController::OnNavigateNext() {
  ABottomPanelView* panel = _view.ShownBottomPanel();
  if (IsBlocked() || panel == nullptr) return;
  panel->OnPressHalfHide();
  // The focus rests on the empty item only once the panel has ducked. When the press brings the
  // panel up again, the focus is left alone.
  if (panel->IsHalfHidden()) FocusOn(&_emptyViewItem);
}

void EncounterKeyInputController::OnFreeze() {
  KeyInputController::OnFreeze();
  // The tip is asked about directly, since IsBlocked is true throughout this phase and would shut
  // the action out.
  if (!_encounter.Tips().IsShowingTip() && _encounter.CurrentPhase() == Phase::VictoryPanel)
    _encounter.Result().OnPressReturnToMenuButton(true);
}

void EncounterKeyInputController::OnMoveHoverTowards(Coord step) {
  if (IsBlocked()) return;
  // Only the sideways part counts among the constellation cards; a step straight up or down
  // arrives as 0 and does nothing.
  IsInConstellationCanvas() ? MoveAmongConstellations(step.x) : KeyInputController::OnMoveHoverTowards(step);
}

// The constellation screen.

void EncounterKeyInputController::ClickConstellations() const {
  ConstellationController& sky = _encounter.Constellations();
  sky.IsUnlockConstellationTipActive() ? sky.OnPressUnlockConstellation() : sky.RevealNextOrContinue();
}

void EncounterKeyInputController::MoveAmongConstellations(int step) const {
  Items cards;
  for (const auto& card : _scene.Anchors.ConstellationCards) {
    if (card && card->IsHoverable()) cards.push_back(card.Get());
  }
  if (cards.empty() || step == 0) return;
  const auto current = std::ranges::find(cards, Hub().Focus());
  // A focus that is on none of the cards enters from the side it would come from: a step left
  // lands on the last card, a step right on the first.
  if (current == cards.end()) return FocusOn(step < 0 ? cards.back() : cards.front());
  // The ends hold the focus and do not wrap. With three cards, a step right from index 2 gives 3,
  // which is clamped back to 2.
  FocusOn(cards.begin()[std::clamp<std::ptrdiff_t>(current - cards.begin() + step, 0, std::ssize(cards) - 1)]);
}

// Moving the focus.

/// An empty slot that a selection offers counts as filled.
auto EncounterKeyInputController::ArtifactViews(int firstSlot, int endSlot, bool withEmpty) const -> Items {
  // The range is half open, so a caller that wants the last slot included passes one past it.
  const EncounterModel& model = _encounter.Model();
  Items views;
  for (auto slot = static_cast<std::size_t>(firstSlot); slot < static_cast<std::size_t>(endSlot); ++slot) {
    const ArtifactID artifact = model.ArtifactSlots[slot];
    // A slot is empty when it holds its own entry of `NoneArtifacts`, so the comparison has to be
    // made slot by slot.
    const bool isWanted = withEmpty || artifact != model.NoneArtifacts[slot] || _view.IsSelectionHighlighted(artifact);
    if (AViewItem* view = _view.FindViewItem(artifact); view != nullptr && isWanted && view->IsHoverable())
      views.push_back(view);
  }
  return views;
}

AViewItem* EncounterKeyInputController::TryGetNavItemOverride(AViewItem& item, Coord step) {
  // The empty item holds the focus where nothing is to be chosen and has no links: a step from it, whichever way,
  // goes to where the phase starts the focus, else into the panel that is up, else to the nearest item that way.
  if (&item == &_emptyViewItem) {
    AViewItem* start = _scene.GetFirstActiveViewItemToStartAt();
    // In the shop the start list can end on the empty item itself, once the first card is bought.
    // A step to it would lead nowhere, so the panel's first item is taken instead.
    if (start == &item) start = FirstOrNull(_panel.Items());
    return start != nullptr ? start : StepFreely(item, step);
  }
  if (const Coord* cell = CellOf(&item)) {
    if (step == Coord{}) {
      Log::Error("Invalid navVec");
      return nullptr;
    }
    // A diagonal step counts as a sideways one.
    return step.x != 0 ? StepAlongRow(*cell, step.x) : StepAlongColumn(item, *cell, step.y);
  }
  // Being budgeable is not enough: StepFromDie counts from the die's place in the panel's list,
  // and would work out a false neighbour for a die that is not in it.
  const bool isTrayDie = dynamic_cast<IBudgeable*>(&item) != nullptr && std::ranges::count(_panel.Items(), &item) > 0;
  return isTrayDie ? StepFromDie(item, step) : StepFreely(item, step);
}

// A held direction stops at the board's edge; only a fresh press leaves it.
AViewItem* EncounterKeyInputController::StepAlongRow(Coord cell, int step) const {
  // Columns without a navigable cell are skipped, and within a column the nearest row wins. From
  // (1, 2) going right, with column 2 empty and (3, 0) and (3, 3) open, the rows lie 2 and 1 away,
  // so (3, 3) is taken. The step must not be 0, or the loop would not end.
  for (int column = cell.x + step; column >= 0 && column < ColumnCount; column += step) {
    std::vector<Coord> cells = _board.NavigableCells();
    std::erase_if(cells, [column](Coord other) { return other.x != column; });
    if (!cells.empty())
      return _view.FindViewItem(
          std::ranges::min(cells, {}, [cell](Coord other) { return std::abs(other.y - cell.y); }));
  }
  if (Hub().IsHoldingDirection()) return nullptr;
  // Right leads to the score panel's tooltip if it is exposed, left to the slots from the first
  // legendary up to and including the starter, empty ones too.
  return step > 0 ? IfExposed(_scene.Anchors.ScorePanelTooltip)
                  : FirstOrNull(ArtifactViews(SlotLayout::Legendaries.front(), SlotLayout::Starter + 1, true));
}

AViewItem* EncounterKeyInputController::StepAlongColumn(const AViewItem& tile, Coord cell, int step) const {
  // Only the adjacent cell is tried. Unlike in a row, a gap is not skipped: it counts as the edge,
  // and the step leaves the board there.
  if (const Coord next{cell.x, cell.y + step}; std::ranges::count(_board.NavigableCells(), next) > 0)
    return _view.FindViewItem(next);
  if (Hub().IsHoldingDirection()) return nullptr;
  if (step > 0) return NearestItem(ArtifactViews(0, ColumnCount, false), CenterOf(tile));
  switch (_encounter.CurrentPhase()) {
    case Phase::Player:
    case Phase::Draft: return NearestInX(_panel.Items(), tile);
    case Phase::LegendaryDraft:
    case Phase::FinalBossDraft: return FirstOrNull(_panel.Items());
    default: return nullptr;
  }
}

AViewItem* EncounterKeyInputController::StepFromDie(AViewItem& die, Coord step) const {
  if (step.y < 0) return nullptr;
  // Row 0 is the one next to the tray. If none of its cells is navigable, the list is empty and
  // the result is null.
  if (step.y > 0) {
    std::vector<Coord> bottomRow = _board.NavigableCells();
    std::erase_if(bottomRow, [](Coord cell) { return cell.y != 0; });
    return NearestInX(_board.Tiles(bottomRow), die);
  }
  const Items dice = _panel.Items();
  // The index may run past either end. With three dice, left from index 0 gives -1 and leads to
  // the reroll button, right from index 2 gives 3 and leads to the score panel's tooltip.
  const auto next = std::ranges::find(dice, &die) - dice.begin() + step.x;
  if (next >= 0 && next < std::ssize(dice)) return dice.begin()[next];
  return IfExposed(next < 0 ? _scene.Anchors.RerollButton : _scene.Anchors.ScorePanelTooltip);
}

/// To the nearest item that way. The board is entered as its group says, and not at whichever tile lies nearest.
AViewItem* EncounterKeyInputController::StepFreely(const AViewItem& item, Coord step) const {
  AViewItem* target = item.TryGetNavItem(step);
  return CellOf(target) != nullptr ? _board.GetEntry(item, step) : target;
}

}  // namespace Trovane
