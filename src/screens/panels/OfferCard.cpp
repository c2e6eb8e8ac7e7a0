/*
 * Builds a card from a rarity-coloured plate, a picture and, if wide enough, a title. The artifact
 * and entity constructors look up picture and title by name, delegate to the first constructor,
 * then put a tooltip above the card. Without an action, as for an entity, a click shows that
 * tooltip instead.
 */
#include "screens/panels/OfferCard.h"

#include <algorithm>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Image.h"

namespace Trovane {

PanelStyle CardStyle(Rarity rarity) {
  const Color color = Look::OfRarity(rarity);
  return {.Fill = Palette::Tile.Mixed(color, 0.2F),
          .FillBottom = Palette::PanelBottom,
          .Radius = 12,
          .Border = 3,
          .BorderColor = color,
          .Shadow = Palette::Ink};
}

OfferCard::OfferCard(Vec2 size, std::string_view picture, std::string title, Rarity rarity,
                     std::function<void()> onClick)
    : ButtonView(size, std::move(onClick)) {
  constexpr float TitleHeight = 42;
  // Below a width of 100 there is no label and the picture may use the full height. At 136 by 138
  // its side is min(136, 138 - 42) * 0.86, about 82.6.
  const float titleHeight = size.x >= 100 ? TitleHeight : 0;
  Face().Add<Panel>(CardStyle(rarity)).Stretched();
  Face().Add<Image>(picture, std::min(size.x, size.y - titleHeight) * 0.86F).At({0, titleHeight * 0.45F});
  if (titleHeight > 0)
    Face()
        .Add<Label>(std::move(title), Look::Heading.WithSize(17).WithMinSize(12))
        .Sized({size.x - 12, titleHeight})
        .Dock(Align::Bottom, {0, 4});
  // This runs during construction, so the card must already hang below the group to be found.
  if (auto* group = FindInParents<MobileTapConfirmGroup>(); group != nullptr && OnClickEvent)
    group->AddEntry(*this, Mover());
}

OfferCard::OfferCard(Vec2 size, const ArtifactModel& artifact, std::function<void()> onClick)
    : OfferCard(size, PictureOf(artifact.ArtifactName), Localize(artifact.ArtifactName, "_Arti_Title"), artifact.Rarity,
                std::move(onClick)) {
  Tooltip = Trovane::Tooltip::ForArtifact(artifact, nullptr).On(TooltipSide::Above);
}

OfferCard::OfferCard(Vec2 size, const EntityModel& invader)
    : OfferCard(size, PictureOf(invader.EntityName()), Localize(invader.EntityName(), "_Entity_Title"),
                invader.Rarity) {
  Tooltip = Trovane::Tooltip::ForEntity(invader, nullptr).On(TooltipSide::Above);
}

}  // namespace Trovane
