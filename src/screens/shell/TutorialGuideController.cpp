/*
 * Builds all pages of the guide and their numbered buttons from a fixed table, then shows one page
 * at a time. Every turn goes through OnPressPageButton, which also restyles the numbers and sets
 * the buttons at the foot. On the last page the forward button becomes the quick start, and the
 * button for the long tutorial appears beside it. Either start prepares the tutorial and then
 * loads the encounter scene.
 */
#include "screens/shell/TutorialGuideController.h"

#include <array>
#include <string_view>

#include "rules/shell/MainMenu.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/Dialog.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

/// A topic, told once in words and once as a row of pictures.
struct Page {
  // The stem of two text keys: "GuideDice" leads to "GuideDiceTitle" and "GuideDiceText".
  std::string_view Key;
  // Give all five, as AddPage makes an image of each entry.
  std::array<std::string_view, 5> Pictures;
};

constexpr std::string_view Arrow = "icons/ArrowRight";

constexpr Page Pages[] = {
    {"GuideDice", {"icons/Die3", Arrow, "invaders/Martian", Arrow, "icons/Attack"}},
    {"GuideLuck", {"icons/Die2", Arrow, "icons/Budge", Arrow, "icons/Die3"}},
    {"GuideShop", {"icons/ShopToken", Arrow, "invaders/Blob", "spells/Boost", "artifacts/Boombox"}},
    {"GuideTribute", {"icons/Hourglass", "icons/Score", "icons/Heart", Arrow, "pilots/Roxy"}},
};

Node& AddPage(Node& plate, const Page& content) {
  Node& page = plate.Add();
  page.Add<Label>(LocalizeMisc(fmt::format("{}Title", content.Key)), Look::Title).Sized({700, 56}).At({0, 228});
  Node& well = page.Add<Panel>(Look::Well).Sized({780, 170}).At({0, 96});
  Node& row = well.Add<RowLayout>(24);
  // Arrows are told from the other pictures by their name, and are drawn less than half as large.
  for (const std::string_view picture : content.Pictures) row.Add<Image>(picture, picture == Arrow ? 52 : 116);
  page.Add<Label>(LocalizeMisc(fmt::format("{}Text", content.Key)), Look::Body.WithSize(24))
      .Sized({760, 104})
      .At({0, -50});
  return page;
}

// The preparation comes first, so that it is done by the time the encounter scene loads.
void StartTutorial(bool isQuick) {
  MainMenu::PrepareTutorial(isQuick);
  SceneLoader::LoadSceneWithTransition(SceneName::EncounterScene);
}

}  // namespace

TutorialGuideController::TutorialGuideController() {
  AddDimmer(*this);
  Node& plate = AddDialogPlate(*this, {860, 570});
  // No key closes the guide, nor turns its pages, so its buttons show none.
  AddIconButton(plate, "Cross", [this] { OnPressCloseButton(); }).Dock(Align::TopRight, {-18, -22}).Named("GuideClose");

  Node& numbers = plate.Add<RowLayout>(14).At({0, -138});
  for (int page = 0; const Page& content : Pages) {
    _pages.push_back(&AddPage(plate, content));
    // Copies the index before the next line raises it, so the button marked "1" opens page 0.
    const auto turn = [this, page] { OnPressPageButton(page); };
    _pageButtons.push_back(&numbers.Add<Button>(fmt::to_string(++page), Vec2{56, 56}, Buttons::Quiet, turn));
  }

  constexpr Vec2 Size{230, 64};
  _previous =
      &plate.Add<Button>(LocalizeMisc("GuideBack"), Size, Buttons::Quiet, [this] { OnPressPreviousPageButton(); });
  _previous->At({-275, -224});
  _lessons = &plate.Add<Button>(LocalizeMisc("GuideLongStart"), Vec2{280, 64}, Buttons::Green, OnStartLongTutorial)
                  .At({0, -224});
  // The caption stays empty here, because OnPressPageButton sets it to suit the page.
  _next = &plate.Add<Button>("", Size, Buttons::Gold, [this] { OnPressNextPageButton(); });
  _next->At({275, -224});
  // Has to come last, as it touches every page and button made above. It leaves the first page
  // open, with no way back and no long tutorial on offer.
  OnPressPageButton(0);
}

// Expects an index from 0 to LastPage(). Any other would hide all the pages, as none would match.
void TutorialGuideController::OnPressPageButton(int page) {
  _currentPage = page;
  for (std::size_t index = 0; index < _pages.size(); ++index) {
    const bool isCurrent = static_cast<int>(index) == page;
    _pages[index]->SetActive(isCurrent);
    _pageButtons[index]->SetStyle(isCurrent ? Buttons::Blue : Buttons::Quiet);
  }
  _previous->SetActive(page > 0);
  _lessons->SetActive(page == LastPage());
  _next->SetCaption(LocalizeMisc(page == LastPage() ? "GuideQuickStart" : "GuideNext"));
}

// Does nothing on the first page, so the index cannot drop below 0.
void TutorialGuideController::OnPressPreviousPageButton() {
  if (_currentPage > 0) OnPressPageButton(_currentPage - 1);
}

// The test for the last page has to match the one that picks the caption, or the button would do
// something other than it says.
void TutorialGuideController::OnPressNextPageButton() {
  if (_currentPage == LastPage()) {
    OnStartQuickTutorial();
  } else {
    OnPressPageButton(_currentPage + 1);
  }
}

// The two starts differ only in the flag handed to the preparation.
void TutorialGuideController::OnStartQuickTutorial() { StartTutorial(true); }

void TutorialGuideController::OnStartLongTutorial() { StartTutorial(false); }

}  // namespace Trovane
