/*
 * Shows a tribute's result on a clipped monitor: the playback of its battle, the commander's
 * knockout, or a verdict with a button that leads on. OnScreenShown empties the screen and the
 * buttons and fills them for the new state. OnBattleReady puts in the playback that PlayBattle and
 * HidePlanet then use, so it has to come before them. A sheet of static flashes over the change of
 * scenes, and the buttons report presses back to the result.
 */
#include "screens/panels/result/ResultPanelView.h"

#include <utility>

#include <fmt/format.h>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/TributePlanet.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Particles.h"
#include "stage/Shapes.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float PlateTop = -58;
constexpr Vec2 MonitorSize{636, 278};
/// How long the commander's knockout lasts once its blow lands, and the pause after it before the screen glitches away.
constexpr float KnockoutHold = 1.3F;
constexpr float KnockoutPause = 0.5F;

// A commander without a case of its own gets the captain's sound. Because of that default, the
// switch looks complete even when a newly added commander has been left out.
SoundName KnockoutSound(CommanderName commander) {
  using enum CommanderName;
  switch (commander) {
    case Megablob: return SoundName::D_OTK_Blobgirl;
    case Kraken: return SoundName::D_OTK_Core;
    case Shambler: return SoundName::D_OTK_Riftmaker;
    case Nessie: return SoundName::D_OTK_Whisperer;
    case Grandmaster: return SoundName::D_OTK_Duchess;
    case Eclipse: return SoundName::D_OTK_Exalted;
    case Hive: return SoundName::D_OTK_HexPrince;
    case Hemophage: return SoundName::D_OTK_BloodBeast;
    case Overseer: return SoundName::D_OTK_Overseer;
    case Phantom: return SoundName::D_OTK_Phantom;
    default: return SoundName::D_OTK_Captain;
  }
}

Panel& AddMonitor(Node& parent) {
  auto& monitor = AddBottomPlate(parent, PlateTop)
                      .Add<Panel>(Look::Bordered({.Fill = Palette::SpaceTop, .Radius = 10}, Palette::Ink, 2))
                      .Sized(MonitorSize)
                      .Dock(Align::Top, {0, -12});
  // The knockout's commander waits at x -440, past the left edge at -318, and knocks its planet
  // away to 520; clipping keeps both out of sight there.
  monitor.ClipsChildren = true;
  monitor.Add<Particles>(ParticleStyle{.Colors = {Palette::Quiet},
                                       .Rate = 14,
                                       .Life = {2, 3},
                                       .Size = {2, 3},
                                       .Speed = {20, 60},
                                       .Angle = {180},
                                       .Area = MonitorSize});
  return monitor;
}

// Twenty bands, 14 high and centred from -133 to 133, reach from -140 to 140 and so cover the
// monitor's 278. Band 3 takes colour 9 % 7 % 5, or 2; the last remainder keeps the index inside
// the five colours.
void DrawStatic(Painter& painter) {
  constexpr Color Bands[] = {Palette::Tile, Palette::ChronoShade, Palette::Ink, Palette::AttackShade,
                             Palette::PanelTop};
  for (int band = 0; band < 20; ++band)
    painter.Box(Rect::Around({0, 14 * band - 133}, {MonitorSize.x, 14}), {.Fill = Bands[band * band % 7 % 5]});
}

}  // namespace

// The static is the screen's sibling, so clearing the screen leaves it alone. The buttons hang on
// the view itself, away from the monitor's clipping and shaking.
ResultPanelView::ResultPanelView(EncounterView& view)
    : BottomPanelView(view, view.Encounter().Result()),
      _result(view.Encounter().Result()),
      _monitor(AddMonitor(*this)),
      _screen(_monitor.Add()),
      _glitch(_monitor.Add<Drawing>(DrawStatic).Stretched().Faded(0)),
      _buttons(Add().At(EncounterLayout::LaunchButton.Center)) {}

void ResultPanelView::OnScreenShown(ResultScreen screen) {
  _screen.DestroyChildren();
  _buttons.DestroyChildren();
  // Undoes the tint that an earlier verdict left on the monitor, as the branches for the playback
  // and the knockout set none.
  _monitor.Style.FillBottom = Palette::SpaceBottom;
  if (screen == ResultScreen::Sim) {
    _buttons
        .Add<Button>(LocalizeMisc("SkipPlayback"), Vec2{EncounterLayout::LaunchButton.Size.x, 64}, Buttons::Quiet,
                     [this] { _result.OnPressSkipButton(); })
        .WithPrompt("Cancel");
  } else if (screen != ResultScreen::OTK) {
    ShowVerdict(VerdictOf(screen));
  }
  if (screen != ResultScreen::GameOver && screen != ResultScreen::Victory) return;
  SoundPlayer::PlaySound(SoundName::P_PanelAppear);
  _screen.At({0, -400}).TweenMoveY(0, 0.3F).Ease(CustomAnimCurves::BottomPanelShowCurve);
}

ResultPanelView::Verdict ResultPanelView::VerdictOf(ResultScreen screen) const {
  const EncounterModel& model = View().Encounter().Model();
  const std::string commander = PictureOf(model.Choice.CurrentCommander);
  switch (screen) {
    case ResultScreen::Green:
      return {"TributePaid", LocalizeMisc("NextTarget", FormatScore(_result.GetNextTarget())),
              commander,     Palette::Budge,
              "Continue",    SoundName::P_GachaReward};
    case ResultScreen::Red:
      return {"TributeMissed", LocalizeMisc("OneMoreTurn"), "icons/HeartEmpty", Palette::Danger,
              "Continue",      SoundName::P_WarningAlarm};
    case ResultScreen::GameOver:
      return {"GameOver",    LocalizeMisc("PilotsDefeated", model.PilotsDefeatedCount),
              "icons/Skull", Palette::Danger,
              "EndRun",      SoundName::P_WarningAlarm};
    // Stands for Victory. Sim and OTK don't get here, since OnScreenShown turns them aside, but a
    // new ResultScreen would show as a victory until it has its own case.
    default:
      return {"Victory",   LocalizeMisc("VictoryLine"), "icons/Trophy", Palette::Gold,
              "Celebrate", SoundName::P_GachaReward};
  }
}

void ResultPanelView::ShowVerdict(const Verdict& verdict) {
  SoundPlayer::PlaySound(verdict.Sound);
  _monitor.Style.FillBottom = Palette::SpaceTop.Mixed(verdict.Light, 0.35F);
  _screen.Add<Panel>(Look::Light(verdict.Light.WithAlpha(0.45F), 60)).Sized({170, 170}).At({-190, 0});
  Drift(_screen.Add<Image>(verdict.Picture, 170).At({-190, -4}), 8, 1.1F);
  _screen.Add<Label>(LocalizeMisc(verdict.TitleKey), Look::Title.WithSize(46).WithColor(verdict.Light))
      .Sized({380, 70})
      .At({105, 40});
  _screen.Add<Label>(verdict.Detail, Look::Body.WithSize(24)).Sized({380, 76}).At({105, -36});

  auto& button = _buttons
                     .Add<Button>(LocalizeMisc(verdict.ButtonKey), EncounterLayout::LaunchButton.Size, Buttons::Gold,
                                  [this] { _result.OnPressProceedButton(); })
                     .Named("LeaveResult");
  button.WithPrompt("Proceed").PressSound = SoundName::P_BigButtonDown;
  // The title key doubles as the test for victory, so renaming it in VerdictOf alone would give
  // the victory button the sideways entrance.
  if (verdict.TitleKey != "Victory") {
    button.Mover().At({-200, 0}).TweenMoveX(0, 1).Ease(OutBack);
  } else {
    // The victory screen's button stands beside the screen, and comes in with it.
    button.Mover().At({0, -400}).TweenMoveY(0, 0.3F).Ease(CustomAnimCurves::BottomPanelShowCurve);
  }
}

// Ends a flash still running, so that two don't pull at the same alpha. The static is full after
// 0.05 seconds, starts to fade at 0.2 and is gone at 0.4; the call itself returns at once.
void ResultPanelView::RunGlitchTransition() {
  _glitch.KillTweens();
  _glitch.Sequence().Insert(0, _glitch.TweenAlpha(1, 0.05F)).Insert(0.2F, _glitch.TweenAlpha(0, 0.2F));
}

void ResultPanelView::SetTimesOutShown(bool isShown) {
  // Cleared in both cases, so a call with false takes the label away, and a playback standing
  // there goes too.
  _screen.DestroyChildren();
  if (isShown) _screen.Add<Label>(LocalizeMisc("TimesOut"), Look::Title.WithSize(52)).Sized({580, 140});
}

void ResultPanelView::OnBattleReady(const Battle& battle) {
  _playback = _screen.Add<Playback>(battle, GetPlanetPicture(View().Encounter()), [this] { RunGlitchTransition(); });
}

Routine ResultPanelView::PlayBattle(Battle battle) { co_await _playback->Play(std::move(battle), _result); }

Routine ResultPanelView::PlayKnockout(CommanderName commander) {
  RunGlitchTransition();
  // Only this wait follows the simulation's speed; the moves and waits below have fixed lengths.
  co_await WaitForSeconds(0.5 * _result.SimSpeed());
  SoundPlayer::PlaySound(KnockoutSound(commander));
  auto& planet = _screen.Add<Image>(GetPlanetPicture(View().Encounter()), 150).At({170, 0});
  auto& hero = _screen.Add<Image>(PictureOf(commander), 200).At({-440, 0});
  // Waiting for the whole sequence makes the sound, the sparks and the planet's flight start on
  // the blow. InBack draws the commander back a little before it strikes.
  co_await hero.Sequence().Append(hero.TweenMoveX(-170, 0.3F)).Append(hero.TweenMoveX(50, 0.3F).Ease(InBack));

  SoundPlayer::PlaySound(SoundName::D_SimplanetExplode);
  Sparkle(_screen, planet.Position, Palette::Gold, 70, 700);
  // The planet's flight, the recoil and the shake aren't awaited, so they run together; the hold
  // below outlasts the longest of them, half a second.
  planet.TweenJump({520, 60}, 90, 1, 0.5F);
  planet.TweenRotation(-720, 0.5F);
  hero.TweenMoveX(-190, 0.4F);
  _monitor.ShakePosition(0.4F, 8, {.Vibrato = 30});
  PopIn(_screen.Add<Label>(fmt::format("<wave>{}</wave>", LocalizeMisc("OneTurnKO")), Look::Title.WithSize(56))
            .Sized({370, 170})
            .At({110, 0})
            .Rotated(6));
  co_await WaitForSeconds(KnockoutHold);
  co_await WaitForSeconds(KnockoutPause);
  RunGlitchTransition();
}

}  // namespace Trovane
