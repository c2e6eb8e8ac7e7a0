#include "screens/panels/DraftPanelView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Punctuation.h"
#include "screens/panels/DraftChoiceView.h"

namespace Trovane {

DraftPanelView::DraftPanelView(EncounterView& view)
    : HalfHidingPanelView(view, view.Encounter().Draft()),
      _shop(view.Encounter().Draft()),
      _row(Content().Add<MobileTapConfirmGroup>()),
      _unspent(Content().Add<Label>("", Look::Quiet).Sized({630, 26}).At({0, -344})),
      _rarity(Content()
                  .Add<TooltipTriggerView>([this](AViewItem& owner) { DescribeOdds().Show(owner); })
                  .Sized({200, 28})
                  .At({0, -158})),
      _waysOut(Add()) {
  for (DraftChoice& choice : _shop.DraftChoices()) {
    _cards.push_back(
        &_row.Add<DraftChoiceView>(view, choice).At({128 * (choice.Index() - DraftPanel::SlotCount / 2), -256}));
  }
  // The shop ducks further than the tray: on our shorter plate, as far as hides its prices and keeps its handle.
  Body().Drop = 186;
  _rarity.Order = -1;
  _rarityText = _rarity.Add<Panel>(Look::Bordered(Look::Disc(Palette::Tile), Palette::BrightBorder, 2))
                    .Stretched()
                    .Add<Label>("", Look::Number.WithSize(16))
                    .Stretched({8, 0});
  view.AddHudPart(*this);
}

void DraftPanelView::OnShown() {
  AddWaysOut();
  SetShopRarity();
  UpdatePanel();
  HalfHidingPanelView::OnShown();
}

void DraftPanelView::OnHidden(bool isInstant) {
  ResetMobileTapSelection();
  HalfHidingPanelView::OnHidden(isInstant);
}

void DraftPanelView::AddWaysOut() {
  const auto [center, size] = EncounterLayout::LaunchButton;
  const std::optional<SkipOffer>& offer = _shop.GetSkipOffer();
  const auto addButton = [&](std::string caption, float height, float y, const ButtonStyle& style,
                             std::function<void()> action) -> Button& {
    auto& button = _waysOut
                       .Add<Button>(std::move(caption), Vec2{EncounterLayout::LaunchButton.Size.x, height}, style,
                                    std::move(action))
                       .At({EncounterLayout::LaunchButton.Center.x, y});
    button.ActivateAfterSelectionCancellation = true;
    button.PressSound = SoundName::P_BigButtonDown;
    return button;
  };
  _waysOut.DestroyChildren();
  if (offer) {
    const std::string bonus = LocalizeMisc("AddShopRarity", fmt::format("+{}", offer->RarityBonus));
    const std::string caption = fmt::format("<size=21>{}</size>\n<size=15>{}</size>",
                                            LocalizeMisc(offer->IsOTKO ? "OneTurnKO" : "SkipTurns"), bonus);
    auto& skip = addButton(caption, 72, center.y + 26, offer->IsOTKO ? Buttons::Red : Buttons::Blue,
                           [this] { _shop.OnPressSkipTurnsButton(); });
    skip.Named("SkipTurns");
    skip.Tooltip = Tooltip::ForKey("SkipTurns");
  }
  addButton(LocalizeMisc("NextTurn"), offer ? 56 : size.y, center.y - (offer ? 46 : 0), Buttons::Gold,
            [this] { _shop.OnContinuePressed(); })
      .WithPrompt("Proceed")
      .Named("LeaveShop");
}

void DraftPanelView::UpdatePanel() {
  // Where the tokens are kept, the line says so rather than promise mini dice.
  _unspent.SetText(LocalizeMisc(_shop.KeepsUnspentTokens() ? "ShopUnspentKept" : "ShopUnspent",
                                View().Encounter().Model().GetIntValue(EncounterValue::ShopToken)));
}

void DraftPanelView::UpdateUI(EncounterValue counter) {
  if (counter == EncounterValue::ShopToken) _shop.UpdatePanel();
  if (counter == EncounterValue::ShopRarity) SetShopRarity();
}

void DraftPanelView::SetShopRarity() {
  _rarity.SetActive(_shop.IsShopRarityShown());
  // The bonus is named before its "+N %", since our display stands alone in the row with no picture to explain it.
  // The sign is set as each language sets it (`Percent`): a space before it is French alone, not English or Chinese.
  _rarityText->SetText(fmt::format("{} <k>+{}</k>", Localize("ShopRarity_TooltipTitle"),
                                   Percent(View().Encounter().Model().GetIntValue(EncounterValue::ShopRarity))));
}

Tooltip DraftPanelView::DescribeOdds() const {
  constexpr std::pair<Rarity, std::string_view> Placeholders[] = {
      {Rarity::Common, "[C]"}, {Rarity::Uncommon, "[U]"}, {Rarity::Rare, "[R]"}, {Rarity::Legendary, "[L]"}};
  std::string odds = Localize("ShopRarity_Desc");
  for (const auto& [rarity, placeholder] : Placeholders) {
    const int percent = ContentGetter::GetRolledPercentForRarity(rarity, View().Encounter().Model());
    // The colours are the screen's own rarity colours, lifted where the plain ones would be too dark on a tooltip.
    odds = Replaced(odds, placeholder,
                    fmt::format("<color={}>{}</color>", Look::OfRarity(rarity).ToHex(), Percent(percent)));
  }
  return {.Title = Localize("ShopRarity_TooltipTitle"), .Description = odds, .Side = TooltipSide::Above};
}

}  // namespace Trovane
