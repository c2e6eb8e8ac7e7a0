/*
 * Presents the chosen commander as a portrait in a round window, with name, level and starter
 * beside it and the shelf below. Show updates the texts through Fill, passes the commander on to
 * the shelf, then starts Swing, which trades the portraits. IsRotating reports on that routine, so
 * how long Swing runs is also how long the display counts as busy. Refresh goes through Fill and
 * the shelf alone and leaves the portrait be.
 */
#include "screens/runsetup/CommanderDisplay.h"

#include <utility>

#include "rules/core/Factories.h"
#include "rules/encounter/ContentGetter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "screens/runsetup/CommanderShelf.h"

namespace Trovane {
namespace {

constexpr Vec2 PortraitPlace{-170, 128};
constexpr float FrameSide = 208;
constexpr float SwingAngle = 25;
constexpr float SwingRadius = 280;
constexpr float SwingSeconds = 0.3F;
/// The Overseer's partners take this much longer to settle.
constexpr double OverseerSeconds = 0.88;

// Nessie and Phantom share one sound; a commander without a case of its own gets the core sound.
SoundName SelectSoundOf(CommanderName commander) {
  using enum SoundName;
  switch (commander) {
    case CommanderName::Megablob: return D_Select_Blobgirl;
    case CommanderName::Kraken: return D_Select_Captain;
    case CommanderName::Shambler: return D_Select_Riftmaker;
    case CommanderName::Nessie:
    case CommanderName::Phantom: return D_Select_Whisperer;
    case CommanderName::Grandmaster: return D_Select_Duchess;
    case CommanderName::Eclipse: return D_Select_Exalted;
    case CommanderName::Hive: return D_Select_HexPrince;
    case CommanderName::Hemophage: return D_Select_BloodBeast;
    case CommanderName::Overseer: return D_Select_Overseer;
    default: return D_Select_Core;
  }
}

/// The portrait sits on the end of an arm that turns about a point far below it.
Node& AddPortrait(Node& frame, CommanderName commander) {
  // At angle 0 the picture stands 3 below the window's centre. Turned by 25 degrees, it has moved
  // about 277 * sin 25 = 117 sideways and dropped about 26.
  Node& arm = frame.Add().At({0, -SwingRadius});
  Node& picture = arm.Add<Image>(PictureOf(commander), 172).At({0, SwingRadius - 3});
  Drift(picture, 7, 1.4F);
  return arm;
}

}  // namespace

// The window is built inside the frame, so _frame has to stay declared before _window. Its side of
// 208 - 8 = 200 leaves the 4 wide border free all round.
CommanderDisplay::CommanderDisplay(std::function<void()> onPrevious, std::function<void()> onNext)
    : _frame(Add<Panel>(Look::Bordered(Look::Disc(Palette::Ink), Palette::BrightBorder, 4))
                 .Sized({FrameSide, FrameSide})
                 .At(PortraitPlace)),
      _window(_frame.Add().Sized(Vec2{FrameSide - 8})),
      _name(Add<Label>("", Look::Title.WithSize(38)).Sized({320, 50}).At({PortraitPlace.x, -6})),
      _level(Add<Label>("", Look::Caption.WithSize(20)).At({PortraitPlace.x, -48})),
      _starter(Add<ArtifactView>().At({70, 173})),
      _starterTitle(Add<Label>("", Look::Heading.WithAlign(Align::Left)).Sized({200, 64}).At({232, 173})),
      _starterText(Add<Label>("", Look::Prose.WithSize(19).WithMinSize(15)).Sized({308, 170}).At({178, 16})),
      _shelf(Add<CommanderShelf>().Dock(Align::Bottom, {0, 16})) {
  Sized(PanelSize);
  // The texts and the shelf are children already, so the plate needs a lower order to lie behind
  // them.
  Add<Panel>(Look::Plate).Stretched().Order = -1;
  _window.Add<Panel>(Look::Light(Palette::ChronoShade.WithAlpha(0.55F), 60)).Sized({150, 150});
  // The portraits pass under the frame's rim, not over it.
  _window.ClipsChildren = true;
  _window.ClipsRound = true;
  AddIconButton(*this, "ArrowLeft", std::move(onPrevious)).At(PortraitPlace - Vec2{140, 0}).Named("PreviousCommander");
  AddIconButton(*this, "ArrowRight", std::move(onNext)).At(PortraitPlace + Vec2{140, 0}).Named("NextCommander");
}

void CommanderDisplay::Show(CommanderName commander, bool isRotatingLeft) {
  Fill(commander);
  _shelf.Show(commander);
  // A swing cut short here never reaches its end, so its select sound is not played and its
  // outgoing portrait is left for the next Swing to remove.
  _swing.Stop();
  _swing = Start(Swing(commander, isRotatingLeft ? SwingAngle : -SwingAngle));
}

void CommanderDisplay::Refresh(CommanderName commander) {
  Fill(commander);
  _shelf.Refresh();
}

void CommanderDisplay::Fill(CommanderName commander) {
  _name.SetText(LocalizeMisc(NameOf(commander)));
  _level.SetText(LocalizeMisc("SetupLevel", ContentGetter::GetCommanderLevel(commander)));

  // The four commanders that this game never offers would show the Phantom's starter, which they stand in for, under
  // their own names; they show none rather than promise it.
  const bool isAvailable = ContentGetter::IsCommanderAvailable(commander);
  for (Node* part : std::initializer_list<Node*>{&_starter, &_starterTitle, &_starterText})
    part->SetActive(isAvailable);
  // Built even when the three parts are hidden; only their activity depends on availability.
  const ArtifactModel starter = ArtifactFactory().CreateArtifactModel(ContentGetter::GetCommanderArtifact(commander));
  _starter.SetModel(starter);
  _starterTitle.SetText(LocalizeMisc("SetupStarter", Localize(starter.ArtifactName, "_Arti_Title")));
  _starterText.SetText(Tooltip::ForArtifact(starter, nullptr).Description);
}

// Both portraits turn the same way: with an angle of 25 the old one goes from 0 to 25 while the
// new one comes from -25 to 0.
Routine CommanderDisplay::Swing(CommanderName commander, float angle) {
  // Still set only if the previous swing was stopped midway. It must go before the handle is
  // reused, or that portrait would stay in the window.
  if (_leaving) _leaving->Destroy();
  _leaving = _portrait;
  // The first portrait has nothing to swing out, and comes in without the swing's sound.
  if (Node* leaving = _leaving.Get()) {
    SoundPlayer::PlaySound(SoundName::D_CharacterSelectTransition);
    leaving->TweenRotation(angle, SwingSeconds).Ease(CustomAnimCurves::BottomPanelShowCurve);
  }
  _frame.ShakePosition(SwingSeconds, Vec2{1, 1}, {.Vibrato = 10, .Randomness = 90});
  _portrait = AddPortrait(_window, commander).Rotated(-angle);
  co_await _portrait->TweenRotation(0, SwingSeconds).Ease(CustomAnimCurves::BottomPanelShowCurve);

  // Waits for the portrait to arrive, so the commander is heard once it is in place.
  SoundPlayer::PlaySound(SelectSoundOf(commander));
  if (_leaving) _leaving->Destroy();
  _leaving = nullptr;
  // Keeps the routine, and with it IsRotating, going for about 0.3 + 0.88 = 1.18 seconds in all.
  if (commander == CommanderName::Overseer) co_await WaitForSeconds(OverseerSeconds);
}

}  // namespace Trovane
