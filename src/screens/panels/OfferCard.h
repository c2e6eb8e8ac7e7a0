#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/core/ArtifactModel.h"
#include "rules/core/EntityModel.h"
#include "screens/input/Button.h"

namespace Trovane {

/// Gives a card's plate the colours of a rarity.
PanelStyle CardStyle(Rarity rarity);

/// A card to choose or to look at, outside the shop: a reward, a power, a star card.
class OfferCard : public ButtonView {
 public:
  /// A small card has no room for its title.
  OfferCard(Vec2 size, std::string_view picture, std::string title, Rarity rarity, std::function<void()> onClick = {});
  OfferCard(Vec2 size, const ArtifactModel& artifact, std::function<void()> onClick = {});
  OfferCard(Vec2 size, const EntityModel& invader);

  void OnClick() override { OnClickEvent ? ButtonView::OnClick() : ShowTooltip(); }
};

}  // namespace Trovane
