#pragma once

#include <optional>

#include "rules/core/Ids.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

class DraftChoice;
class EncounterController;
class EncounterView;

/// The view of a tile, an invader or an artifact slot. The encounter view finds it by the item that it shows, for as
/// long as it lives: it joins the register when it is made and leaves it by being destroyed, since the register holds
/// handles and passes over the dead ones, so there is no step of its own to take it out.
/// The selection and context marks are virtuals here rather than separate interfaces; a view that shows none of them,
/// or has no preview to show, keeps the empty defaults.
class AEncounterViewItem : public AViewItem {
 public:
  explicit AEncounterViewItem(EncounterView& view, std::optional<ID> item = {});

  /// An empty slot shows its placeholder.
  const std::optional<ID>& ItemID() const { return _item; }
  /// Null if it shows another kind of item.
  template <class Kind>
  const Kind* ItemAs() const {
    return _item ? std::get_if<Kind>(&*_item) : nullptr;
  }

  /// Wipes the marks that a preview has painted on it. There is no reset of every view as the encounter sets up: the
  /// views are made anew for each encounter and carry no preview marks yet, and the end of a preview calls this anyway.
  virtual void ResetPreviews() {}
  /// Marks it as a valid pick of the running selection.
  virtual void SelectionHighlight() {}
  virtual void SelectionUnhighlight() {}
  /// Marks it as related to `source`, which is being hovered.
  virtual void ContextHighlight(Node& /*source*/) {}
  virtual void ContextUnhighlight() {}

 protected:
  void SetItemID(ID item) { _item = item; }
  EncounterView& View() const { return _view; }
  EncounterController& Encounter() const;

 private:
  EncounterView& _view;
  std::optional<ID> _item;
};

/// A view item that is a card of the shop. Presses on it are routed around the selection that it may have started.
class IDraftCardItem {
 public:
  virtual ~IDraftCardItem() = default;
  virtual DraftChoice& Choice() const = 0;
};

/// A view item that is one of Tippy's covers. It takes a click before anything else does.
class ICoverItem : public IClickable {};

}  // namespace Trovane
