/*
 * Builds the two buttons that lead into the strategy guide, both with a badge for unread text. A
 * page button asks once, when it is made, whether its page is locked or read, and the menu's
 * button asks likewise whether there is news. From then on the badges are only ever hidden, by a
 * selection or by the guide's scene being loaded.
 */
#include "screens/library/GuideButtons.h"

#include <utility>

#include "rules/shell/StrategyGuide.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/library/GuidePages.h"
#include "screens/runsetup/Badges.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

Node& AddNewText(Node& face, bool isShown) {
  Node& badge = AddNewBadge(face).Dock(Align::TopLeft, {-6, 15});
  badge.SetActive(isShown);
  return badge;
}

void OpenGuide() { SceneLoader::LoadSceneAdditive(SceneName::StrategyGuideSceneAdditive); }

}  // namespace

// The base class is built before the members, so the caption has to ask for the lock itself. The
// badge can use _isLocked because that member is declared first.
GuidePageButton::GuidePageButton(int index, std::function<void()> onClick)
    : Button(StrategyGuide::IsPageLocked(index) ? "" : GuidePages::TitleOf(index), ButtonSize, Buttons::Quiet,
             std::move(onClick)),
      _isLocked(StrategyGuide::IsPageLocked(index)),
      _newText(AddNewText(Face(), !_isLocked && !StrategyGuide::IsPageRead(index))) {
  Caption().Style.Size = 19;
  if (!_isLocked) return;
  Node& lockedObject = Face().Add<Panel>(Palette::Ink.WithAlpha(0.45F), 14).Stretched();
  lockedObject.Add<Image>("icons/Lock", 36);
}

void GuidePageButton::SetIsSelected(bool isSelected) {
  SetStyle(isSelected ? Buttons::Gold : Buttons::Quiet);
  // Leaving the page does not bring the badge back.
  if (isSelected) _newText.SetActive(false);
}

void GuidePageButton::OnClick() {
  // The page's callback runs from Button::OnClick, so a locked button never reaches it.
  if (!IsLocked()) {
    Button::OnClick();
  } else {
    SoundPlayer::PlaySound(SoundName::P_Error);
  }
}

void GuidePageButton::OnHoverEnter() {
  if (!IsLocked()) Button::OnHoverEnter();
}

EnterGuideButton::EnterGuideButton(Vec2 size)
    : Button(LocalizeMisc("MenuStrategyGuide"), size, Buttons::Violet, OpenGuide),
      _newText(AddNewText(Face(), StrategyGuide::HasNews())) {
  SetActive(StrategyGuide::IsOffered());
  // The badge goes once the guide is open, whether this button or the menu's key opened it.
  Listen(SceneLoader::ScenesChanged(), [this] {
    if (SceneLoader::IsSceneLoaded(SceneName::StrategyGuideSceneAdditive)) _newText.SetActive(false);
  });
}

}  // namespace Trovane
