#include "screens/panels/SpecialRewardPanelView.h"

#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/InputHandler.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/panels/OfferCard.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {
namespace {

constexpr Vec2 CardSize{136, 138};
constexpr float CardY = -274;
// How far the parts of each screen travel into their places.
constexpr float LevelUpRise = 180;
constexpr float CardRise = 200;
constexpr float WayOnRise = 135.83F;
constexpr float SkipSlide = 200;
// The side cards of the pilot's gift sit lower, in an arc, as far as our shorter panel leaves room; ours are too
// wide to be drawn in closer as well.
constexpr float SideCardDip = 12;

Tooltip DescribeReward(std::string_view name) {
  if (name == "Heart") return Tooltip::ForKey("Hearts");
  return {.Title = Localize(fmt::format("{}_TooltipTitle", name)),
          .Description = Localize(fmt::format("{}_TooltipDesc", name))};
}

}  // namespace

SpecialRewardPanelView::SpecialRewardPanelView(EncounterView& view)
    : BottomPanelView(view, view.Encounter().Rewards()),
      _rewards(view.Encounter().Rewards()),
      _title(AddBottomPlate(*this).Add<Label>("", Look::Heading.WithColor(Palette::Gold)).Dock(Align::Top, {0, -8})),
      _group(Add<MobileTapConfirmGroup>()),
      // Over the button's own icon, so that its word stays readable.
      _crossedOutReroll(view.PanelArea()
                            .Add<Image>("icons/Blocked", 42)
                            .At(EncounterLayout::RerollButton.Center + EncounterLayout::TokenButtonIcon)
                            .Hidden()) {}

std::vector<AViewItem*> SpecialRewardPanelView::FocusItems() {
  if (!_screen) return {};
  const std::vector<OfferCard*> cards = _screen->FindAll<OfferCard>();
  if (_wayOn && (cards.empty() || !cards.front()->OnClickEvent)) return {_wayOn.Get()};
  return {cards.begin(), cards.end()};
}

// Where the pilot's gift is simply taken, the focus rests on nothing: the proceed key takes it all in any case.
std::vector<AViewItem*> SpecialRewardPanelView::StartItems() {
  if (!_screen) return {};
  if (_rewards.Screen() == RewardScreen::PilotDraft && !_rewards.IsChooseOne()) {
    Log::Info("Returning empty view item");
    return {&View().EmptyViewItem()};
  }
  for (AViewItem* item : _screen->FindAll<AViewItem>()) {
    if (item->IsHoverable()) return {item};
  }
  return {};
}

void SpecialRewardPanelView::ResetRewardInteraction() {
  ResetMobileTapSelection();
  auto* scene = FindInParents<SceneController>();
  if (scene == nullptr) return;
  InputHandler& hub = scene->Hub();
  for (AViewItem* item : hub.CurrentHoveredViewItems()) {
    const Node* node = item;
    while (node != nullptr && node != this) node = node->Parent();
    if (node == this) hub.OnViewItemHoverExit(*item);
  }
}

// Passing up a power is too great a step to take by a stray press.
bool SpecialRewardPanelView::PointAtWayOn() {
  if (_rewards.Screen() != RewardScreen::LegendaryDraft || !_wayOn || _wayOn->IsHovered()) return false;
  _wayOn->Hub().OnHoverViewItemByKey(*_wayOn);
  return true;
}

void SpecialRewardPanelView::OnScreenEntered(RewardScreen screen) {
  // The gifts come when the rules hand them over, 0.3 x speed after the level-up was taken, and not already while the
  // level-up sinks: by then it has sunk and is hidden here, so the two screens never overlap.
  if (_screen) _screen->Destroy();
  _screen = _group.Add();
  _wayOn = nullptr;
  if (screen == RewardScreen::PilotDraft) {
    AddPilotRewards();
  } else if (screen == RewardScreen::LegendaryDraft) {
    AddPowers();
  } else {
    AddLevelUps(screen == RewardScreen::OverseerLevelUp);
  }
  RaiseCards();
}

void SpecialRewardPanelView::OnScreenLeft(RewardScreen screen) {
  ResetMobileTapSelection();
  if (!_screen) return;
  _screen->IsInteractive = false;
  const float speed = _rewards.Speed();
  if (screen == RewardScreen::LevelUp || screen == RewardScreen::OverseerLevelUp) {
    for (Node* part : _screen->Children()) {
      part->KillTweens();
      part->TweenMoveY(part->Position.y - LevelUpRise, 0.2F * speed);
    }
    return;
  }
  for (OfferCard* card : _screen->FindAll<OfferCard>()) {
    card->KillTweens();
    card->TweenMoveY(CardY - CardRise, 0.5F * speed).Ease(OutBack);
  }
  if (screen == RewardScreen::PilotDraft && _wayOn) {
    _wayOn->KillTweens();
    _wayOn->TweenMoveY(EncounterLayout::LaunchButton.Center.y - WayOnRise, 0.5F * speed).Ease(OutBack);
  }
}

void SpecialRewardPanelView::AddLevelUps(bool isChoice) {
  _title->SetText(LocalizeMisc(isChoice ? "ChooseOne" : "LevelUp"));
  int index = 0;
  for (const ArtifactModel& artifact : _rewards.GetLevelUpPreviews()) {
    const std::function<void()> choose = [this, index = index++] { _rewards.OnPressOverseerChoice(index); };
    auto& card = _screen->Add<OfferCard>(CardSize, artifact, isChoice ? choose : nullptr);
    card.Face()
        .Add<Label>(fmt::format("<sprite name=ArrowUp>{}", artifact.Level), Look::Floating.WithColor(Palette::Gold))
        .Dock(Align::TopRight, {8, 8});
    if (!isChoice)
      card.Add<Label>(Tooltip::ForArtifact(artifact, nullptr).Description,
                      Look::Body.WithAlign(Align::Left).WithMinSize(13))
          .Sized({420, CardSize.y})
          .At({300, 0});
  }
  if (!isChoice) AddWayOn("Continue", Buttons::Gold, [this] { _rewards.OnPressLevelUpProceed(); });
}

void SpecialRewardPanelView::AddPilotRewards() {
  const bool isChoice = _rewards.IsChooseOne();
  const auto addReward = [&](std::string_view name, int amount, void (SpecialRewardPanel::*take)()) -> OfferCard& {
    const std::function<void()> choose = [this, take] { (_rewards.*take)(); };
    // With full hearts the heart card gives nothing, and says so.
    const bool isWasted = name == "Heart" && !_rewards.CanReceiveHeart();
    auto& card = _screen->Add<OfferCard>(
        CardSize, fmt::format("icons/{}", name),
        isWasted ? LocalizeMisc("RewardHeartFull") : LocalizeMisc(fmt::format("Reward{}", name), amount),
        Rarity::Uncommon, isChoice ? choose : nullptr);
    card.Tooltip = DescribeReward(name).On(TooltipSide::Above);
    return card;
  };
  // Under scarcity a button that is only read takes two taps as well, until the next gift screen says otherwise.
  _group.SetInformationalButtonsRequireConfirmation(isChoice);
  _title->SetText(LocalizeMisc(isChoice ? "ChooseOne" : "YouReceive"));
  addReward("Budge", SpecialRewardPanel::BudgeReward, &SpecialRewardPanel::OnPressReceiveBudge);
  addReward("Chrono", SpecialRewardPanel::ChronoReward, &SpecialRewardPanel::OnPressReceiveChrono);
  addReward("Heart", 1, &SpecialRewardPanel::OnPressReceiveHeart);
  if (!isChoice) AddWayOn("TakeAll", Buttons::Gold, [this] { _rewards.OnPressReceiveAllButton(); });
}

void SpecialRewardPanelView::AddPowers() {
  _title->SetText(LocalizeMisc("ChooseOne"));
  int index = 0;
  for (const ArtifactName power : _rewards.Artifacts()) {
    _screen->Add<OfferCard>(CardSize, ContentGetter::GetCatalogueModel(power),
                            [this, index = index++] { _rewards.OnPressArtifactSelect(index); });
  }
  AddWayOn("SkipForMoney", Buttons::Blue, [this] { _rewards.OnPressSkipForMoney(); });
  // Above the button, over the planet, and its side boxes with it: beside it, they would cover the cards that it is
  // weighed against.
  _wayOn->Tooltip = [this](AViewItem& owner) {
    // The three tokens earn alike, so the first speaks for whichever the skip gives.
    Tooltip income =
        Tooltip::ForArtifact(ContentGetter::GetCatalogueModel(SpecialRewardPanel::IncomeTokens.front()), nullptr)
            .On(TooltipSide::Above);
    for (const OfferCard* card : _screen->FindAll<OfferCard>()) income.KeptClear.push_back(card->WorldRect());
    income.Show(owner);
  };
  _group.AddEntry(*_wayOn, _wayOn->Mover());
}

void SpecialRewardPanelView::AddWayOn(std::string_view key, const ButtonStyle& style, std::function<void()> action) {
  auto& button = _screen->Add<Button>(LocalizeMisc(key), EncounterLayout::LaunchButton.Size, style, std::move(action))
                     .At(EncounterLayout::LaunchButton.Center)
                     .Named("RewardWayOn");
  button.WithPrompt("Proceed").PressSound = SoundName::P_BigButtonDown;
  _wayOn = button;
}

void SpecialRewardPanelView::RaiseCards() {
  const std::vector<OfferCard*> cards = _screen->FindAll<OfferCard>();
  const float speed = _rewards.Speed();
  const RewardScreen screen = _rewards.Screen();
  const bool hasTextBeside = screen == RewardScreen::LevelUp;
  for (float place = 0; OfferCard * card : cards) {
    card->At({hasTextBeside ? -220 : 170 * (place - static_cast<float>(cards.size() - 1) / 2), CardY})
        .Named(fmt::format("Reward{}", place));
    ++place;
  }

  if (screen == RewardScreen::LevelUp || screen == RewardScreen::OverseerLevelUp) {
    // The whole screen rises as one.
    for (Node* part : _screen->Children()) {
      const float y = part->Position.y;
      part->Position.y -= LevelUpRise;
      part->TweenMoveY(y, 0.5F * speed).Ease(OutBack).Delay(0.2F * speed);
    }
    return;
  }

  const bool isGift = screen == RewardScreen::PilotDraft;
  const bool isFanned = isGift && !_rewards.IsChooseOne();
  for (std::size_t index = 0; OfferCard * card : cards) {
    const bool isSide = isFanned && index != 1 && cards.size() == 3;
    const float delay = 0.2F * speed * static_cast<float>(index++);
    card->Position.y = CardY - CardRise;
    card->TweenMoveY(isSide ? CardY - SideCardDip : CardY, 0.5F * speed).Ease(OutBack).Delay(delay);
    if (!isGift) card->After(delay, [] { SoundPlayer::PlaySound(SoundName::P_LandingSmack); });
  }
  if (!_wayOn) return;
  if (isGift) {
    // It follows the last card after twice the cards' interval.
    const float y = _wayOn->Position.y;
    _wayOn->Position.y -= WayOnRise;
    _wayOn->TweenMoveY(y, 0.5F * speed).Ease(OutBack).Delay(0.8F * speed);
  } else {
    const float x = _wayOn->Position.x;
    _wayOn->Position.x -= SkipSlide;
    _wayOn->TweenMoveX(x, 1).Ease(OutBack);
  }
}

}  // namespace Trovane
