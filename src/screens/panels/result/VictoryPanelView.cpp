/*
 * Builds and animates the panel of a won run: a framed picture of the commander and the swarm,
 * with gems, the best turn, the defeated pilots and the buttons. OnShown tears down what the last
 * showing left, builds the parts, slides them in and starts Reveal, which times the burst into
 * colour and the details. OnHidden stops that routine and slides the parts out. The beat listeners
 * are set once, in the constructor, so LightGems and DoFirework check for themselves whether to
 * act; _isShowing, set in Reveal and cleared in OnHidden, gates the fireworks.
 */
#include "screens/panels/result/VictoryPanelView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/panels/OpponentPanel.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Image.h"
#include "stage/Layout.h"
#include "stage/Particles.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr Vec2 SplashSize{700, 330};
constexpr Vec2 SplashAway{0, 1000};
constexpr Vec2 TitleAway{0, 400};
constexpr Vec2 ButtonsAway{0, -200};
// AddGems makes one gem for each colour, in two columns, and its division by 3 counts on four
// rows, so a change in the number here needs one there.
constexpr std::array GemColors{0xff7490_rgb, 0xffc536_rgb, 0x6446bf_rgb, 0xc01e20_rgb,
                               0x29c892_rgb, 0x00bfff_rgb, 0xcd6c3f_rgb, 0x9acd32_rgb};

Color SkyOf(Ending ending) {
  return ending == Ending::Normal ? Palette::AttackShade
         : ending == Ending::True ? Palette::ChronoShade
                                  : Palette::GoldShade;
}

// The part's position on entry counts as its rest, so it has to be placed first. It jumps away
// before the delay and doesn't show in place while it waits: the title rests at 302, starts at 702
// and sets off after 0.2 seconds.
void SlideIn(Node& part, Vec2 from, float seconds, float delay = 0) {
  const Vec2 rest = std::exchange(part.Position, part.Position + from);
  part.TweenMove(rest, seconds).Ease(CustomAnimCurves::BottomPanelShowCurve).Delay(delay);
}

void SlideOut(Node& part, Vec2 by, float seconds) {
  part.TweenMove(part.Position + by, seconds).Ease(CustomAnimCurves::BottomPanelHideCurve);
}

Node& AddGems(Node& splash) {
  Node& gems = splash.Add();
  for (int place = 0; const Color color : GemColors) {
    const int row = place / 2;
    // Place 5 is in row 2 on the right: x is 350, on the picture's edge, and y is 330 * (0.5 -
    // 2/3), or -55.
    const Vec2 position = SplashSize * Vec2{place % 2 == 0 ? -0.5F : 0.5F, 0.5F - static_cast<float>(row) / 3};
    gems.Add<Panel>(Look::Bordered({.Fill = Color::White, .Radius = 5}, Palette::Ink))
        .Sized({26, 26})
        .Rotated(45)
        .Tinted(color)
        .At(position);
    ++place;
  }
  return gems;
}

void AddRays(Node& parent) {
  auto& rays = parent.Add().Faded(0.16F);
  // Twelve rays, each 14 degrees wide and 30 apart. The turn of 30 degrees brings each ray to the
  // next one's place, so the loop starts over without a visible jump; the step and the turn have
  // to change together.
  for (float angle = 0; angle < 360; angle += 30)
    rays.Add<Polygon>(std::vector<Vec2>{{0, 0}, UnitVector(angle) * 420.0F, UnitVector(angle + 14) * 420.0F});
  rays.TweenRotation(30, 3).Ease(Linear).Loops(Tween::Forever);
}

}  // namespace

VictoryPanelView::VictoryPanelView(EncounterView& view, EncounterAnchors& anchors)
    : _victory(view.Encounter().Victory()), _model(view.Encounter().Model()), _anchors(anchors) {
  Layer = Layers::Modal;
  Hidden();
  _victory.SetPresenter(this);
  Listen(view.On2And4Beat, [this] { LightGems(); });
  Listen(view.On4Beat, [this] { DoFirework(); });
}

void VictoryPanelView::OnShown() {
  KillTweens();
  DestroyChildren();
  Faded(1).SetActive(true);
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  SoundPlayer::PlaySound(SoundName::D_VictoryPanelAppear);

  _background = Add<BlockerViewItem>().FillingScreen().Add<Panel>(Palette::SpaceTop.WithAlpha(0.94F)).Stretched();
  _background->Faded(0).TweenAlpha(1, 1);
  _splash = AddSplash();
  _gems = AddGems(*_splash);
  _title = Add<Label>(fmt::format("<wave>{}</wave>", LocalizeMisc(fmt::format("{}Ending", _victory.GetEnding()))),
                      Look::Title.WithSize(54))
               .At({0, 302});
  _details = AddDetails().Scaled(0).Faded(0);
  _buttons = AddButtons();
  SlideIn(*_splash, SplashAway, 0.6F);
  SlideIn(*_title, TitleAway, 0.6F, 0.2F);
  SlideIn(*_buttons, ButtonsAway, 0.3F);
  // AddBestTurn hangs its plate on the splash, so it can run only once _splash is set.
  Start(Reveal(AddBestTurn().Hidden(), *_details));
}

// The picture arrives dark and grey, brightens, and bursts into colour; the pilots follow when it has had its moment.
Routine VictoryPanelView::Reveal(Node& bestTurn, Node& details) {
  _splash->Effects.Grey = 1;
  _splash->Effects.Brightness = 0.5F;
  co_await WaitForSeconds(0.2);
  bestTurn.SetActive(true);
  co_await WaitForSeconds(0.45);
  bestTurn.SetActive(false);
  _splash->TweenField(_splash->Effects.Brightness, 1, 0.2F);
  co_await WaitForSeconds(0.1);
  bestTurn.SetActive(true);
  SoundPlayer::PlaySound(SoundName::D_SimplanetExplode);
  _isShowing = true;
  // The slide of 0.6 seconds is over by now, at about 0.75, so the shake doesn't contend with it
  // for the position.
  _splash->ShakePosition(0.3F, 10);
  co_await WaitForSeconds(0.1);
  _splash->TweenField(_splash->Effects.Grey, 0, 0.2F);

  // Two seconds in four steps, so that a transition begun meanwhile is noticed within half a
  // second and the details stay shut.
  for (int wait = 0; wait < 4; ++wait) {
    co_await WaitForSeconds(0.5);
    if (_victory.IsTransitioning()) co_return;
  }
  SoundPlayer::PlaySound(SoundName::P_HoverVictoryBox);
  details.TweenAlpha(1, 0.5F);
  // Height gets a lead of 0.2 seconds, so the plate already has part of its height when its width
  // begins to open.
  details.TweenField(details.Scale.y, 1, 0.5F);
  co_await WaitForSeconds(0.2);
  details.TweenField(details.Scale.x, 1, 0.5F);
}

void VictoryPanelView::OnHidden() {
  _isShowing = false;
  StopRoutines();
  SoundPlayer::PlaySound(SoundName::D_DicePanelLeave);
  for (Node* faded : {_background.Get(), _details.Get()}) {
    if (faded != nullptr) faded->TweenAlpha(0, 0.3F);
  }
  SlideOut(*_buttons, ButtonsAway, 0.3F);
  SlideOut(*_splash, SplashAway, 0.6F);
  SlideOut(*_title, TitleAway, 0.6F);
  // The parts stay until the next OnShown destroys them. HideTime has to cover the longest slide,
  // 0.6 seconds, or the panel vanishes in mid-move.
  After(VictoryPanel::HideTime, [this] { SetActive(false); });
}

// The commander over the conquered world, among the invaders that won it.
Node& VictoryPanelView::AddSplash() {
  const Color sky = SkyOf(_victory.GetEnding());
  auto& splash =
      Add<Panel>(Look::Bordered({.Fill = Palette::PanelBottom, .FillBottom = sky, .Radius = 12}, Palette::Gold, 4))
          .Sized(SplashSize)
          .At({0, 88});
  // Set in by the frame's width of 4, so the clipped art leaves the gold border free. The gems
  // hang on the splash instead, so this clipping doesn't cut them where they stand across its
  // edge.
  Node& picture = splash.Add().Stretched({4, 4});
  picture.ClipsChildren = true;
  AddRays(picture);
  picture.Add<Image>("planets/Earth", 560).At({0, -300});
  Drift(picture.Add<Image>(PictureOf(_model.Choice.CurrentCommander), 220).At({0, 30}), 10, 1.3F);
  const std::vector<EntityID> army = _model.GridModel.GetEntitiesOnGrid();
  for (int place = 0; const EntityID invader : army | std::views::take(12)) {
    const int rank = place / 2;
    // Even places go right and odd ones left, three ranks low and three high, which the twelve
    // taken above just fill. Place 9 has rank 4: x is -(150 + 74), or -224, and y is 130 - 56, or
    // 74.
    const Vec2 position{(150 + rank % 3 * 74) * (place++ % 2 == 0 ? 1 : -1),
                        rank < 3 ? -60 - 26 * rank : 130 - 14 * rank};
    Drift(picture.Add<Image>(PictureOf(invader.EntityName), 74).At(position), 14,
          GetStage().CosmeticRandom(0.3F, 0.5F));
  }
  return splash;
}

Node& VictoryPanelView::AddBestTurn() {
  auto& plate =
      _splash->Add<Panel>(Look::Bordered(Look::Plate, Palette::Gold)).Sized({360, 80}).Dock(Align::Bottom, {0, -24});
  plate.Add<Label>(LocalizeMisc("BestTurn"), Look::Caption).At({0, 23});
  const std::string best =
      fmt::format("<a>{}</a> <m>X {}</m>", FormatScore(_model.BestTurnScore), FormatMult(_model.BestTurnMult));
  plate.Add<Label>(best, Look::Number.WithSize(36)).Sized({336, 48}).At({0, -11});
  return plate;
}

Node& VictoryPanelView::AddDetails() {
  auto& details = Add<Panel>(Look::Plate).Sized({SplashSize.x, 116}).At({0, -174});
  details.Add<Label>(LocalizeMisc("PilotsDefeated", _model.PilotsDefeatedCount), Look::Caption).At({0, 38});
  auto& row = details.Add<RowLayout>(6.0F).At({0, -14}).Scaled(_model.DefeatedPilots.size() > 6 ? 0.8F : 1);
  // Each portrait tells whom it shows and what that pilot did, since the row of faces alone names no one.
  for (const PilotName pilot : _model.DefeatedPilots) {
    const Tooltip tooltip{.Title = Localize(pilot, "_Pilot_Name"),
                          .Description = LocalizeTextWithPilotUpdate(pilot, _model),
                          .Side = TooltipSide::Above};
    AddPortrait(row.Add<TooltipTriggerView>(tooltip).Sized({66, 66}), PictureOf(pilot), 66, Palette::Danger);
  }
  return details;
}

Node& VictoryPanelView::AddButtons() {
  constexpr Vec2 ButtonSize{220, 68};
  auto& row = Add<RowLayout>(20.0F).At({0, -286});
  // The button is new at each showing, so the anchor has to be set again here; the former one was
  // destroyed in OnShown.
  _anchors.VictoryHideButton =
      &row.Add<Button>(LocalizeMisc("ViewBoard"), ButtonSize, Buttons::Quiet, [this] { _victory.OnPressHide(); })
           .WithPrompt("Cancel");
  if (_victory.IsEndlessOffered())
    row.Add<Button>(LocalizeMisc("EndlessMode"), ButtonSize, Buttons::Violet, [this] { _victory.OnPressEndless(); })
        .Named("GoEndless")
        .WithPrompt("Proceed");
  row.Add<Button>(LocalizeMisc("EndRun"), ButtonSize, Buttons::Gold, [this] { _victory.OnPressExitGame(); })
      .WithPrompt("Freeze")
      .Named("LeaveWonRun");
  return row;
}

void VictoryPanelView::LightGems() {
  if (!IsActive() || !_gems) return;
  // The gems' colours are for looks only, so they are shuffled with the stage's cosmetic random and not the shared
  // generator: a run without a screen has no victory panel, and the seeds that the shared generator deals afterwards
  // must come out the same either way.
  std::array colors = GemColors;
  for (std::size_t last = colors.size() - 1; last > 0; --last) {
    // The cast cuts the draw to a whole number, 3.7 to 3. Should the draw touch its upper bound,
    // min keeps the index in range: with last at 7, 8 becomes 7. Swapping only reorders, so no
    // colour comes twice.
    const auto pick = static_cast<std::size_t>(GetStage().CosmeticRandom(0, static_cast<float>(last + 1)));
    std::swap(colors[last], colors[std::min(pick, last)]);
  }
  bool isAnyLit = false;
  for (std::size_t index = 0; Node * gem : _gems->Children()) {
    const Color color = colors[index++ % colors.size()];
    if (!gem->IsActiveInHierarchy()) continue;
    isAnyLit = true;
    // Finishes a pulse still running, so the new scale and shake start from size 1 and the gem's
    // 45 degrees.
    gem->Tinted(color).CompleteTweens();
    gem->Sequence()
        .Append(gem->TweenScale(1.1F, 0.05F))
        .Append(gem->TweenScale(1, 0.2F))
        .Insert(0, gem->ShakeRotation(0.1F, 10));
  }
  if (isAnyLit) SoundPlayer::PlaySound(SoundName::D_VictoryPanelLight);
}

// Each beat puts out the last pair and sets off one on each side, in two different colours. Like the gems' colours
// they are drawn from the stage's cosmetic generator, not the shared one, for the same reason.
void VictoryPanelView::DoFirework() {
  if (!_isShowing) return;
  Stage& stage = GetStage();
  for (Handle<Particles>& firework : _fireworks) {
    // A burst destroys itself when spent, so its handle may be empty by now.
    if (firework) firework->Destroy();
  }
  const float hue = stage.CosmeticRandom(0, 1);
  for (std::size_t side = 0; side < _fireworks.size(); ++side) {
    // The right hue lies at least 0.2 from the left one either way round the colour wheel, and
    // fmod wraps it: 0.7 + 0.6 gives 0.3.
    const float shade = std::fmod(hue + (side == 0 ? 0 : stage.CosmeticRandom(0.2F, 0.8F)), 1.0F);
    const ParticleStyle burst{.Colors = {Color::FromHsv(shade, 0.6F, 1), Color::White},
                              .Life = {0.9F, 1.4F},
                              .Size = {5, 9},
                              .Speed = {180, 260},
                              .Gravity = {0, -120},
                              .Drag = 2,
                              .EndScale = 0.3F};
    auto& firework = Add<Particles>(burst).At(
        {(side == 0 ? -1.0F : 1.0F) * stage.CosmeticRandom(430, 540), stage.CosmeticRandom(-60, 240)});
    firework.BurstAndDestroy(60);
    _fireworks[side] = firework;
  }
  SoundPlayer::PlaySound(SoundName::D_VictoryPanelFirework);
}

}  // namespace Trovane
