/*
 * Draws a shop card and plays its entrance, freeze, selection and exit, while the rules object
 * behind it decides what a press does. The constructor builds the lasting nodes at scale zero and
 * registers as presenter; each deal then rebuilds only the face, refreshes the price and starts a
 * timed entrance routine, which hiding stops. Movement is split over nested nodes: the outer one
 * lifts a selected card, the inner one grows, fades and shakes, so that ending the tweens of one
 * leaves the other's running.
 */
#include "screens/panels/DraftChoiceView.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPurchase.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/KeyPrompt.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "screens/input/SceneController.h"
#include "screens/panels/OfferCard.h"
#include "screens/panels/TippyController.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/board/EntityFigure.h"
#include "stage/Image.h"
#include "stage/Particles.h"

namespace Trovane {
namespace {

constexpr Color Ice = 0xa8ecff_rgb;
constexpr Color PriceWithinReach = 0xc7ede0_rgb;
constexpr Color PriceOutOfReach = 0xc01e20_rgb;

/// Each look has its own texts: the rare budge card says 3 budge, which it gives, where the plain card's text says 2.
std::string SpellKey(const DraftCard& card) {
  if (card.Type == DraftType::ShieldInvader) return "Shield";
  // XP cards are keyed by rarity and the remaining spells by their look, so two XP cards of
  // different rarity can have different texts.
  if (card.Type != DraftType::GiveArtifactXP) return fmt::format("{}", card.Look());
  return card.Rarity == Rarity::Common ? "XP" : fmt::format("XP_{}", card.Rarity);
}

// A card that is no spell must hold an artifact or an entity: the entity is read without a test
// once there is no artifact. TitleOf relies on the same.
std::string PictureOf(const DraftCard& card) {
  if (card.IsSpell()) return card.Look() == DraftType::None ? "spells/Default" : PictureIn("spells", card.Look());
  return card.Artifact ? PictureOf(card.Artifact->ArtifactName) : PictureOf(card.Entity->EntityName());
}

std::string TitleOf(const DraftCard& card) {
  if (card.IsSpell()) return Localize(SpellKey(card) + "_Title");
  return card.Artifact ? Localize(card.Artifact->ArtifactName, "_Arti_Title")
                       : Localize(card.Entity->EntityName(), "_Entity_Title");
}

SoundName SoundOf(Rarity rarity) {
  switch (rarity) {
    case Rarity::Uncommon: return SoundName::D_ShopUncommon;
    case Rarity::Rare: return SoundName::D_ShopRare;
    case Rarity::Legendary: return SoundName::D_ShopLegendary;
    case Rarity::Warped: return SoundName::D_ShopWarped;
    // A rarity without a case of its own, Astral among them, is heard as a common one.
    default: return SoundName::D_ShopCommon;
  }
}

}  // namespace

DraftChoiceView::DraftChoiceView(EncounterView& view, DraftChoice& choice)
    : _view(view),
      _choice(choice),
      _mover(Add().Stretched()),
      _selectorGlow(_mover.Add<Panel>(PanelStyle{.Fill = Palette::Gold, .Radius = 18, .Softness = 16})
                        .Stretched({-8, -8})
                        .Faded(0)),
      _card(_mover.Add().Stretched().Scaled(0)),
      _face(_card.Add().Stretched()),
      _shine(_card.Add().Stretched().Faded(0)),
      _frost(_card
                 .Add<Panel>(PanelStyle{.Fill = Ice.WithAlpha(0.35F),
                                        .FillBottom = Palette::Attack.WithAlpha(0.12F),
                                        .Radius = 12,
                                        .Border = 4,
                                        .BorderColor = Ice})
                 .Stretched()
                 .Faded(0)),
      _priceTag(_card.Add<Panel>(Look::Bordered(Look::Disc(Palette::Ink), Palette::Gold, 2))
                    .Sized({52, 30})
                    .Dock(Align::TopLeft, {-6, 10})),
      _price(_priceTag.Add<Label>("", Look::Number.WithSize(19))),
      _cantBuy(_priceTag.Add<Image>("icons/Blocked", 22).Dock(Align::Right, {16, 0})),
      _curseMark(
          _card.Add<Label>("", Look::Floating.WithSize(22).WithColor(Palette::Danger)).Dock(Align::TopLeft, {2, -20})),
      _freezeButton(_card.Add<ButtonView>(Vec2{32, 32}, [this] { _choice.OnPressLocked(); })
                        .Dock(Align::TopRight, {-3, -3})
                        .Hidden()) {
  Sized(CardSize).Named(fmt::format("Card{}", choice.Index()));
  // The description is made anew whenever the box opens, so it follows the card dealt last. Cards
  // with an index up to 2 have their nested boxes on the right, those from 3 on do not.
  Tooltip = [this](AViewItem& owner) {
    // A card that waits for its target opens its box beside it, off the cells where it may go.
    Trovane::Tooltip tooltip =
        Describe().On(_isSelected ? TooltipSide::Outward : TooltipSide::Above).WithNestedOnRight(_choice.Index() <= 2);
    if (_isSelected) tooltip.KeptClear = {EncounterLayout::Board.Bounds()};
    tooltip.Show(owner);
  };
  _frost.Add<Image>("icons/Freeze", 26).Dock(Align::TopRight, {-6, -6});
  // The band is 1.6 times as tall as the card and tilted, so it must be clipped to the card's
  // edges. Show takes it as the first child of this node, so nothing may be added before it.
  _shine.ClipsChildren = true;
  _shine.Add<Panel>(PanelStyle{.Fill = Color::White.WithAlpha(0.5F), .Radius = 10})
      .Sized({26, CardSize.y * 1.6F})
      .Rotated(-20);
  _freezeButton.IsFocusable = false;
  _freezeButton.Face()
      .Add<Panel>(Look::Bordered(Look::Disc(Palette::Ink), Ice, 2))
      .Stretched()
      .Add<Image>("icons/Freeze", 22);
  _freezeButton.Add<KeyPrompt>("Freeze").At({0, -30});
  _freezeButton.Add<KeyPrompt>("MouseRightClick").At({0, -30}).IsMousePrompt = true;
  // The group is optional: with none among the parents no entry is made, and ConfirmPurchase
  // agrees at once.
  if (auto* group = FindInParents<MobileTapConfirmGroup>()) group->AddEntry(*this, _mover);

  // Registered last, when the nodes that the presenter's calls touch have been built.
  choice.SetPresenter(this);
}

Tooltip DraftChoiceView::Describe() const {
  const DraftCard& card = _choice.Card();
  const EncounterModel& model = _view.Encounter().Model();
  std::vector<NestedTooltipName> terms;
  if (card.Type == DraftType::ShieldInvader) terms.push_back(NestedTooltipName::GlobalMult);
  const bool isXP = card.Type == DraftType::GiveArtifactXP;
  // A common card shows no rarity unless it gives XP, whose common version is named as such. The
  // curse test below gets this adjusted value too, so for a plain common card it is asked about
  // None.
  const Rarity rarity = card.Rarity == Rarity::Common && !isXP ? Rarity::None : card.Rarity;
  Trovane::Tooltip tooltip =
      card.IsSpell()  ? Tooltip::ForItem(SpellKey(card), rarity, terms, ItemType::Spell, isXP ? GetPrintedXP(card) : 0,
                                        isXP ? ContentGetter::GetAdditionalXP(model) : 0)
      : card.Artifact ? Tooltip::ForArtifact(*card.Artifact, &model)
                      : Tooltip::ForEntity(*card.Entity, &model);
  // A curse that the deal rolled is explained beside the card, since it is the reason the card costs a heart.
  if (card.IsCursed && DraftCard::CanBeCursed(rarity))
    tooltip.NestedTooltips.insert(tooltip.NestedTooltips.begin(), NestedTooltipName::Curse);
  return tooltip;
}

void DraftChoiceView::BuildFace() {
  const DraftCard& card = _choice.Card();
  PanelStyle plate = CardStyle(card.Rarity);
  if (card.IsCursed) plate.FillBottom = 0x5a1238_rgb;
  // Only the face is emptied. The frost, price tag, curse mark and freeze button are its siblings
  // and outlive each deal, while the frame dies here and has to be taken again from the new plate.
  _face.DestroyChildren();
  _frame = _face.Add<Panel>(plate).Stretched();
  if (card.Type == DraftType::Entity)
    _face.Add<Panel>(Look::Bordered({.Fill = Palette::Tile, .Radius = 8}, Palette::BrightBorder, 2))
        .Sized({84, 22})
        .At({0, -14});
  // An invader on offer is shown as it will stand on the board: it floats as its kind does and wears its marks.
  if (card.Type == DraftType::Entity && card.Entity) {
    _face.Add<EntityFigure>(*card.Entity, 80).At({0, 18});
  } else {
    auto& picture = _face.Add<Image>(PictureOf(card), 80).At({0, 18});
    if (card.IsAstral()) picture.Glow = {Palette::Gold, 8};
  }
  _face.Add<Label>(TitleOf(card), Look::Heading.WithSize(16).WithMinSize(11))
      .Sized({CardSize.x - 10, 38})
      .Dock(Align::Bottom, {0, 4});
  if (card.HasCompletionStar()) _face.Add<Image>("icons/Star", 22).Dock(Align::Right, {-5, -12});
}

void DraftChoiceView::OnDealt(bool extraDelay) {
  BuildFace();
  UpdateCostColor();
  // A second deal may come while the last entrance still waits; without the stop both routines
  // would animate the card.
  _entrance.Stop();
  _entrance = Start(Show(extraDelay));
}

Routine DraftChoiceView::Show(bool extraDelay) {
  if (extraDelay) co_await WaitForSeconds(0.1);
  // The cards appear one after another: index 0 after 0.1 seconds, index 3 after 0.4, or after 0.5
  // with the extra delay.
  co_await WaitForSeconds(0.1 + 0.1 * _choice.Index());
  // A shrink left over from OnHidden would otherwise work against the growth.
  _card.KillTweens();
  _card.TweenScale(1, 0.2F).Ease(OutBack);
  _card.TweenAlpha(1, 0.2F);
  // The pointer may have rested here since before the card appeared. OnHidden put the button and
  // the tooltip away, so they are brought back without waiting for a new hover.
  if (IsHovered()) {
    _freezeButton.SetActive(CanShowFreezeButton());
    ShowTooltip();
  }
  const Rarity rarity = _choice.Card().Rarity;
  SoundPlayer::PlaySound(SoundOf(rarity));
  // Longer than the 0.2 seconds of growth, so the shine crosses a card of full size.
  co_await WaitForSeconds(0.3);
  // The legendary and the warped frames shine, the astral look wears the warped one.
  if (rarity != Rarity::Legendary && rarity != Rarity::Warped && rarity != Rarity::Astral) co_return;
  Node& band = *_shine.Children().front();
  _shine.TweenAlpha(1, 0.1F);
  // The band's centre runs from -114 to 114, a card's width to either side, and is at the middle
  // halfway through. The wait below matches the sweep, so the fade starts only when it is over.
  band.TweenValue(0, 1, 0.5F, [&band](double location) {
    band.Position.x = std::lerp(-CardSize.x, CardSize.x, static_cast<float>(location));
  });
  co_await WaitForSeconds(0.5);
  _shine.TweenAlpha(0, 0.1F);
}

void DraftChoiceView::OnHidden() {
  // Stopped first, since an entrance still waiting would later grow the hidden card again.
  _entrance.Stop();
  HideTooltip();
  _freezeButton.SetActive(false);
  _card.KillTweens();
  _card.TweenScale(0, DraftChoice::HideTime());
  _card.TweenAlpha(0, DraftChoice::HideTime());
}

void DraftChoiceView::OnFreezeChanged(bool isRestored, bool hasChanged) {
  const bool isFrozen = _choice.IsLocked();
  _frost.KillTweens();
  _frost.TweenAlpha(isFrozen ? 1 : 0, 0.2F);
  if (isFrozen) Sparkle(*this, {0, 0}, Ice, 20);
  // A thaw is heard even when the card was not frozen, as when a used card is cleared.
  if (!isFrozen) SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  // A freeze that is restored shows its frost and sparkle but makes no sound; only a new one is
  // heard.
  if (isFrozen && !isRestored) SoundPlayer::PlaySound(SoundName::P_FreezeCard);
  if (hasChanged && DeviceManager::IsTouchscreen()) OwnScene().HideTooltip();
}

// Text, colours and marks are all read afresh from the choice, so one call suffices after a change
// of price, funds or curse.
void DraftChoiceView::UpdateCostColor() {
  const bool isOutOfReach = _choice.LooksUnaffordable();
  // The price wears the shop token's mark, so that it reads as tokens and not as a count of anything on the card.
  _price.SetText(fmt::format("<sprite name=ShopToken>{}", _choice.DraftCost()));
  _price.Style.Color = isOutOfReach ? PriceOutOfReach : PriceWithinReach;
  // The red price is set on a light tag, where it can be read.
  _priceTag.Style.Fill = isOutOfReach ? Palette::Text : Palette::Ink;
  _cantBuy.SetActive(isOutOfReach);
  // Our cursed frames carry the heart that a cursed card costs, or the blood mark in beast mode.
  _curseMark.SetActive(_choice.Card().IsCursed);
  _curseMark.SetText(_view.Encounter().Model().IsBeastMode ? "<sprite name=Rage>" : "-<sprite name=Heart>");
}

// Answers whether the purchase may go on now. A card that acts at once needs the group's consent,
// and a refusal returns false and leaves the card unbought until a later press is confirmed. Any
// other card passes straight through, and on a touchscreen it also clears what the group had
// selected. The covers are revealed in either case.
bool DraftChoiceView::ConfirmPurchase() {
  if (auto* covers = _view.Find<TippyController>()) covers->RevealForMobile();
  auto* group = FindInParents<MobileTapConfirmGroup>();
  if (group == nullptr) return true;
  if (_choice.Card().ActsAtOnce()) {
    if (!group->TryConfirm(*this)) return false;
    group->OnButtonConfirmed(*this);
  } else if (DeviceManager::IsTouchscreen()) {
    group->ResetSelection();
  }
  return true;
}

void DraftChoiceView::SetSelectorHighlight(bool isOn) {
  // Set before the tooltip is updated, because the tooltip reads it to choose its side and the
  // area to keep clear.
  _isSelected = isOn;
  UpdateTooltip();
  _mover.KillTweens();
  _mover.TweenMoveY(isOn ? 20 : 0, 0.2F).Ease(OutBack);
  _selectorGlow.KillTweens();
  _selectorGlow.TweenAlpha(isOn ? 1 : 0, 0.2F);
}

void DraftChoiceView::OnHoverEnter() {
  const DraftCard& card = _choice.Card();
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  // Completed rather than killed: a card caught while growing jumps to full size and opacity
  // instead of staying half grown under the shake.
  _card.CompleteTweens();
  _card.ShakePosition(0.1F, 1);
  _frame->Effects.Brightness = 1.2F;
  ShowTooltip();
  // Spells carry neither an artifact nor an entity, so they have no context to highlight.
  if (!card.IsSpell())
    _view.HighlightContextViews({card.Artifact ? card.Artifact->ContextHighlight : card.Entity->ContextHighlight},
                                *this);
  _freezeButton.SetActive(CanShowFreezeButton());
}

// The freeze button is the hint of the freeze key, and a thing to tap with the mouse; a finger holds the card.
bool DraftChoiceView::CanShowFreezeButton() const { return !DeviceManager::IsTouchscreen() && _choice.Index() >= 0; }

void DraftChoiceView::OnHoverExit() {
  HideTooltip();
  // The frame is missing until the first deal, and a hover may end before that.
  if (_frame) _frame->Effects.Brightness = 1;
  _freezeButton.SetActive(false);
  _view.UnhighlightContextViews();
}

}  // namespace Trovane
