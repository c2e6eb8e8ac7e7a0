#include "rules/panels/TipManager.h"

#include <algorithm>
#include <utility>

#include "base/ScopeExit.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/EncounterController.h"

namespace Trovane {
namespace {

constexpr float DelayBetweenTips = 0.3F;

struct TipRules {
  /// Imposed as soon as the tip is on its way.
  TipInputLimits Limits;
  /// Closing it lifts the limits and clears the highlight. Otherwise both last until the next tip.
  bool RestoreAllOnDestroy = false;
  bool RemoveHighlightOnDestroy = false;
  /// It asks for an action, whose key does it as if the tip were not up.
  bool IsAskingForAction = false;
};

/// A step of the tutorial, from which the script goes straight on.
constexpr TipRules ScriptedStep{.Limits = {.IsTipBlockAllInput = true, .IsTipBlockClick = true}};
/// A step after which the player watches the script play.
constexpr TipRules Demonstration{.Limits = ScriptedStep.Limits, .RemoveHighlightOnDestroy = true};
/// The player may look around, but has to close the tip to play on.
constexpr TipRules Notice{.Limits = {.IsTipBlockClick = true}, .RestoreAllOnDestroy = true};
/// It asks the player to do something, and so is in the way of nothing.
constexpr TipRules Prompt{.Limits = {}, .RestoreAllOnDestroy = true, .IsAskingForAction = true};

TipRules RulesOf(TipName tip) {
  if (tip == TipName::Tip09) return Prompt;
  if (tip == TipName::Tip11) return Demonstration;
  if (tip == TipName::Tip15 || tip == TipName::Tip17) return Notice;
  return tip >= TipName::Tip01 && tip <= TipName::Tip16 ? ScriptedStep : Notice;
}

/// The tutorial's own script, which may stop the play to show each step.
bool IsTutorialStep(TipName tip) { return tip >= TipName::Tip01 && tip <= TipName::Tip17; }

}  // namespace

bool TipManager::HoldsKeysBack() const { return _current && !RulesOf(_current->Name).IsAskingForAction; }

bool TipManager::HasPlayed(TipName name) { return DataManager::LoggerDataSO().TipsPlayed.contains(name); }

void TipManager::Tip(TipName name, float delay, TaskList onCreate, TaskList onDestroy) {
  // Queued again, a tip that is up or on its way would come twice: a one-off tip is marked as seen only once it shows.
  const bool isWaiting = std::ranges::find(_tipQueue, name, &Request::Name) != _tipQueue.end();
  if (name == CurrentTip() || name == _creating || isWaiting) return;

  Request request{name, std::move(onCreate), std::move(onDestroy)};
  if (IsFree()) {
    Begin(std::move(request), delay);
  } else {
    _tipQueue.push_back(std::move(request));
  }
}

void TipManager::TipOnce(TipName name, float delay) {
  if (!HasPlayed(name)) Tip(name, delay);
}

void TipManager::Begin(Request request, float delay) {
  _creating = request.Name;
  DataManager::LoggerDataSO().TipsPlayed.insert(request.Name);
  Encounter().Routines().Start(Create(std::move(request), delay));
}

void TipManager::BeginNext() {
  if (_tipQueue.empty()) return;
  Request next = std::move(_tipQueue.front());
  _tipQueue.pop_front();
  Begin(std::move(next), DelayBetweenTips);
}

Routine TipManager::Create(Request request, float delay) {
  co_await WaitWhile([this] { return View().AreMenusOpen(); });
  if (IsTutorialStep(request.Name)) {
    _limits = RulesOf(request.Name).Limits;
    co_await WaitForSeconds(delay);
  } else {
    // A tip that comes of itself holds nothing back while it is on its way, and lets a choice under way be made
    // first: else it would take the input with no reason to be seen, and break into the choice as it came.
    co_await WaitForSeconds(delay);
    co_await WaitWhile([this] { return Encounter().Selection().IsSelecting(); });
    _limits = RulesOf(request.Name).Limits;
  }

  _creating = TipName::None;
  _current = std::move(request);
  _isOpen = false;
  _opening = Encounter().Routines().After(OpeningTime, [this] { _isOpen = true; });
  Encounter().Engine().QueueTaskList(_current->OnCreate);
  View().OnTipCreated(_current->Name);
}

Routine TipManager::ShowTipAndWait(TipName name, Routine prepareView) {
  co_await WaitUntil([this] { return IsFree() && !View().AreMenusOpen(); });
  // The screen came with limits of its own, which are given back once no tip is left to set others.
  const ScopeExit restore([this, kept = _limits] {
    if (IsFree()) _limits = kept;
  });
  {
    _creating = name;
    // Should the screen fail to build, the tip that reports the failure must not wait behind this one.
    const ScopeExit release([this] { _creating = TipName::None; });
    // A tip is built, not loaded, so there is no failed load after which the screen would come up alone.
    _limits = RulesOf(name).Limits;
    View().ClearHover();
    co_await prepareView;
    co_await Create({.Name = name}, 0);
  }
  DataManager::LoggerDataSO().TipsPlayed.insert(name);
  SaveManager::SaveGame();
  co_await WaitWhile([this, name] { return CurrentTip() == name; });
}

void TipManager::ClickTipBox() {
  if (!IsShowingTip()) return;
  View().OnTipClicked(CurrentTip(), _isOpen);
  if (_isOpen) Close(true);
}

void TipManager::RemoveTip() {
  if (IsShowingTip()) Close(false);
}

void TipManager::Close(bool withTasks) {
  const Request closed = *std::exchange(_current, std::nullopt);
  _opening.Stop();
  if (withTasks) Encounter().Engine().QueueTaskList(closed.OnDestroy);
  const TipRules rules = RulesOf(closed.Name);
  if (rules.RestoreAllOnDestroy) _limits = {};
  if (rules.RestoreAllOnDestroy || rules.RemoveHighlightOnDestroy) ClearHighlight();
  View().OnTipClosed(closed.Name);
  BeginNext();
}

}  // namespace Trovane
