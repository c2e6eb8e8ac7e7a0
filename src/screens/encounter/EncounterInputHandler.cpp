#include "screens/encounter/EncounterInputHandler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/ConstellationController.h"
#include "rules/panels/DraftPanel.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/encounter/EncounterKeyInputController.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/input/Button.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/input/DeviceManager.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/TipBox.h"

namespace Trovane {
namespace {

template <class T>
T* FirstOf(const std::vector<AViewItem*>& items) {
  for (AViewItem* item : items) {
    if (auto* match = dynamic_cast<T*>(item)) return match;
  }
  return nullptr;
}

DraftChoice* ChoiceOf(const AViewItem& item) {
  const auto* card = dynamic_cast<const IDraftCardItem*>(&item);
  return card != nullptr ? &card->Choice() : nullptr;
}

/// `None` unless a card of the row is asking for a target.
DraftType SelectorType(EncounterController& encounter) {
  const auto selector = encounter.Selection().CurrentSelector();
  return selector >= 0 ? encounter.Draft().GetChoice(*selector).DraftType() : DraftType::None;
}

bool IsBackground(const AViewItem& item, const EncounterModel& model) {
  const auto* view = dynamic_cast<const AEncounterViewItem*>(&item);
  if (view == nullptr) return false;
  if (const auto* cell = view->ItemAs<Coord>()) return model.GridModel.IsCoordEmpty(*cell);
  const auto* artifact = view->ItemAs<ArtifactID>();
  return artifact != nullptr && model.GetArtifact(*artifact).ArtifactName == ArtifactName::None;
}

}  // namespace

EncounterInputHandler::EncounterInputHandler(EncounterScene& scene)
    : InputHandler(scene, std::make_unique<EncounterKeyInputController>(scene)),
      _scene(scene),
      _encounter(scene.Encounter()) {
  Listen(_encounter.OnPhaseChanged, [this](Phase phase) { OnPhaseChanged(phase); });
}

// Tips.

bool EncounterInputHandler::IsExemptFromTips(const AViewItem& item) const {
  return _scene.IsPaused() || (_scene.Anchors.TipBox && item.IsWithin(*_scene.Anchors.TipBox));
}

bool EncounterInputHandler::MayHover(const AViewItem& item) const {
  return !_encounter.Tips().InputLimits().IsTipBlockAllInput || IsExemptFromTips(item);
}

// Our items carry no tags: the tip's box is what a tip lets through, and so is what its frame outlines, if it says so.
bool EncounterInputHandler::MayClick(const AViewItem& item) const {
  const TipInputLimits& limits = _encounter.Tips().InputLimits();
  if (!limits.IsTipBlockClick || IsExemptFromTips(item)) return true;
  const Handle<HighlightRectangle>& frame = _scene.Anchors.TipHighlight;
  return limits.AllowHighlight && frame && frame->IsActiveInHierarchy() && frame->IsVisible() &&
         frame->WorldRect().Contains(item.WorldRect().Center());
}

bool EncounterInputHandler::WantsAutomaticFocus() const {
  return _scene.IsPaused() || (!_encounter.Tips().IsShowingTip() && !_scene.ViewItemsToStartAt.empty());
}

// Where the focus starts.

void EncounterInputHandler::Update(float deltaTime) {
  ChooseStartItems();
  InputHandler::Update(deltaTime);
  PreviewHoveredTarget();
}

// While a card waits for its target, the board shows what the candidate under the pointer or the focus would do. The
// marks go when the hover moves off the candidates, as the input has changed.
void EncounterInputHandler::PreviewHoveredTarget() {
  SelectionController& selection = _encounter.Selection();
  if (!selection.IsSelecting() || selection.IsSelected()) {
    _previewedTarget.reset();
    return;
  }
  const auto* item = FirstOf<AEncounterViewItem>(CurrentHoveredViewItems());
  const std::optional<ID> target =
      item != nullptr && item->ItemID() ? selection.AcceptedOrOccupant(*item->ItemID()) : std::nullopt;
  const bool isNewSelection = _previewedSelection != selection.StartedSelections();
  _previewedSelection = selection.StartedSelections();
  if (!isNewSelection && target == _previewedTarget) return;
  const bool hadTarget = std::exchange(_previewedTarget, target).has_value();
  if (target) {
    selection.PreviewSelectViewItem(*target);
  } else if (hadTarget && !isNewSelection) {
    _encounter.Preview().ResetAllPreviews();
  }
}

// Dice and cards come and go within a phase, so the list is kept fresh. The pause menu keeps its own, Resume alone.
// No list ends on the empty item, nor is it the list of a phase with nothing to choose: a focus on nothing waits for
// the phase's first die or card to come in, where one that had settled on the empty item would stay there.
void EncounterInputHandler::ChooseStartItems() {
  if (_scene.IsPaused()) return;
  auto& start = _scene.ViewItemsToStartAt;
  start.clear();
  if (_encounter.Constellations().IsShowing()) {
    // The constellations cover the board, so the focus starts on their cards.
    start = _scene.Anchors.ConstellationCards;
  } else if (_encounter.CurrentPhase() == Phase::VictoryPanel) {
    start = {_scene.Anchors.VictoryHideButton};
  } else if (_encounter.IsStopOffered()) {
    // A combo that runs on and on is stopped from here: the button is the one thing to do then.
    start = {_scene.Anchors.StopButton};
  } else if (ABottomPanelView* panel = _scene.View().ShownBottomPanel()) {
    // Every panel starts on its own first item, the result's buttons too: a focus on nothing there would leave a pad
    // player no button in reach but by the shortcut keys.
    std::ranges::copy(panel->StartItems(), std::back_inserter(start));
    // The shop starts on its first card. Once that one is bought the focus rests on nothing, so that what was just
    // placed on the board is not covered by the next card's tooltip.
    if (_encounter.CurrentPhase() == Phase::Draft && !start.empty()) {
      start.resize(1);
      if (!_encounter.Draft().GetChoice(0).IsActive()) start.emplace_back(&_scene.View().EmptyViewItem());
    }
  }
}

void EncounterInputHandler::OnPhaseChanged(Phase phase) {
  // Only the launch puts Tippy's covers back: a peek taken in the shop lasts into the player's turn.
  if (phase == Phase::Scoring) ResetCovers();
  if (DeviceManager::IsMouse()) return;
  Log::Info("Handle{}PhaseStart", phase);
  ChooseStartItems();
  // A player who is looking at a tile or an artifact is left to it. An invader never has the focus: its tile takes it.
  if (dynamic_cast<AEncounterViewItem*>(Focus()) == nullptr && !_scene.IsPaused()) ResetHover();
}

// Clicks.

void EncounterInputHandler::ClickViewItems(const Items& items) {
  // The pause menu and the tip's own box lie over the board and are pressed as they are: a pick running beneath them
  // is left to the player's return.
  if (!items.empty() && IsExemptFromTips(*items.front())) {
    ProcessViewItemsOnClick(items);
    return;
  }
  Items allowed = items;
  std::erase_if(allowed, [this](const AViewItem* item) { return !MayClick(*item); });
  if (allowed.empty() && _encounter.Tips().InputLimits().IsTipBlockClick) return;
  if (auto* cover = FirstOf<ICoverItem>(allowed)) return cover->OnClick();

  const bool isHandled =
      _encounter.Selection().IsSelecting() ? ProcessSelectViewItems(allowed) : ClickOutsideSelection(allowed);
  if (!isHandled) TryResetTippyOnBackgroundTap(allowed);
}

bool EncounterInputHandler::ClickOutsideSelection(const Items& items) {
  const auto* button = dynamic_cast<ButtonView*>(FirstOf<IClickable>(items));
  // A button that waits for its second tap is being confirmed: the row's choice and its tooltip stay for it.
  if (button != nullptr && button->ActivateAfterSelectionCancellation && !IsAwaitingSecondTap(*button)) {
    ResetMobileTapSelection();
    _scene.HideTooltip();
  }
  if (ProcessViewItemsOnClick(items)) return true;
  if (DeviceManager::IsTouchscreen()) ResetMobileTapSelection();
  return false;
}

// Every click comes here as a press: nothing sends a release or a held press during a selection, so there are no
// flags for them, and no form of this that takes the hovered items by itself.
bool EncounterInputHandler::ProcessSelectViewItems(const Items& items) {
  const bool isCancellable = _encounter.Selection().IsFullyCancellable();
  for (AViewItem* item : items) {
    if (auto* view = dynamic_cast<AEncounterViewItem*>(item); view != nullptr && TrySelect(*view)) return true;
    if (auto* explainer = dynamic_cast<TooltipTriggerView*>(item);
        explainer != nullptr && explainer->PreserveSelectionOnClick) {
      explainer->OnClick();
      return true;
    }
    if (isCancellable && TryCancelFor(*item)) return true;
  }
  if (isCancellable) _encounter.Selection().Cancel();
  _encounter.Preview().ResetAllPreviews();
  return false;
}

bool EncounterInputHandler::TrySelect(AEncounterViewItem& item) {
  SelectionController& selection = _encounter.Selection();
  if (!item.ItemID()) return false;
  if (AskBeforeReplacing(item)) return true;
  // Decided before the pick, while the card that asked is still the selector.
  const bool hidesTooltip = ShouldHideMobileSelectionTooltip();
  const bool exitsHover = ShouldExitHoverAfterPick(item, hidesTooltip);
  if (!selection.SelectOrOccupant(*item.ItemID())) return false;

  if (hidesTooltip) _scene.HideTooltip();
  _encounter.Preview().ResetAllPreviews();
  if (exitsHover && std::ranges::count(CurrentHoveredViewItems(), &item) > 0) OnViewItemHoverExit(item);
  SoundPlayer::PlaySound(SoundName::P_PlayCard);
  return true;
}

// A finger stays "over" the cell or the slot where a card has placed something, and would be shown the tooltip of
// whatever lands there. Picks for anything else than a shop card keep their hover.
bool EncounterInputHandler::ShouldExitHoverAfterPick(const AEncounterViewItem& item, bool hidesTooltip) const {
  const DraftType card = SelectorType(_encounter);
  if (!DeviceManager::IsTouchscreen() || card == DraftType::None) return false;
  if (item.ItemAs<Coord>() != nullptr) return card == DraftType::Entity || hidesTooltip;
  if (item.ItemAs<ArtifactID>() != nullptr) return hidesTooltip || card == DraftType::Artifact;
  return false;
}

// A bought artifact set on a slot that holds one destroys that one, for a chrono: the player says yes to that first.
bool EncounterInputHandler::AskBeforeReplacing(const AEncounterViewItem& item) {
  const SelectionController& selection = _encounter.Selection();
  const ArtifactID* slot = item.ItemAs<ArtifactID>();
  if (!selection.IsSpawning || slot == nullptr || !selection.IsSatisfied(*item.ItemID())) return false;
  const ArtifactName occupant = _encounter.Model().GetArtifact(*slot).ArtifactName;
  if (occupant == ArtifactName::None) return false;
  const ID pick = *item.ItemID();
  ConfirmPromptController::AskText(LocalizeMisc("ReplaceArtifactConfirmPrompt", Localize(occupant, "_Arti_Title")),
                                   [this, pick] {
                                     if (!_encounter.Selection().Select(pick)) return;
                                     _encounter.Preview().ResetAllPreviews();
                                     SoundPlayer::PlaySound(SoundName::P_PlayCard);
                                   });
  return true;
}

bool EncounterInputHandler::ShouldHideMobileSelectionTooltip() const {
  using enum DraftType;
  constexpr std::array InvaderSpells{Swap, ShieldInvader, Sacrifice, Clone, BloodSacrifice};
  return DeviceManager::IsTouchscreen() &&
         (_encounter.Selection().IsGivingXP || std::ranges::count(InvaderSpells, SelectorType(_encounter)) > 0);
}

bool EncounterInputHandler::TryCancelFor(AViewItem& item) {
  if (ChoiceOf(item) != nullptr) {
    if (!DeviceManager::IsTouchscreen()) return false;
    const bool isSelector = IsSelectedDraftChoice(item);
    CancelSelection();
    if (isSelector) {
      OnViewItemHoverExit(item);
      ResetCovers();
    } else {
      Start(ClickWhenReady(item));
    }
    return true;
  }

  auto* button = dynamic_cast<ButtonView*>(&item);
  if (button == nullptr) return false;
  // The marks of the cancelled pick are cleared whichever way the button is pressed; they would go anyway once the
  // queue runs empty.
  CancelSelection();
  if (button->ActivateAfterSelectionCancellation) {
    ResetMobileTapSelection();
    _scene.HideTooltip();
    Start(ClickWhenReady(item));
  } else {
    button->OnClick();
  }
  return true;
}

void EncounterInputHandler::CancelSelection() {
  _encounter.Selection().Cancel();
  _encounter.Preview().ResetAllPreviews();
}

Routine EncounterInputHandler::ClickWhenReady(Handle<AViewItem> item) {
  co_await WaitWhile([this] { return _encounter.Engine().IsBusy(); });
  if (!item || !item->IsHoverable()) co_return;
  if (const DraftChoice* choice = ChoiceOf(*item)) {
    if (choice->IsActive()) ProcessViewItemsOnClick({item.Get()});
  } else if (auto* button = dynamic_cast<ButtonView*>(item.Get()); button != nullptr && MayClick(*button)) {
    button->OnClick();  // Only its own press sound: a card's sound belongs to the cards.
  }
}

bool EncounterInputHandler::IsSelectedDraftChoice(const AViewItem& item) const {
  const SelectionController& selection = _encounter.Selection();
  const DraftChoice* choice = ChoiceOf(item);
  return choice != nullptr && selection.IsFullyCancellable() && selection.CurrentSelector() == choice->Index();
}

bool EncounterInputHandler::IsAwaitingSecondTap(const AViewItem& item) const {
  return IsSelectedDraftChoice(item) || InputHandler::IsAwaitingSecondTap(item);
}

// The secondary action.

bool EncounterInputHandler::OnMoreInfo() {
  // The pause menu lies over the board: a pick or a card beneath it is left as it is until the game goes on.
  if (_scene.IsPaused()) return false;
  if (TryToggleHoveredDraftFreeze()) return true;
  if (_encounter.Selection().IsSelecting()) {
    _encounter.Selection().Cancel();
    return true;
  }
  bool isTaken = false;
  for (AViewItem* item : CurrentHoveredViewItems()) {
    auto* target = dynamic_cast<IMoreInfoable*>(item);
    if (target == nullptr || !MayClick(*item)) continue;
    target->OnMoreInfo();
    isTaken = true;
  }
  return isTaken;
}

bool EncounterInputHandler::TryToggleHoveredDraftFreeze() {
  if (!DeviceManager::IsTouchscreen() || _encounter.Draft().IsScriptedTutorialShop()) return false;
  for (AViewItem* item : CurrentHoveredViewItems()) {
    DraftChoice* choice = ChoiceOf(*item);
    if (choice == nullptr || !choice->IsActive() || !MayClick(*item)) continue;
    CancelSelection();
    ResetMobileTapSelection();
    _scene.HideTooltip();
    choice->OnMoreInfo();
    OnViewItemHoverExit(*item);
    return true;
  }
  return false;
}

// The reward screen and the star-card draft ask for a second tap just as the shop does, and a press elsewhere drops the
// first tap on them the same way.
void EncounterInputHandler::ResetMobileTapSelection() {
  if (ABottomPanelView* panel = _scene.View().ShownBottomPanel()) panel->ResetMobileTapSelection();
}

void EncounterInputHandler::TryResetTippyOnBackgroundTap(const Items& items) {
  if (!DeviceManager::IsTouchscreen() || _encounter.Selection().IsSelecting()) return;
  if (std::ranges::all_of(items, [this](const AViewItem* item) { return IsBackground(*item, _encounter.Model()); }))
    ResetCovers();
}

void EncounterInputHandler::ResetCovers() {
  if (_scene.Anchors.Covers != nullptr) _scene.Anchors.Covers->ResetMobileReveal();
}

}  // namespace Trovane
