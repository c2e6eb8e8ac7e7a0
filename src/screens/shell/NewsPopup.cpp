/*
 * Builds a dialog with one hidden row for each entry of a fixed table, and a teaser with a button
 * in their place. The button hides the teaser, shrinks the rows to nothing and starts a routine
 * that grows them in turn, each with a sound. Whether there is a community link decides if a
 * second button appears and which key the first one shows.
 */
#include "screens/shell/NewsPopup.h"

#include <array>
#include <string_view>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Dialog.h"
#include "screens/input/KeyPrompt.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

struct Line {
  std::string_view Key;
  std::string_view Picture;
};

constexpr std::array Lines{
    Line{"NewsLanguages", "icons/Globe"},
    Line{"NewsBindings", "icons/Gear"},
    Line{"NewsDaily", "icons/Sun"},
    Line{"NewsEndless", "icons/Star"},
};

constexpr Vec2 PlateSize{780, 560};
constexpr Vec2 LineSize{620, 76};
// The four rows stand at 108, 22, -64 and -150, so their middle, where the teaser goes, is -21.
constexpr float FirstLineY = 108;
constexpr float LinePitch = 86;
constexpr double FirstLineDelay = 0.5;
constexpr float GrowTime = 0.3F;
/// Each line comes a little sooner after the one before it.
constexpr double LineDelay = 0.5;
// The waits run 0.5, 0.47, 0.44 and 0.41 seconds. With 18 lines the last one would fall below
// zero.
constexpr double LineDelayShrink = 0.03;

}  // namespace

NewsPopup::NewsPopup() {
  AddDimmer(*this);
  Node& plate = AddDialogPlate(*this, PlateSize);
  Node& title = plate.Add<RowLayout>(14).Dock(Align::Top, {0, -26});
  title.Add<Image>("icons/News", 52);
  title.Add<LocalizedLabel>("NewsTitle_Misc", Look::Title);

  Node& close =
      AddIconButton(plate, "Cross", [this] { Destroy(); }).Named("NewsClose").Dock(Align::TopRight, {-18, -22});
  close.Add<KeyPrompt>("Cancel").Dock(Align::Left, {-10, 0}).Pivoted(Align::Right);

  for (int index = 0; const Line& line : Lines) {
    Node& row = plate.Add<Panel>(Look::Well).Sized(LineSize).At({0, FirstLineY - LinePitch * index++});
    row.Add<Image>(line.Picture, 48).Dock(Align::Left, {18, 0});
    row.Add<Label>(LocalizeMisc(line.Key), Look::Body.WithAlign(Align::Left))
        .Sized({LineSize.x - 100, LineSize.y - 8})
        .Dock(Align::Left, {84, 0});
    row.SetActive(false);
    _lines.push_back(&row);
  }
  // In the middle of where the hidden lines will stand.
  _reveal = &plate.Add().At({0, FirstLineY - LinePitch * 1.5F});
  _reveal->Add<Label>(LocalizeMisc("NewsTeaser"), Look::Body.WithSize(26)).Sized({LineSize.x, 60}).At({0, 186});
  _reveal->Add<Image>("icons/News", 120).At({0, 76});
  // With a community link the proceed key belongs to the button below, so this one shows the
  // freeze key instead. The prompts have to agree with what the menu's key controller does.
  _reveal->Add<Button>(LocalizeMisc("NewsReveal"), Vec2{280, 72}, Buttons::Gold, [this] { OnClickRevealPopup(); })
      .Named("NewsReveal")
      .At({0, -44})
      .Add<KeyPrompt>(SceneLoader::HasDiscordLink() ? "Freeze" : "Proceed")
      .Dock(Align::Right, {12, 0})
      .Pivoted(Align::Left);

  if (SceneLoader::HasDiscordLink()) {
    plate.Add<Button>(LocalizeMisc("MenuCommunity"), Vec2{280, 56}, Buttons::Quiet, SceneLoader::OpenDiscordLink)
        .Named("NewsCommunity")
        .WithPrompt("Proceed")
        .Dock(Align::Bottom, {0, 20});
  }
}

// Each call starts the whole show again from zero scale, so ask IsRevealShown first if the lines
// may be in already.
void NewsPopup::OnClickRevealPopup() {
  _reveal->SetActive(false);
  for (Node* line : _lines) {
    // Shrunk before it is switched on, or the row would stand there at full size during the first
    // delay.
    line->Scale = {0, 0};
    line->SetActive(true);
  }
  Start(RevealOneByOne());
}

Routine NewsPopup::RevealOneByOne() {
  co_await WaitForSeconds(FirstLineDelay);
  double sooner = 0;
  for (Node* line : _lines) {
    // The growth is not awaited. At 0.3 seconds it still ends before the next row begins.
    line->TweenScale(1, GrowTime).Ease(OutBack);
    SoundPlayer::PlaySound(SoundName::P_DrawCard);
    co_await WaitForSeconds(LineDelay - sooner);
    sooner += LineDelayShrink;
  }
}

}  // namespace Trovane
