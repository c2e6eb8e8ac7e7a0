#include "screens/panels/FinalBossViews.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/panels/OfferCard.h"

namespace Trovane {
namespace {

constexpr Vec2 BarSize{132, 20};
constexpr Vec2 SlotSize{68, 60};

/// A star card grows under the pointer; the card that the boss already holds only shows what it is.
class StarCardView : public OfferCard {
 public:
  StarCardView(Vec2 size, ArtifactName name, std::function<void()> onClick)
      : OfferCard(size, PictureOf(name), Localize(name, "_Arti_Title"), Rarity::Warped, std::move(onClick)) {}

  void OnHoverEnter() override {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the card grows, instead of the jolt and the light of a button
    AViewItem::OnHoverEnter();
    Face().KillTweens();
    Face().TweenScale(1.1F, 0.1F);
    SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  }

  void OnHoverExit() override {
    if (auto* group = FindInParents<MobileTapConfirmGroup>()) group->OnButtonHoverExit(*this);
    Face().TweenScale(1, 0.1F);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the card shrinks back, instead of the light of a button going out
    AViewItem::OnHoverExit();
  }

  void OnClick() override {
    auto* group = FindInParents<MobileTapConfirmGroup>();
    if (group != nullptr && !group->TryConfirm(*this)) return;
    if (!OnClickEvent) return;
    const auto action = OnClickEvent;
    action();
    if (group != nullptr) group->OnButtonConfirmed(*this);
  }
};

void AddStarCard(Node& parent, Vec2 size, ArtifactName name, const EncounterModel& model,
                 std::function<void()> onClick = {}) {
  auto& card = parent.Add<StarCardView>(size, name, std::move(onClick));
  card.Tooltip = StarCardTooltip(name, model).On(TooltipSide::Above);
}

}  // namespace

Tooltip StarCardTooltip(ArtifactName card, const EncounterModel& model) {
  Tooltip tooltip = Tooltip::ForKey(fmt::format("{}_Arti", card));
  if (const auto pilot = ParseEnum<PilotName>(NameOf(card)))
    tooltip.Description = LocalizeTextWithPilotUpdate(*pilot, model);
  return tooltip;
}

FinalBossDraftView::FinalBossDraftView(EncounterView& view) : BottomPanelView(view, view.Encounter().BossDraft()) {
  AddBottomPlate(*this)
      .Add<Label>(LocalizeMisc("ChooseStarCard"), Look::Heading.WithColor(Palette::Danger))
      .Dock(Align::Top, {0, -8});
  _cards = Add<MobileTapConfirmGroup>();
}

void FinalBossDraftView::OnDealt() {
  FinalBossDraft& draft = View().Encounter().BossDraft();
  _cards->DestroyChildren();
  // Each deal makes its cards anew and hands each its place in the offer, so no card is linked to the draft later.
  for (int index = 0; const ArtifactName card : draft.StarCards()) {
    AddStarCard(_cards->Add().At({170 * (index - 1), -274}), {136, 138}, card, View().Encounter().Model(),
                [&draft, index] { draft.OnSelect(index); });
    ++index;
  }
}

FinalBossPanelView::FinalBossPanelView(EncounterView& view)
    : _encounter(view.Encounter()),
      _portrait(AddPortrait(*this, PictureOf(PilotName::Star), 84, Palette::Chrono).At({-72, 72})) {
  auto& header = Add<TooltipTriggerView>(Tooltip::ForKey("Star_Arti")).Sized({234, 90}).At({0, 72});
  header.Add<Label>(Localize(PilotName::Star, "_Pilot_Name"), Look::Heading.WithSize(28).WithAlign(Align::Left))
      .Sized({132, 36})
      .At({46, 24});
  header.Add<Label>(LocalizeMisc("Panic"), Look::Caption.WithAlign(Align::Left)).Sized({132, 24}).At({46, -4});
  _panicBar = header.Add<Panel>(Look::Well)
                  .Sized(BarSize)
                  .At({46, -28})
                  .Add<Panel>(Palette::Danger, 8.0F)
                  .Sized(BarSize - 4.0F)
                  .Dock(Align::Left, {2, 0});
  _panicBar->Scale.x = 0;
  // The hearts that the tooltip speaks of, beside the bar that they fill.
  for (int index = 0; index < FinalBossPanel::HeartCount; ++index) {
    _hearts.push_back(&header.Add<Image>("icons/Heart", 20).At({62 + 22 * static_cast<float>(index), -4}));
  }
  for (int index = 0; index < FinalBossPanel::StarCardCount; ++index) {
    const Vec2 place = index < 3 ? Vec2{76 * (index - 1), -14} : Vec2{76 * index - 266, -82};
    _slots.push_back(&Add<Panel>(Look::EmptySlot).Sized(SlotSize).At(place));
  }
  view.Encounter().BossPanel().SetPresenter(this);
  // The boss nods to the music on the second and fourth beats, to say that it is the one the player now faces.
  Listen(view.On2And4Beat, [this] {
    _portrait.Sequence()
        .Append(_portrait.TweenScale(1.1F, 0.05F))
        .Append(_portrait.TweenScale(1, 0.2F))
        .Insert(0, _portrait.ShakeRotation(0.1F, 10));
  });
}

void FinalBossPanelView::SetStarCard(int index, ArtifactName card) {
  Node& slot = *_slots.at(static_cast<std::size_t>(index));
  slot.DestroyChildren();
  if (card != ArtifactName::None) AddStarCard(slot, SlotSize, card, _encounter.Model());
}

void FinalBossPanelView::OnShown() {
  ShowHearts();
  SlideIn();
}

void FinalBossPanelView::SetPanicBar(float panic) {
  _panicBar->TweenScale(Vec2{panic, 1}, 0.3F);
  ShowHearts();
}

void FinalBossPanelView::ShowHearts() {
  const int left = _encounter.Model().GetIntValue(EncounterValue::FinalBossHP);
  for (int index = 0; Image * heart : _hearts) {
    const bool isLeft = index++ < left;
    heart->SetPicture(isLeft ? "icons/Heart" : "icons/HeartEmpty");
  }
}

}  // namespace Trovane
