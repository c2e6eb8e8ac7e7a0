/*
 * Builds the areas of the encounter screen and carries the rules' requests to what is on it. Once
 * the constructor has entered the view into the controller's `Show`, each HUD or selection call is
 * either handled here, as a sound, slide, shake or highlight, or passed through `Tell` to the
 * parts in the order they signed up. Highlights arrive as item IDs and reach the screen through
 * `FindViewItem`, so an item without a live view is passed over. What is marked at the moment is
 * kept in `_selectionTargets`, `_selector` and `_contextSource`.
 */
#include "screens/presentation/EncounterView.h"

#include <algorithm>
#include <utility>

#include "rules/encounter/BoardPresenter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/FinalBoss.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/EncounterLayout.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// Each gain of a scoring sounds this much higher than the one before.
constexpr float ChainStep = 0.01F;
// Also the time in which the score area drops or rises, and the wait before the buttons follow the
// other areas in.
constexpr float EntranceTime = 0.3F;
/// The score area rests where our layout puts it; while a pilot or the final boss stands beneath it, this much lower.
constexpr float ScoreAreaDrop = 20;

// The parameter goes up before the sound plays, and score and mult gains share it: after
// `ResetComboAmount` the first gain plays with "chain" at 0.01 and the third at 0.03.
void PlayGainSound(SoundName sound) {
  SoundPlayer::IncrementParameter("chain", ChainStep);
  SoundPlayer::PlaySound(sound);
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order of this list,
// so moving a declaration there changes the order in which the areas are added.
EncounterView::EncounterView(EncounterController& encounter)
    : _encounter(encounter),
      _back(Add()),
      _board(Add()),
      _artifacts(Add<SlidingArea>(Vec2{0, EncounterLayout::ColumnArtifact(0).Center.y})),
      _score(Add<SlidingArea>(EncounterLayout::ScorePanel.Center)),
      _commander(Add<SlidingArea>(EncounterLayout::Commander.Center)),
      _buttons(Add<SlidingArea>(Vec2{0, EncounterLayout::Abilities.Center.y})),
      _panels(Add()),
      _emptyViewItem(Add<AViewItem>().At(EncounterLayout::BottomPanel.Center)) {
  _emptyViewItem.IsHittable = _emptyViewItem.IsFocusable = _emptyViewItem.ShowCursor = false;
  // The run outlives this view and holds it by these pointers, so it has to halt before the view
  // goes.
  encounter.Show.Hud = this;
  encounter.Show.Selection = this;
}

// The input handler belongs to the scene, so the view must already hang somewhere below a
// `SceneController` when this is called.
InputHandler& EncounterView::Hub() { return FindInParents<SceneController>()->Hub(); }

void EncounterView::Update(float /*deltaTime*/) {
  // The first test asks whether there is a source, the second whether its node still lives. A
  // source that vanished without a hover exit thus loses its marks at the next update.
  if (_contextSource && !*_contextSource) UnhighlightContextViews();
}

// The register.

void EncounterView::AddViewItem(AEncounterViewItem& item) {
  // Dead handles are swept out only when a new view joins. In between the register may hold some,
  // so whoever reads it has to check each handle.
  std::erase_if(_viewItems, [](const auto& known) { return !known; });
  _viewItems.emplace_back(item);
}

// Returns a snapshot, so a callback run over it may register new views without upsetting the loop.
// The bare pointers are for use at once, not for keeping.
std::vector<AEncounterViewItem*> EncounterView::ViewItems() const {
  std::vector<AEncounterViewItem*> items;
  for (const auto& item : _viewItems) {
    if (item && !item->IsDestroyed()) items.push_back(item.Get());
  }
  return items;
}

AEncounterViewItem* EncounterView::FindViewItem(const ID& item) const {
  // An empty slot has no ID and so never matches. If two live views show the same item, the one
  // registered first is found.
  const auto found = std::ranges::find_if(
      _viewItems, [&](const auto& view) { return view && view->ItemID() == item && !view->IsDestroyed(); });
  return found != _viewItems.end() ? found->Get() : nullptr;
}

void EncounterView::AddBottomPanel(ABottomPanelView& panel) { _bottomPanels.emplace_back(panel); }

ABottomPanelView* EncounterView::ShownBottomPanel() const {
  const auto shown = std::ranges::find_if(_bottomPanels, [](const auto& panel) { return panel && panel->IsShown(); });
  return shown != _bottomPanels.end() ? shown->Get() : nullptr;
}

// Counters and gains.

void EncounterView::UpdateUI(EncounterValue counter) {
  UpdateTextEverywhere();
  Tell(&HudPresenter::UpdateUI, counter);
}

void EncounterView::UpdateAllEncounterValueText() {
  UpdateTextEverywhere();
  // Goes straight to the parts, since this class's own `UpdateUI` would refresh every text again
  // for each counter.
  for (const EncounterValue counter : Members<EncounterValue>()) Tell(&HudPresenter::UpdateUI, counter);
}

void EncounterView::SetStarCard(int place, ArtifactName card) { _encounter.BossPanel().SetStarCard(place, card); }

// A gain's sound and the news of it go together, since every gain makes both.
void EncounterView::OnAtkGained(const BigValue& amount) {
  PlayGainSound(SoundName::D_GainScore);
  Tell(&HudPresenter::OnAtkGained, amount);
}

void EncounterView::OnMultGained(const BigValue& amount) {
  PlayGainSound(SoundName::D_GainMult);
  Tell(&HudPresenter::OnMultGained, amount);
}

void EncounterView::ResetComboAmount() { SoundPlayer::SetParameter("chain", 0); }

// The total is taken by value because the routine suspends and may outlast the caller's variable.
// Each part finishes before the next begins, and no part may sign up meanwhile, as the loop is
// still walking `_parts`.
Routine EncounterView::CombineScore(BigValue total) {
  for (HudPresenter* part : _parts) co_await part->CombineScore(total);
}

Routine EncounterView::FinishCombine() {
  for (HudPresenter* part : _parts) co_await part->FinishCombine();
}

// Motion.

// The tray comes in from the task that waits for this, right after it, since it must come in without a screen too.
Routine EncounterView::StartupAnimations() {
  // At 1 s three areas set off; at 1.3 s the buttons follow, while the commander, who takes 0.5 s,
  // is still sliding. The buttons arrive at about 1.6 s, which is what `DoneSetup` waits for.
  co_await WaitForSeconds(1);
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  SoundPlayer::PlaySound(SoundName::P_EnterEncounter);
  EnterScene(TutorialArea::CommanderPanel);
  EnterScene(TutorialArea::ArtifactPanel);
  EnterScene(TutorialArea::ScorePanel);
  co_await WaitForSeconds(EntranceTime);
  EnterScene(TutorialArea::ButtonsArea);
  _encounter.Show.Board->ShowDicePower();
}

void EncounterView::EnterScene(TutorialArea area) {
  using namespace CustomAnimCurves;
  switch (area) {
    case TutorialArea::CommanderPanel: return _commander.EnterScene({-500, 0}, 0.5F, LeftCommanderPanelShowCurve);
    case TutorialArea::ArtifactPanel: return _artifacts.EnterScene({0, 500}, EntranceTime, ArtifactPanelShowCurve);
    case TutorialArea::ScorePanel: return _score.EnterScene({500, 0}, EntranceTime, RightScorePanelShowCurve);
    case TutorialArea::ButtonsArea: return _buttons.EnterScene({0, -600}, EntranceTime, RightScorePanelShowCurve);
  }
}

void EncounterView::MoveScoreAreaDown() {
  Node& area = _score.Content();
  // A move still under way is dropped first, or two tweens would pull at the same y. The target is
  // absolute, so repeated calls do not add up: with the panel's centre at y = 100 the content
  // rests at -100 and drops to -120.
  area.KillTweens();
  area.TweenMoveY(-EncounterLayout::ScorePanel.Center.y - ScoreAreaDrop, EntranceTime)
      .Ease(CustomAnimCurves::RightScoreTargetMoveCurve);
  Tell(&HudPresenter::MoveScoreAreaDown);
}

void EncounterView::MoveScoreAreaUp() {
  Node& area = _score.Content();
  area.KillTweens();
  area.TweenMoveY(-EncounterLayout::ScorePanel.Center.y, EntranceTime)
      .Ease(CustomAnimCurves::RightScoreTargetMoveCurve);
  Tell(&HudPresenter::MoveScoreAreaUp);
}

void EncounterView::ShakeEncounterPanels(float intensity) {
  // The buttons area is not bumped here; whoever listens to this signal answers for it.
  AbilitiesPanelBumped.Emit(intensity);
  _commander.Bump(intensity, 0.4F, true);
  _artifacts.Bump(intensity, 0.2F);
  _score.Bump(intensity, 0.2F);
}

void EncounterView::WaitAndShake(float seconds) {
  After(seconds, [this] { ShakeScreen(); });
}

void EncounterView::ShakeScreen() {
  ShakeEncounterPanels(0.3F);
  // The last shake is ended and the view put back at the origin, so that quick repeats start from
  // rest and no leftover offset adds up.
  _screenShake.Complete();
  Position = {0, 0};
  _screenShake = ShakePosition(0.3F, 5.0F);

  // The fringe is the stage's own tween, so that it fades even if the scene closes first.
  Stage& stage = GetStage();
  // The old fade must stop before the value jumps up again, or both tweens would write to the same
  // field.
  _colorFringe.Kill();
  stage.ChromaticAberration = 0.05F;
  _colorFringe = stage.Root().TweenField(stage.ChromaticAberration, 0, 0.5F);
}

// Highlights and focus.

void EncounterView::HighlightSelectionViews(std::vector<ID> targets) {
  // A new set of picks replaces the last one, so the marks of an earlier selection never linger.
  UnhighlightSelectionViews();
  // Must follow the unhighlight, which empties this list. Picks that have no view stay in it too,
  // so `IsSelectionHighlighted` is true for them as well.
  _selectionTargets = std::move(targets);
  for (const ID& target : _selectionTargets) {
    if (AEncounterViewItem* view = FindViewItem(target)) view->SelectionHighlight();
  }
}

bool EncounterView::IsSelectionHighlighted(const ID& item) const {
  return std::ranges::count(_selectionTargets, item) > 0;
}

void EncounterView::UnhighlightSelectionViews() {
  _selectionTargets.clear();
  // Goes to every live view and not just to the listed picks, so a view that has changed its item
  // since it was marked is cleared too.
  std::ranges::for_each(ViewItems(), &AEncounterViewItem::SelectionUnhighlight);
}

void EncounterView::HighlightContextViews(const HighlightContext& context, Node& source) {
  // One source at a time: moving straight from one hovered item to another never leaves both sets marked.
  UnhighlightContextViews();
  _contextSource = source;
  for (const ID& related : GetRelatedItems(_encounter.Model(), context)) {
    if (AEncounterViewItem* view = FindViewItem(related)) view->ContextHighlight(source);
  }
}

void EncounterView::UnhighlightContextViews() {
  // The test is on the optional, not on the node, so a source that has died still gets its marks
  // cleared. Without a source there is nothing to clear, and repeated calls cost nothing.
  if (std::exchange(_contextSource, std::nullopt))
    std::ranges::for_each(ViewItems(), &AEncounterViewItem::ContextUnhighlight);
}

void EncounterView::OnSelectionStarted() {
  // Comes first because `FocusNearestCandidate` reads the targets that this stores.
  HighlightSelectionViews(_encounter.Selection().Candidates());
  HighlightSelector(_encounter.Selection().CurrentSelector());
  if (DeviceManager::IsGamepadOrOnlyKeyboard()) FocusNearestCandidate();
}

void EncounterView::FocusNearestCandidate() {
  const GridModel& grid = _encounter.Model().GridModel;
  std::vector<AViewItem*> candidates;
  for (const ID& target : _selectionTargets) {
    // An invader's view takes no focus, so its pick is traded for the tile it stands on; other
    // picks are looked up as they are.
    const auto* invader = std::get_if<EntityID>(&target);
    AViewItem* view = FindViewItem(invader != nullptr ? ID(grid.GetEntityCoord(*invader, false)) : target);
    if (view != nullptr && view->IsHoverable()) candidates.push_back(view);
  }
  // With nothing in focus the first candidate takes it; otherwise the one nearest the focus, the first among equals.
  if (candidates.empty()) return;
  const AViewItem* from = Hub().Focus();
  Hub().OnHoverViewItemByKey(from != nullptr ? *NearestItem(candidates, from->WorldRect().Center())
                                             : *candidates.front());
}

// Clears only the selector's mark; the marks on the picks go through `UnhighlightSelectionViews`,
// a separate call.
void EncounterView::OnSelectionEnded() { HighlightSelector(std::nullopt); }

void EncounterView::HighlightSelector(std::optional<int> selector) {
  // An empty optional also compares as less than 0, and resetting it changes nothing.
  if (selector < 0) selector.reset();  // A free card has no place in the row.
  if (_selector) _encounter.Draft().GetChoice(*_selector).SetSelectorHighlight(false);
  _selector = selector;
  if (_selector) _encounter.Draft().GetChoice(*_selector).SetSelectorHighlight(true);
}

void EncounterView::ResetHover() { Hub().ResetHover(); }

void EncounterView::RehoverCurrentViewItem() { Hub().RehoverCurrentViewItem(); }

void EncounterView::ResetPreviews() { std::ranges::for_each(ViewItems(), &AEncounterViewItem::ResetPreviews); }

AViewItem* NearestItem(const std::vector<AViewItem*>& items, Vec2 point) {
  // `std::ranges::min` must not be given an empty range.
  if (items.empty()) return nullptr;
  return std::ranges::min(items, {},
                          [point](const AViewItem* item) { return glm::distance(item->WorldRect().Center(), point); });
}

}  // namespace Trovane
