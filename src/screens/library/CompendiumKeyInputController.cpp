#include "screens/library/CompendiumKeyInputController.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "rules/encounter/ContentGetter.h"
#include "screens/input/InputHandler.h"
#include "screens/library/CompendiumController.h"
#include "screens/panels/OfferCard.h"
#include "stage/Layout.h"

namespace Trovane {
namespace {

/// Where all the cards fit in one row, the last of them is in the last column. Whatever stands in a page's grid is a
/// card, a locked one too, so the grid alone tells that the focus is on one.
bool LeavesPage(const AViewItem* card, Coord step) {
  const auto* grid = card != nullptr ? dynamic_cast<const GridLayout*>(card->Parent()) : nullptr;
  if (grid == nullptr || step.x == 0 || (step.x < 0 ? card->LeftNav : card->RightNav)) return false;
  const std::vector<Node*> cards = grid->Children();
  const auto columns = std::min<std::ptrdiff_t>(grid->Columns, std::ssize(cards));
  const auto column = (std::ranges::find(cards, card) - cards.begin()) % columns;
  return column == (step.x < 0 ? 0 : columns - 1);
}

}  // namespace

void CompendiumKeyInputController::OnCancel() {
  _compendium.IsConstellationPanelActive() ? _compendium.OnExitConstellationPressed()
                                           : CompendiumController::OnExitPressed();
}

void CompendiumKeyInputController::OnProceed() {
  if (!ContentGetter::IsConstellationsUnlocked()) return;
  _compendium.IsConstellationPanelActive() ? _compendium.OnExitConstellationPressed()
                                           : _compendium.OnConstellationPressed();
}

// Each page holds cards of its own, so the focus starts again on the page that comes up.
void CompendiumKeyInputController::OnIncrement() {
  _compendium.IsConstellationPanelActive() ? _compendium.OnPressRightConstellationButton()
                                           : _compendium.OnPressRightButton();
  Hub().ResetHover();
}

void CompendiumKeyInputController::OnDecrement() {
  _compendium.IsConstellationPanelActive() ? _compendium.OnPressLeftConstellationButton()
                                           : _compendium.OnPressLeftButton();
  Hub().ResetHover();
}

void CompendiumKeyInputController::OnShowGuide() { CompendiumController::OnExitPressed(); }

/// The arrows turn the constellations' pages, so this key is the way to their cards: it visits each in turn.
void CompendiumKeyInputController::OnUINavigation() {
  const std::vector<OfferCard*> cards = _compendium.FindAll<OfferCard>();
  if (cards.empty()) return;
  const auto focus = std::ranges::find(cards, Hub().Focus());
  Hub().OnHoverViewItemByKey(*(cards.end() - focus > 1 ? focus[1] : cards.front()));
}

void CompendiumKeyInputController::OnMoveHoverTowards(Coord step) {
  if (!_compendium.IsConstellationPanelActive() && !LeavesPage(Hub().Focus(), step)) {
    KeyInputController::OnMoveHoverTowards(step);
  } else if (step.x != 0) {
    step.x > 0 ? OnIncrement() : OnDecrement();
  }
}

}  // namespace Trovane
