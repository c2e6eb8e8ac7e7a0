/*
 * Turns a page index into a title and into the nodes that fill the page. TitleOf and Build split
 * the index at the same constants, so a page that is moved or added has to change in both. Apart
 * from the statistics, each page is a list of models given to AddCards, which sizes the cards to
 * fit, puts a locked card wherever the list holds a null, and links them all for the keys.
 */
#include "screens/library/CompendiumPages.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/core/DataManager.h"
#include "rules/core/EntityModel.h"
#include "rules/shell/Compendium.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/input/GridLayoutUtils.h"
#include "screens/library/StatisticsPage.h"
#include "screens/panels/OfferCard.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/board/EntityFigure.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr int FirstPowerPage = 1;
constexpr int FirstColumnPage = FirstPowerPage + Compendium::PowerPageCount;
// Each page from FirstColumnPage up to this one is looked up in ColumnRarities, so this number has
// to stay in step with PowerPageCount and with the length of that array.
constexpr int InvaderPage = 8;
constexpr std::array ColumnRarities{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary};
constexpr std::array InvaderRarities{Rarity::Starter, Rarity::Common, Rarity::Uncommon, Rarity::Rare,
                                     Rarity::Legendary};
constexpr std::array WarpedRarities{Rarity::Warped};

// at() throws for a page outside the artifact range, so callers test the range first.
Rarity RarityOfPage(int index) { return ColumnRarities.at(static_cast<std::size_t>(index - FirstColumnPage)); }

// AddCards is one template for both kinds of model, and the overloads of this name pick the view
// that suits each.
AViewItem& AddCard(Node& grid, const ArtifactModel& artifact, Vec2 size) {
  auto& card = grid.Add<ArtifactView>(size);
  card.EnableStar();
  card.SetModel(artifact);
  return card;
}

AViewItem& AddCard(Node& grid, const EntityModel& invader, Vec2 size) {
  return grid.Add<InvaderCompendiumEntry>(invader, size);
}

// The lock is a view item with a tooltip, not a bare picture, so the focus can stop on it as on an
// open card.
AViewItem& AddLockedCard(Node& grid, std::string_view tooltipKey, Vec2 size) {
  auto& card = grid.Add<TooltipTriggerView>(Tooltip::ForKey(tooltipKey)).Sized(size);
  card.Add<Panel>(Look::EmptySlot).Stretched();
  card.Add<Image>("icons/Lock", size.x * 0.45F).Faded(0.55F);
  return card;
}

/// The cards are as large as the page has room for.
template <class Model>
void AddCards(Node& page, const std::vector<const Model*>& models, int columns, std::string_view lockedKey) {
  constexpr Vec2 Gap{10, 10};
  constexpr Vec2 Margin{22, 18};
  constexpr float TallestShape = 1.22F;
  // Rounds up: 25 models in 12 columns give (25 + 11) / 12 = 3 rows. An empty list still counts as
  // one row, which keeps the division below from dividing by zero.
  const int rows = std::max((static_cast<int>(models.size()) + columns - 1) / columns, 1);
  // A row of n cards has n - 1 gaps, so one gap is added to the room and taken off each card
  // again. Eight columns give (1220 - 44 + 10) / 8 - 10 = 138.25 wide, and two rows give (548 - 36
  // + 10) / 2 - 10 = 251 high.
  Vec2 size = (CompendiumPages::Size - 2.0F * Margin + Gap) / Vec2(columns, rows) - Gap;
  // A card gets no wider than it is high and no higher than 1.22 times its width, so the 138.25 by
  // 251 above becomes about 138.25 by 168.7.
  size = glm::min(size, {size.y, size.x * TallestShape});

  Node& grid = page.Add<GridLayout>(columns, size, Gap);
  std::vector<AViewItem*> cards;
  cards.reserve(models.size());
  for (const Model* model : models)
    cards.push_back(model != nullptr ? &AddCard(grid, *model, size) : &AddLockedCard(grid, lockedKey, size));
  GridLayoutUtils::CreateNavigationLinksWithinGrid(cards, static_cast<std::size_t>(columns));
}

}  // namespace

InvaderCompendiumEntry::InvaderCompendiumEntry(const EntityModel& invader, Vec2 size)
    : TooltipTriggerView([&invader](AViewItem& owner) { Tooltip::ForEntity(invader, nullptr).Show(owner); }),
      _face(Add().Stretched()) {
  Sized(size);
  _face.Add<Panel>(CardStyle(invader.Rarity)).Stretched();
  _face.Add<EntityFigure>(invader, size.x * 0.76F);
  if (DataManager::LoggerDataSO().VictoryUnits.contains(invader.EntityName()))
    _face.Add<Image>("icons/Star", 26).Dock(Align::TopLeft, {-6, 6});
}

void InvaderCompendiumEntry::OnHoverEnter() {
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  ShowTooltip();
}

std::string CompendiumPages::TitleOf(int index) {
  if (index < FirstPowerPage) return LocalizeMisc("CompendiumStatistics");
  if (index < FirstColumnPage) return LocalizeMisc("CompendiumPowers", index, Compendium::PowerPageCount);
  // Each rarity has a title of its own, so that the word for "artifacts" and the rarity agree in every language.
  if (index < InvaderPage) return LocalizeMisc(fmt::format("Compendium{}Artifacts", RarityOfPage(index)));
  return LocalizeMisc(index == InvaderPage ? "CompendiumInvaders" : "CompendiumWarped");
}

void CompendiumPages::Build(int index, Node& page) {
  if (index < FirstPowerPage) {
    AddStatistics(page);
  } else if (index < FirstColumnPage) {
    // The power pages are asked for from 0, while the title counts them from 1.
    AddCards(page, Compendium::PowerCards(index - FirstPowerPage), 8, "CompendiumLockedArtifact");
  } else if (index < InvaderPage) {
    AddCards(page, Compendium::ColumnArtifactCards(RarityOfPage(index)), 12, "CompendiumLockedArtifact");
  } else if (index == InvaderPage) {
    AddCards(page, Compendium::InvaderCards(InvaderRarities), 10, "CompendiumLockedInvader");
  } else {
    AddCards(page, Compendium::InvaderCards(WarpedRarities), 10, "CompendiumLockedInvader");
  }
}

}  // namespace Trovane
