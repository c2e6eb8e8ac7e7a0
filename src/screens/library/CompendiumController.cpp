#include "screens/library/CompendiumController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "rules/core/ArtifactModel.h"
#include "rules/shell/Compendium.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/WrapIndex.h"
#include "screens/constellations/Constellation.h"
#include "screens/input/Button.h"
#include "screens/input/InputHandler.h"
#include "screens/input/KeyPrompt.h"
#include "screens/library/CompendiumKeyInputController.h"
#include "screens/library/CompendiumPages.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float HeaderY = 316;
constexpr float FooterY = -316;
constexpr int ConstellationsPerPage = 3;

AViewItem& AddExitButton(Node& parent, std::function<void()> exit) {
  auto& button = AddIconButton(parent, "Cross", std::move(exit));
  button.At({582, HeaderY}).Named("Exit");
  // Beside the button rather than on its corner: a key named by a word would cover the button's top.
  button.Add<KeyPrompt>("Cancel").Dock(Align::Left, {-10, 0}).Pivoted(Align::Right);
  return button;
}

void AddArrows(Node& parent, std::function<void()> back, std::function<void()> on) {
  AddIconButton(parent, "ArrowLeft", std::move(back)).WithPrompt("Decrement").At({-180, FooterY}).Named("Previous");
  AddIconButton(parent, "ArrowRight", std::move(on)).WithPrompt("Increment").At({180, FooterY}).Named("Next");
}

}  // namespace

CompendiumController::CompendiumController()
    : _book(Add()), _title(_book.Add<Label>("", Look::Title).At({0, HeaderY})) {
  TakeInput(std::make_unique<CompendiumKeyInputController>(*this));
  _book.Add<Label>(LocalizeMisc("MenuCompendium"), Look::Heading.WithColor(Palette::Quiet))
      .Pivoted(Align::Left)
      .At({-604, HeaderY});
  ViewItemsToStartAt = {AddExitButton(_book, OnExitPressed)};
  AddArrows(_book, [this] { OnPressLeftButton(); }, [this] { OnPressRightButton(); });
  if (ContentGetter::IsConstellationsUnlocked()) {
    _book
        .Add<Button>(LocalizeMisc("CompendiumConstellations"), Vec2{240, 56}, Buttons::Violet,
                     [this] { OnConstellationPressed(); })
        .WithPrompt("Proceed")
        .At({490, FooterY});
  }

  Node& plate = _book.Add<Panel>(Look::Plate).Sized(CompendiumPages::Size);
  plate.Order = -1;
  Node& dots = _book.Add<RowLayout>(12).At({0, FooterY});
  for (int index = 0; index < CompendiumPages::Count; ++index) {
    _pages.push_back(&plate.Add().Hidden());
    _dots.push_back(&dots.Add<Panel>().Sized({14, 14}));
  }
  SetPage(0);
  _book.Faded(0);
  Start(BuildRemainingPages());
}

/// The powers come with the book's first frame, and the other pages one to a frame after it, so that the book opens at
/// once. A page that fails leaves the others whole. Each grid links its cards as it is built, as there is no layout
/// pass to wait for.
Routine CompendiumController::BuildRemainingPages() {
  constexpr int LastPowerPage = Compendium::PowerPageCount;
  for (int index = 1; index <= LastPowerPage; ++index) TryEnsurePageContent(index);
  co_await NextFrame();
  _book.Alpha = 1;
  for (int index = LastPowerPage + 1; index < CompendiumPages::Count; ++index) {
    co_await NextFrame();
    TryEnsurePageContent(index);
  }
}

void CompendiumController::TryEnsurePageContent(int index) {
  try {
    EnsurePageContent(index);
  } catch (const std::exception& error) {
    // Our errors carry no stack trace; the page's number and the message say where it broke.
    Log::Error("Compendium page {} could not be built: {}", index, error.what());
  }
}

void CompendiumController::EnsurePageContent(int index) {
  if (!_contentInitializedPages.insert(index).second) return;
  if (index < 0 || index >= CompendiumPages::Count) {
    throw std::out_of_range(fmt::format("No content initializer defined for page index {}.", index));
  }
  Node& page = *_pages.at(static_cast<std::size_t>(index));
  CompendiumPages::Build(index, page);
  if (auto* grid = page.Find<GridLayout>())
    ViewItemsToStartAt.emplace(ViewItemsToStartAt.begin(), grid->Find<AViewItem>());
}

void CompendiumController::SetPage(int index) {
  _currentIndex = index;
  for (std::size_t page = 0; page < _pages.size(); ++page) {
    const bool isCurrent = std::cmp_equal(page, index);
    _pages[page]->SetActive(isCurrent);
    _dots[page]->Scaled(isCurrent ? 1.4F : 1);
    _dots[page]->Style = Look::Disc(isCurrent ? Palette::Gold : Palette::BrightBorder);
  }
  _title.SetText(CompendiumPages::TitleOf(index));
  EnsurePageContent(index);
  _book.LayOut();
}

void CompendiumController::OnPressRightButton() { SetPage(WrapIndex(_currentIndex + 1, CompendiumPages::Count)); }

void CompendiumController::OnPressLeftButton() { SetPage(WrapIndex(_currentIndex - 1, CompendiumPages::Count)); }

void CompendiumController::OnExitPressed() { SceneLoader::UnloadScene(SceneName::CompendiumSceneAdditive); }

// The sheet takes the book's place rather than lying over it, so that keys and pointer find only its cards.
void CompendiumController::OnConstellationPressed() {
  _book.SetActive(false);
  Node& sheet = Add();
  _constellations = sheet;
  sheet.Add<Label>(LocalizeMisc("CompendiumConstellations"), Look::Title).At({0, HeaderY});
  _constellationRow = sheet.Add<RowLayout>(36);
  _constellationsPageNumber = sheet.Add<Label>("", Look::Floating).At({0, FooterY});
  AddArrows(sheet, [this] { OnPressLeftConstellationButton(); }, [this] { OnPressRightConstellationButton(); });
  ViewItemsToStartAt.emplace_back(AddExitButton(sheet, [this] { OnExitConstellationPressed(); }));
  SetToConstellationPage(0);
  // The key focus moves to the sheet's exit; with a mouse in hand our hub leaves the focus to the pointer.
  Hub().ResetHover();
}

void CompendiumController::OnExitConstellationPressed() {
  std::exchange(_constellations, nullptr)->Destroy();
  ViewItemsToStartAt.pop_back();
  _book.SetActive(true);
}

void CompendiumController::SetToConstellationPage(int page) {
  const ContentGetter::ArtifactList all = Compendium::Constellations();
  const int count = static_cast<int>(all.size());
  _constellationPage = WrapIndex(page, (count - 1) / ConstellationsPerPage + 1);
  const int first = _constellationPage * ConstellationsPerPage;
  const int end = std::min(first + ConstellationsPerPage, count);
  _constellationsPageNumber->SetText(fmt::format("{}-{} / {}", first + 1, end, count));

  _constellationRow->DestroyChildren();
  for (const ArtifactModel* constellation : std::span(all.begin() + first, all.begin() + end)) {
    auto& panel = _constellationRow->Add<Constellation>();
    panel.SetConstellationToArtifact(constellation->ArtifactName);
    // What it brings pops open as it does on the run's screen, which also marks the turn of the page.
    panel.ShowPanel();
    if (auto* card = panel.Find<ButtonView>(); card != nullptr && constellation == all[static_cast<std::size_t>(first)])
      card->WithPrompt("UINavigation");
  }
}

}  // namespace Trovane
