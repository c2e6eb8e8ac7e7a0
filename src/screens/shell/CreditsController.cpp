/*
 * Builds a paged credits screen over a planet backdrop and steps through it. Four fill functions
 * put content into hidden column nodes, and `_currentPageIndex` picks the one in view. Arrow
 * buttons and input actions meet in TurnPage, which slides the old page out, has BringInPage slide
 * the new one in and starts SwapButtons. `_isTransitioning` guards both turning and leaving: a
 * turn holds it until the buttons are back, and an exit keeps it set. The pages must be added
 * first, since the planets' spacing and the choice of buttons use their count.
 */
#include "screens/shell/CreditsController.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/input/KeyInputController.h"
#include "screens/shell/TitleLogo.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float PaginationHeight = 2000;
constexpr float BackdropTravel = 2600;
constexpr float PageTime = 0.6F;
constexpr float ButtonY = 304;
// Three of these with two gaps of 12 make 3 * 264 + 24 = 816, as wide as the two font cards, 2 *
// 402 + 12.
constexpr Vec2 CardSize{264, 86};

/// From the rim of the solar system to the Earth, two to a page.
constexpr std::string_view Planets[] = {"Pluto", "Neptune", "Uranus", "Saturn", "Jupiter", "Mars", "Moon", "Earth"};

void AddHeading(Node& page, std::string_view key) { page.Add<Label>(LocalizeMisc(key), Look::Title.WithSize(46)); }

/// Each card has the texts "Credit<name>_Title" and "Credit<name>_Desc".
void AddCards(Node& page, int columns, Vec2 size, std::initializer_list<std::string_view> names) {
  Node& grid = page.Add<GridLayout>(columns, size, Vec2{12, 12});
  for (const std::string_view name : names) {
    Node& lines = grid.Add<Panel>(Look::Plate).Sized(size).Add<ColumnLayout>(2);
    lines.Add<Label>(Localize(fmt::format("Credit{}_Title", name)), Look::Heading.WithColor(Palette::Attack));
    lines.Add<Label>(Localize(fmt::format("Credit{}_Desc", name)), Look::Quiet).Sized({size.x - 20, 0});
  }
}

void FillTitlePage(Node& page) {
  page.Add().Sized({0, 190}).Add<TitleLogo>();
  page.Add<Label>(LocalizeMisc("CreditsMadeBy"), Look::Floating);
  page.Add<Image>("title/StudioLogo", 150);
  page.Add<Label>(LocalizeMisc("StudioLogo"), Look::Title);
}

void FillLibrariesPage(Node& page) {
  AddHeading(page, "CreditsLibraries");
  AddCards(page, 3, CardSize,
           {"Sdl", "SdlImage", "SdlTtf", "Epoxy", "Glm", "Tweeny", "OpenAl", "Box2d", "Json", "Fmt", "Zip", "Curl"});
}

void FillFontsPage(Node& page) {
  AddHeading(page, "CreditsFonts");
  AddCards(page, 2, {402, 110}, {"Play", "Noto"});
  page.Add().Sized({0, 20});
  AddHeading(page, "CreditsTools");
  AddCards(page, 3, CardSize, {"Clang", "CMake", "GoogleTest"});
}

void FillThanksPage(Node& page) {
  Node& troupe = page.Add<RowLayout>(20, Align::Center, Vec2{0, 20});
  for (float pace = 0.7F; const char* invader : {"Martian", "Pixie", "Blob", "Oculus", "Ghost"}) {
    Drift(troupe.Add().Sized({110, 110}).Add<Image>(fmt::format("invaders/{}", invader), 110), 14, pace += 0.09F);
  }
  AddHeading(page, "CreditsThanks");
  page.Add<Label>(LocalizeMisc("CreditsFarewell"), Look::Floating.WithSize(23));
}

}  // namespace

CreditsController::CreditsController() : _backgroundMover(Add()), _buttons(Add()) {
  // A step with y = 1 becomes a delta of -1, the previous page, and a sideways step gives 0, which
  // TurnPage ignores. Cancel, menu and right click leave from any page, even while the exit button
  // is hidden.
  TakeInput(std::make_unique<GenericKeyInputController>(
      GenericKeyInputController::Events{.OnCancel = [this] { OnPressExitButton(); },
                                        .OnMenu = [this] { OnPressExitButton(); },
                                        .OnMouseRightClick = [this] { OnPressExitButton(); },
                                        .OnIncrement = [this] { OnPressNextPageButton(); },
                                        .OnDecrement = [this] { OnPressPreviousPageButton(); },
                                        .OnMoveHoverTowards = [this](Coord step) { TurnPage(-step.y); }}));
  SoundPlayer::PlayMusicLoop(SoundName::M_DiceMenu);
  AddPages();
  AddPlanets();
  AddButtons();
  ShowButtonsOfPage();
  BringInPage(1);
}

void CreditsController::AddPages() {
  for (const auto fill : {FillTitlePage, FillLibrariesPage, FillFontsPage, FillThanksPage}) {
    Node& page = Add<ColumnLayout>(14).Hidden();
    fill(page);
    _pageList.push_back(&page);
  }
}

void CreditsController::AddPlanets() {
  // With four pages the pitch is 2600 / 8 = 325. The first pair of planets sits at y = 162.5 and
  // -162.5, the next at -487.5 and -812.5; the second page raises the backdrop by 650, which puts
  // that next pair at 162.5 and -162.5.
  const float pitch = BackdropTravel / static_cast<float>(2 * PageCount());
  Vec2 place{-530, pitch / 2};
  for (const std::string_view planet : Planets) {
    Drift(_backgroundMover.Add<Image>(fmt::format("planets/{}", planet), 180).At(place), 8, 3);
    place = {-place.x, place.y - pitch};
  }
}

void CreditsController::AddButtons() {
  _buttons.Order = 1;
  _upButton = &AddIconButton(_buttons, "ArrowUp", [this] { OnPressPreviousPageButton(); });
  _upButton->Sized({120, 56}).At({0, ButtonY}).Named("PreviousPage");
  Button& down = AddIconButton(_buttons, "ArrowDown", [this] { OnPressNextPageButton(); });
  _downButton = &down.Sized({120, 56}).At({0, -ButtonY}).Named("NextPage");
  Button& exit =
      _buttons.Add<Button>(LocalizeMisc("CreditsExit"), Vec2{280, 68}, Buttons::Gold, [this] { OnPressExitButton(); });
  _exitButton = &exit.WithPrompt("Menu").At({0, 20 - ButtonY});
  ViewItemsToStartAt = {down, exit};
}

void CreditsController::OnPressExitButton() {
  if (!std::exchange(_isTransitioning, true)) SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
}

void CreditsController::TurnPage(int delta) {
  const int next = _currentPageIndex + delta;
  if (_isTransitioning || delta == 0 || next < 0 || next >= PageCount()) return;
  _isTransitioning = true;
  // The opening slide does not set `_isTransitioning`, so this page may still be coming in when it
  // is told to leave, and two tweens would pull on its y.
  CurrentPage().KillTweens();
  CurrentPage().TweenMoveY(static_cast<float>(delta) * PaginationHeight, PageTime).Ease(OutBack);
  // BringInPage and SwapButtons find their page by the index, so it changes after the old page is
  // sent off and before either of them runs.
  _currentPageIndex = next;
  BringInPage(delta);
  Start(SwapButtons(delta > 0 ? 0.5 : 0.6));
}

void CreditsController::BringInPage(int delta) {
  Node& page = CurrentPage();
  page.KillTweens();
  page.SetActive(true);
  // Going forward, the new page rises from -2000 while the old one leaves for 2000; going back,
  // the signs swap.
  page.At({0, -static_cast<float>(delta) * PaginationHeight}).TweenMoveY(0, PageTime).Ease(OutBack);
  // Divided by the page count, not by the last index: the fourth page gives 3 / 4 and a lift of
  // 1950, which brings the last pair of planets into view.
  const float progress = static_cast<float>(_currentPageIndex) / static_cast<float>(PageCount());
  _backgroundMover.TweenMoveY(BackdropTravel * progress, PageTime).Ease(OutBack);
}

Routine CreditsController::SwapButtons(double returnTime) {
  // The buttons are exchanged once they have faded out, so none is seen to change. The wait below
  // counts from the start of that fade, so `returnTime` has to stay above 0.1. A forward turn
  // accepts input again after about 0.5 + 0.3 seconds.
  _buttons.TweenAlpha(0, 0.1F).OnComplete([this] { ShowButtonsOfPage(); });
  co_await WaitForSeconds(returnTime);
  co_await _buttons.TweenAlpha(1, 0.3F);
  _isTransitioning = false;
}

// Worked out from the page alone, so that a single page offers the way out at once rather than a dead button.
void CreditsController::ShowButtonsOfPage() {
  const bool isLast = _currentPageIndex == PageCount() - 1;
  _upButton->SetActive(_currentPageIndex > 0);
  _downButton->SetActive(!isLast);
  _exitButton->SetActive(isLast);
}

}  // namespace Trovane
