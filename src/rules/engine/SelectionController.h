#pragma once

#include <optional>
#include <vector>

#include "base/Routine.h"
#include "rules/core/Ids.h"
#include "rules/engine/Fwd.h"

namespace Trovane {

class Kind;

/// One pick that the player is asked for.
struct Selection {
  /// Tested on every item of the run, whatever its kind, so it starts with a type test.
  ConditionPtr Condition;
  /// The index of the draft card that asks, if one does.
  std::optional<int> Selector;
  /// Whether pressing something that cannot be picked cancels.
  bool IsFullyCancellable = true;
  /// What would happen if a candidate were picked.
  TaskList PreviewTaskList;
};

/// Runs one selection at a time: it waits until the player picks a candidate or cancels.
class SelectionController {
 public:
  explicit SelectionController(TaskEngine& engine) : _engine(engine) {}

  /// Leaves `pick` empty if the player cancels or the encounter ends. With no candidate it can only be cancelled.
  Routine RunSelection(Selection selection, std::optional<ID>* pick);

  bool IsSelecting() const { return _current.has_value(); }
  bool IsSelected() const { return IsSelecting() && _pick.has_value(); }
  bool IsFullyCancellable() const { return !_current || _current->IsFullyCancellable || !_hadValidChoices; }
  bool HadValidChoices() const { return _hadValidChoices; }
  bool JustCancelled() const { return _justCancelled; }
  std::optional<int> CurrentSelector() const { return _current ? _current->Selector : std::nullopt; }
  /// Outlives its selection, so that what was bought can fly in from its card.
  std::optional<int> PreviousSelector() const { return _previousSelector; }

  /// Whether the running selection accepts an item.
  bool IsSatisfied(const ID& item) const;
  /// What it accepts of the things on show: tiles, invaders on the board and artifacts in slots, in that order.
  std::vector<ID> Candidates() const;
  /// The same into `candidates`, which it empties first, so that a caller who asks often can keep the room.
  void Candidates(std::vector<ID>& candidates) const;

  /// `item` if the running selection accepts it, else the invader on it if `item` is a cell whose invader it accepts.
  std::optional<ID> AcceptedOrOccupant(const ID& item) const;
  /// Counts the selections started, so that a view can tell one from the next.
  int StartedSelections() const { return _startedSelections; }

  /// Picks `item`, if the running selection accepts it and still waits.
  bool Select(const ID& item);
  /// As `Select`, but a cell that cannot be picked gives way to the invader on it.
  bool SelectOrOccupant(const ID& item);
  /// Picks a candidate with the run's generator, or cancels if there is none.
  void SelectRandomTarget();
  /// Shows on the board what picking `item` would do: the running selection's preview runs on a copy of the run, with
  /// `item` as the latest pick. The caller offers only candidates. No preview is shown before a pick: that belongs to
  /// a selector on the board, and ours are all cards of the draft.
  void PreviewSelectViewItem(const ID& item, bool withReset = true);
  void Cancel();

  // Set by a draft card before it asks, so that slots can show what a pick would bring. Cleared when a selection ends.
  bool IsGivingXP = false;
  int XPToGive = 0;
  bool IsSpawning = false;

 private:
  /// False when the running selection tells from its form alone that it takes nothing of `kind`.
  bool MayAccept(const Kind& kind) const;
  bool HasValidChoices() const;
  void EndSelection();

  TaskEngine& _engine;
  std::optional<Selection> _current;
  std::optional<ID> _pick;
  std::optional<int> _previousSelector;
  bool _justCancelled = false;
  bool _hadValidChoices = true;
  int _startedSelections = 0;
};

}  // namespace Trovane
