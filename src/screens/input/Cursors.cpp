#include "screens/input/Cursors.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "screens/common/SceneLoader.h"
#include "screens/common/Theme.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "stage/Image.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr int SystemCursorWidth = 36;
constexpr int CursorOrder = 90;
constexpr std::string_view FocusArrowSprite = "cursors/Normal";
/// Where the focus arrow points on an item that names no place for it: across and up its rectangle.
constexpr Vec2 FocusArrowAnchor{0.9F, 0.1F};

}  // namespace

CursorManager::CursorManager()
    : _hoverCursor(Add().Hidden()), _focusArrow(_hoverCursor.Add<Image>(FocusArrowSprite, 40)) {
  Order = CursorOrder;
  // The arrow bobs to and from what it points at, so that it reads as a cursor and not as part of the picture under it.
  _focusArrow.At({14, -14})
      .TweenMove({18, -18}, 0.45F)
      .Ease(InOutSine)
      .Loops(Tween::Forever, LoopMode::Yoyo)
      .Unscaled();
}

void CursorManager::LateUpdate() {
  const auto* scene = dynamic_cast<SceneController*>(SceneLoader::GetActiveScene());
  const InputHandler* hub = scene != nullptr && scene->TakesInput() ? &scene->Hub() : nullptr;
  // The hand goes back to the arrow once nothing that can be clicked is under it, or it would promise a click
  // everywhere after the first hover.
  SetCursor(hub != nullptr && hub->FindHovered<IClickable>() != nullptr ? CursorType::Clicker : CursorType::Normal);

  Window& window = GetStage().GetWindow();
  // The bug-report form is filled in with the pointer as well, whatever device opened it. A text field that has the
  // keys shows it too: the console's is clicked into and out of.
  const bool isVisible = DeviceManager::IsMouse() || IsUserReportOpen() || GetStage().KeyboardFocus;
  if (window.IsCursorVisible() != isVisible) window.SetCursorVisible(isVisible);
  UpdateHoverCursor(hub);
}

void CursorManager::SetCursor(CursorType type) {
  if (std::exchange(_cursor, type) == type) return;
  // Our two pictures are drawn at a width of their own, so each has its hot spot where its tip is drawn.
  const Vec2 hotSpot = type == CursorType::Clicker ? Vec2{0.4F, 0.08F} : Vec2{0.14F, 0.1F};
  GetStage().GetWindow().SetCursor(GetStage().Art().Get(PictureIn("cursors", type)), SystemCursorWidth, hotSpot);
}

bool CursorManager::IsUserReportOpen() {
  return std::ranges::count(SceneLoader::LoadedSceneNames(), SceneName::UserReportSceneAdditive) > 0;
}

// The focus arrow stays away while the bug-report form is open, wherever the focus goes.
void CursorManager::UpdateHoverCursor(const InputHandler* hub) {
  const bool isShown = hub != nullptr && DeviceManager::IsGamepadOrOnlyKeyboard() && !IsUserReportOpen();
  const AViewItem* focus = isShown ? hub->Focus() : nullptr;
  _hoverCursor.SetActive(focus != nullptr && focus->ShowCursor);
  if (!_hoverCursor.IsActive()) return;

  _focusArrow.SetPicture(focus->CursorSpriteOverride.empty() ? FocusArrowSprite : focus->CursorSpriteOverride);
  _hoverCursor.Scale = Vec2(focus->CursorScaleMult);
  // Our items are made in code: one that wants the arrow elsewhere names the place in `CursorPosition`, and no marker
  // among its children stands in for it.
  const Rect rect = focus->WorldRect();
  _hoverCursor.Position =
      focus->CursorPosition ? focus->CursorPosition->WorldPosition() : rect.Min + rect.Size() * FocusArrowAnchor;
}

}  // namespace Trovane
