#include "screens/presentation/EncounterViewItem.h"

#include "screens/presentation/EncounterView.h"

namespace Trovane {

AEncounterViewItem::AEncounterViewItem(EncounterView& view, std::optional<ID> item) : _view(view), _item(item) {
  IsFocusable = ItemAs<EntityID>() == nullptr;  // Keys reach an invader through its tile.
  view.AddViewItem(*this);
}

EncounterController& AEncounterViewItem::Encounter() const { return _view.Encounter(); }

}  // namespace Trovane
