/*
 * Fills one panel whose frame, stars and title stay in place while the content node is emptied and
 * refilled. SetConstellationToArtifact comes first, as it stores the name that ShowPanel looks up
 * and clears what the last showing left. The panel then takes a lock notice, a cover or the
 * revealed content. ShakeOffCover only shrinks the cover; ShowPanel destroys it.
 */
#include "screens/constellations/Constellation.h"

#include <utility>

#include "rules/encounter/ContentGetter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/panels/OfferCard.h"
#include "stage/Image.h"
#include "stage/Layout.h"

namespace Trovane {

Constellation::Constellation()
    : Panel(Look::Bordered({.Fill = Palette::SpaceTop, .FillBottom = Palette::PanelTop, .Radius = 18},
                           Palette::BrightBorder)),
      _stars(Add<ConstellationShapeVisualizer>().Sized({230, 190}).At({0, 138})),
      _title(Add<Label>("", Look::Title.WithSize(30)).Sized({310, 44}).At({0, 16})),
      _content(Add().At({0, -126})) {
  Sized(PanelSize);
}

void Constellation::SetConstellationToArtifact(ArtifactName name) {
  _name = name;
  _title.SetText(name != ArtifactName::None ? Localize(name, "_Arti_Title") : "");
  _stars.Play(name);
  _content.KillTweens();
  // HidePanel and ShakeOffCover shrink the content to 0, so without this reset a new lock notice
  // or cover would stay invisible.
  _content.Scaled(1);
  _content.DestroyChildren();
}

void Constellation::SetLocked(std::string reason) {
  Faded(0.5F);
  _title.SetText("");
  _content.Add<Image>("icons/Lock", 72).At({0, 70});
  _content.Add<Label>(std::move(reason), Look::Body.WithSize(20)).Sized({290, 110}).At({0, -30});
}

void Constellation::AddCover(std::function<void()> onPress) {
  _content.Add<Button>(LocalizeMisc("RevealConstellation"), Vec2{290, 190}, Buttons::Violet, std::move(onPress));
}

void Constellation::ShakeOffCover() {
  _content.ShakePosition(0.5F, 5);
  // The shrink begins while the shake has 0.2 seconds left, and ends 0.9 seconds after the call.
  _content.TweenScale(0, 0.6F).Ease(InBack).Delay(0.3F);
}

void Constellation::ShowPanel() {
  constexpr Vec2 CardSize{92, 100};
  const ArtifactModel& constellation = ContentGetter::GetCatalogueModel(_name);
  _content.DestroyChildren();
  _content.KillTweens();
  PopIn(_content, 0.2F);
  _content.Add<Label>(Localize(_name, "_Arti_Desc"), Look::Body.WithMinSize(13)).Sized({306, 108}).At({0, 62});

  auto& row = _content.Add<RowLayout>(10.0F).At({0, -54});
  for (const ArtifactName artifact : constellation.UniqueArtifacts)
    row.Add<OfferCard>(CardSize, ContentGetter::GetCatalogueModel(artifact));
  // Artifacts take precedence: the invader's two cards follow only when there are none and an
  // entity is named.
  if (!constellation.UniqueArtifacts.empty() || constellation.NestedEntity == EntityName::None) return;

  // A copy, so that the constellation and rarity set on it below do not reach the catalogue.
  EntityModel invader = ContentGetter::GetCatalogueModel(constellation.NestedEntity);
  row.Add<OfferCard>(CardSize, invader);
  row.Add<Image>("icons/ArrowRight", 36);
  invader.Constellation = _name;
  if (constellation.AlteredRarity != Rarity::None) invader.Rarity = constellation.AlteredRarity;
  row.Add<OfferCard>(CardSize, invader).Face().Add<Image>("icons/Star", 28).Dock(Align::TopRight, {8, 8});
}

}  // namespace Trovane
