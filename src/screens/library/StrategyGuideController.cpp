/*
 * Runs the strategy guide: a list of page buttons on one side and a plate with the chosen page on
 * the other. Clicks and keys alike end in SetPage, which moves the selection, rebuilds the plate's
 * content and marks the page as read. The buttons have to exist before the first SetPage, since it
 * looks the current one up by index.
 */
#include "screens/library/StrategyGuideController.h"

#include <memory>
#include <utility>

#include "rules/core/saves/SaveManager.h"
#include "rules/shell/StrategyGuide.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/InputHandler.h"
#include "screens/library/GuideButtons.h"
#include "screens/library/GuidePages.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float HeaderY = 316;
constexpr float ContentsX = -402;

class StrategyGuideKeyInputController : public KeyInputController {
 public:
  explicit StrategyGuideKeyInputController(StrategyGuideController& guide) : _guide(guide) {}

  void OnCancel() override { StrategyGuideController::OnExitPressed(); }
  void OnMouseRightClick() override { OnCancel(); }
  void OnMenu() override { OnCancel(); }

  void OnIncrement() override {
    _guide.OnPressRightButton();
    // The page is turned first, because GetCurrentPageButton goes by the new index. The focus then
    // follows the selection instead of staying on the old button.
    Hub().OnHoverViewItemByKey(_guide.GetCurrentPageButton());
  }

  void OnDecrement() override {
    _guide.OnPressLeftButton();
    Hub().OnHoverViewItemByKey(_guide.GetCurrentPageButton());
  }

  // The community button stands exactly when a link is configured, so the key asks for the link itself.
  void OnUINavigation() override {
    if (SceneLoader::HasDiscordLink()) {
      SceneLoader::OpenDiscordLink();
    } else if (ArtifactView* artifact = _guide.GetLeftmostActiveArtifactView()) {
      Hub().OnHoverViewItemByKey(*artifact);
    }
  }

 private:
  StrategyGuideController& _guide;
};

}  // namespace

StrategyGuideController::StrategyGuideController()
    : _plate(Add<Panel>(Look::Plate).Sized(GuidePages::Size).At({220, -32})) {
  TakeInput(std::make_unique<StrategyGuideKeyInputController>(*this));
  Add<Label>(LocalizeMisc("MenuStrategyGuide"), Look::Title).Sized({420, 56}).At({ContentsX, HeaderY});
  AddIconButton(*this, "Cross", OnExitPressed).WithPrompt("Cancel").At({582, HeaderY}).Named("Exit");
  if (SceneLoader::HasDiscordLink()) {
    Add<Button>(LocalizeMisc("MenuCommunity"), Vec2{200, 56}, Buttons::Blue, SceneLoader::OpenDiscordLink)
        .WithPrompt("UINavigation")
        .At({424, HeaderY});
  }
  // SetPage selects a button even for page 0, so the list has to be filled before it is called.
  AddContents();
  SetPage(0);
}

void StrategyGuideController::AddContents() {
  Node& grid = Add<GridLayout>(2, GuidePageButton::ButtonSize, Vec2{12, 17}).At({ContentsX, 18});
  // Buttons are stored in page order, as a page's index is also its place in _guideButtons. Locked
  // pages get the same callback, which their button holds back.
  for (int index = 0; index < StrategyGuide::PageCount; ++index)
    _guideButtons.push_back(&grid.Add<GuidePageButton>(index, [this, index] { SetPage(index); }));

  const int unlocked = StrategyGuide::UnlockedPageCount();
  const auto key = unlocked < StrategyGuide::PageCount ? "StrategyUnlocking" : "StrategyFullyUnlocked";
  Add<Panel>(Look::Well)
      .Sized({420, 78})
      .At({ContentsX, -298})
      .Add<Label>(LocalizeMisc(key, unlocked, StrategyGuide::PageCount), Look::Body)
      .Stretched({12, 6});
}

// The old button is deselected while _currentIndex still points to it. On the first call old and
// new are both page 0, which is deselected and then selected.
void StrategyGuideController::SetPage(int index) {
  GetCurrentPageButton().SetIsSelected(false);
  _currentIndex = index;
  GetCurrentPageButton().SetIsSelected(true);
  // The starting focus is replaced with each page, so it stays on the selected button.
  ViewItemsToStartAt = {GetCurrentPageButton()};

  // The handle is empty on the first call, when there is no earlier page to remove.
  if (_page) _page->Destroy();
  _page = _plate.Add();
  GuidePages::Build(index, *_page);
  StrategyGuide::MarkPageRead(index);
}

// Compares positions on screen, so the order in which FindAll lists the views does not matter. Of
// two at the same x the first found is kept.
ArtifactView* StrategyGuideController::GetLeftmostActiveArtifactView() const {
  ArtifactView* leftmost = nullptr;
  for (ArtifactView* view : _page->FindAll<ArtifactView>()) {
    if (view->IsActiveInHierarchy() && (!leftmost || view->WorldPosition().x < leftmost->WorldPosition().x))
      leftmost = view;
  }
  return leftmost;
}

void StrategyGuideController::OnPressRightButton() { SetPage(StrategyGuide::NextPage(_currentIndex)); }

void StrategyGuideController::OnPressLeftButton() { SetPage(StrategyGuide::PreviousPage(_currentIndex)); }

void StrategyGuideController::OnExitPressed() {
  // The game is saved once on the way out, after the pages visited have been marked as read, and
  // not at each turn of a page.
  SaveManager::SaveGame();
  SceneLoader::UnloadScene(SceneName::StrategyGuideSceneAdditive);
}

}  // namespace Trovane
