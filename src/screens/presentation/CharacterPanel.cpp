/*
 * Draws the commander's portrait, the rows of hearts and rage, and the purse, and keeps them in
 * step with the encounter model. The constructor builds the parts and keeps pointers to those that
 * change; the HUD calls then read the model and write into them. Shop tokens come through
 * UpdateUI, while hearts, rage and the beast's turn are read together in UpdateTextEverywhere,
 * which also notices lost hearts and flashes the portrait. Each amount is shown by a clipped strip
 * of bright icons over a dim row.
 */
#include "screens/presentation/CharacterPanel.h"

#include <string>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {
namespace {

constexpr Vec2 PortraitCenter{0, 89};
constexpr float PipPitch = 42;
constexpr float RowWidth = 5 * PipPitch;
/// The lit width for each amount, out of the whole bar's 800; our row is narrower, and keeps these proportions.
constexpr std::array<float, 6> BarWidths{0, 169, 329.332F, 480, 636.919F, 800};

// For 3 this is 480 / 800 * 210 = 126, the width of three icons. An amount outside 0 to 5 makes
// at() throw, so Show checks the range first.
float LitWidth(int amount) { return BarWidths.at(static_cast<std::size_t>(amount)) / BarWidths.back() * RowWidth; }

}  // namespace

PipBar::PipBar(std::string_view picture, float side) : _lit(Add()) {
  _lit.ClipsChildren = true;
  _lit.Order = 1;
  for (int index = 0; Image * &pip : _pips) {
    // Each icon ends where the bar's width for it ends, so that each amount lights whole icons.
    const float x = LitWidth(++index) - PipPitch / 2 - RowWidth / 2;
    // The dim copy, flashed wholly to the tile colour, stays put and shows through wherever the
    // lit strip does not reach.
    Add<Image>(picture, side).At({x, 0}).Effects = {.Flash = 1, .FlashColor = Palette::Tile};
    pip = &_lit.Add<Image>(picture, side).At({x, 0});
  }
  Show(0);
}

void PipBar::Show(int amount) {
  // A rejected amount also leaves Shown() at the last one accepted.
  if (amount < 0 || amount >= std::ssize(BarWidths)) return;
  _shown = amount;
  const float width = LitWidth(amount);
  const float height = PipPitch + 8;
  const float center = width / 2 - RowWidth / 2;
  _lit.Sized({width, height}).At({center, 0});
  // The icons are children of the strip, whose centre moves with its width, so that shift is taken
  // off again to keep them over their dim copies. For 3 the strip is centred at 63 - 105 = -42,
  // and the third icon sits at 42 within it, which is 0 on the row.
  for (int index = 0; Image * pip : _pips) pip->At({LitWidth(++index) - PipPitch / 2 - RowWidth / 2 - center, 0});
  _lit.SetActive(amount > 0);
}

float PipBar::LitFraction() const { return _lit.IsActive() ? _lit.Size().x / RowWidth : 0; }

CharacterPanel::CharacterPanel(EncounterView& view) : _model(view.Encounter().Model()) {
  Sized(EncounterLayout::Commander.Size).At(EncounterLayout::Commander.Center);
  Add<Panel>(_model.Choice.IsOverseeing() ? Look::Bordered(Look::Plate, Palette::GoldShade) : Look::Plate).Stretched();
  AddPortrait();
  AddVitals();
  AddPurse();
  // Joins the HUD only once the parts exist, because the updates use their pointers without a null
  // check.
  view.AddHudPart(*this);
  Listen(view.On2And4Beat, [this] { Beat(); });
}

void CharacterPanel::AddPortrait() {
  const CommanderName commander = _model.Choice.CurrentCommander;
  const PanelStyle porthole{.Fill = Palette::Ink,
                            .FillBottom = Palette::Tile,
                            .Radius = 999,
                            .Border = 3,
                            .BorderColor = Palette::BrightBorder};
  Node& frame = Add<Panel>(porthole).Sized({116, 116}).At(PortraitCenter);
  // The drift has a node of its own, so that completing the portrait's tweens on a hit does not
  // touch it. The beast's heart hangs from the frame instead and does not drift.
  Node& floater = frame.Add().At({0, -2});
  Drift(floater, 4, 1.6F);
  _portrait = &floater.Add<Image>(PictureOf(commander), 100);
  // The commander's name under the portrait tells a newcomer whom they play.
  Add<LocalizedLabel>(fmt::format("{}_Misc", commander), Look::Heading.WithSize(20)).Sized({230, 30}).At({0, 13});

  _beastHeart = &frame.Add<Image>("icons/Heart", 58).At({44, -34}).Hidden();
  _beastTurnText = &_beastHeart->Add<Label>("", Look::Floating.WithSize(22)).At({0, 2});
}

void CharacterPanel::AddVitals() {
  const bool hasRage = _model.Choice.HasRage();
  const char* key = hasRage ? "HeartRageTooltip" : "Hearts";
  auto& vitals =
      Add<TooltipTriggerView>([key](AViewItem& owner) { Tooltip::ForKey(key).On(TooltipSide::Right).Show(owner); });
  vitals.Sized({220, 68}).At({0, -39}).Named("Hearts");
  _hearts = &vitals.Add<PipBar>("icons/Heart", hasRage ? 34 : 40).At({0, hasRage ? 17 : 0});
  _rage = &vitals.Add<PipBar>("icons/Rage", 32).At({0, -17});
  // The rage row is made for every commander and merely switched off for those without rage, so
  // UpdateTextEverywhere can call it unconditionally. Whether there is rage is read once, when the
  // panel is built.
  _rage->SetActive(hasRage);
}

// The purse is ours: outside the shop nothing else tells the player how many tokens the next shop will have to spend.
void CharacterPanel::AddPurse() {
  const auto [center, size] = EncounterLayout::ShopTokens;
  auto& purse = Add<TooltipTriggerView>([](AViewItem& owner) {
    Tooltip{.Title = Localize("ShopToken_TooltipTitle"), .Description = Localize("ShopToken_TooltipDesc")}
        .On(TooltipSide::Below)
        .Show(owner);
  });
  // The layout gives canvas positions but the purse is a child of this panel, so the panel's own
  // is taken off: (-427, 308) - (-491, 111) = (64, 197). The panel must therefore be placed before
  // the purse is added.
  purse.Sized(size).At(center - Position).Named("ShopTokens");
  purse.Add<Panel>(Look::Plate).Stretched();
  purse.Add<Image>("icons/ShopToken", 36).At({-32, 0});
  _shopTokens = &purse.Add<Label>("", Look::Number.WithSize(28).WithColor(Palette::Gold)).Sized({62, 40}).At({20, 0});
}

void CharacterPanel::UpdateUI(EncounterValue counter) {
  if (counter != EncounterValue::ShopToken) return;
  _shopTokens->SetText(std::to_string(_model.GetIntValue(counter)));
}

void CharacterPanel::UpdateTextEverywhere() {
  const int hearts = _model.GetIntValue(EncounterValue::Hearts);
  // The exchange stores the new number whether it rose or fell, so each loss is noticed once: 4
  // then 3 flashes, and another 3 does not. The stored number starts at 0, so the first reading of
  // a healthy commander is no loss.
  if (hearts < std::exchange(_previousHearts, hearts)) TakeDamage();
  _hearts->Show(hearts);
  _rage->Show(_model.GetIntValue(EncounterValue::Rage));
  // A negative turn leaves the last text standing.
  if (const int turns = _model.GetIntValue(EncounterValue::BeastTurn); turns >= 0)
    _beastTurnText->SetText(std::to_string(turns));
}

void CharacterPanel::SetBeastVisuals(bool isBeast) {
  _beastHeart->SetActive(isBeast);
  PopIn(*_beastHeart);
  // Fills in the turn number at once. It is the full update, so a heart lost since the last one is
  // noticed here too.
  UpdateTextEverywhere();
}

// The damage animation is a red flash of the portrait, drawn by code from the one picture.
void CharacterPanel::TakeDamage() {
  // Ends an earlier flash, which would otherwise go on fading against the new one when two hits
  // come close together.
  _portrait->CompleteTweens();
  _portrait->Effects = {.Flash = 1, .FlashColor = Palette::Danger};
  _portrait->TweenFlash(0, 0.6F);
  SoundPlayer::PlaySound(SoundName::P_GoddessHandHurt);
}

// The hearts are the heart icon that beats with the music.
void CharacterPanel::Beat() {
  // Brings the row back to rest before a new beat, so that beats closer together than the sequence
  // is long do not add up. The strong beat to 1.05 is over after 0.15 seconds, and the weaker one
  // to 1.02 starts at 0.25.
  _hearts->CompleteTweens();
  _hearts->Sequence()
      .Append(_hearts->TweenScale(1.05F, 0.05F))
      .Join(_hearts->ShakeRotation(0.05F, 5))
      .Append(_hearts->TweenScale(1, 0.1F))
      .Insert(0.25F, _hearts->TweenScale(1.02F, 0.1F))
      .Insert(0.25F, _hearts->ShakeRotation(0.05F, 5))
      .Append(_hearts->TweenScale(1, 0.1F));
}

}  // namespace Trovane
