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

}  // namespace

CursorManager::CursorManager() : _hoverCursor(Add().Hidden()) {
  Order = CursorOrder;
  _hoverCursor.Add<Image>(FocusArrowSprite, 40)
      .At({14, -14})
      .TweenMove({18, -18}, 0.45F)
      .Ease(InOutSine)
      .Loops(Tween::Forever, LoopMode::Yoyo)
      .Unscaled();
}

void CursorManager::LateUpdate() {
  const auto* scene = dynamic_cast<SceneController*>(SceneLoader::GetActiveScene());
  const InputHandler* hub = scene != nullptr && scene->TakesInput() ? &scene->Hub() : nullptr;
  SetCursor(hub != nullptr && hub->FindHovered<IClickable>() != nullptr ? CursorType::Clicker : CursorType::Normal);

  Window& window = GetStage().GetWindow();
  const bool isVisible = DeviceManager::IsMouse() || GetStage().KeyboardFocus;
  if (window.IsCursorVisible() != isVisible) window.SetCursorVisible(isVisible);
  UpdateHoverCursor(hub);
}

void CursorManager::SetCursor(CursorType type) {
  if (std::exchange(_cursor, type) == type) return;
  const Vec2 hotSpot = type == CursorType::Clicker ? Vec2{0.4F, 0.08F} : Vec2{0.14F, 0.1F};
  GetStage().GetWindow().SetCursor(GetStage().Art().Get(PictureIn("cursors", type)), SystemCursorWidth, hotSpot);
}

void CursorManager::UpdateHoverCursor(const InputHandler* hub) {
  const AViewItem* focus = hub != nullptr && DeviceManager::IsGamepadOrOnlyKeyboard() ? hub->Focus() : nullptr;
  const bool wasShown = _hoverCursor.IsActive();
  _hoverCursor.SetActive(focus != nullptr && focus->ShowCursor);
  if (!_hoverCursor.IsActive()) return;

  const Vec2 anchor = focus->CursorPosition ? focus->CursorPosition->WorldPosition()
                                            : focus->WorldRect().Point(Align::BottomRight) + Vec2{-14, 14};
  const float catchUp = wasShown ? std::min(25 * Clock().RealDeltaTime(), 1.0F) : 1;
  _hoverCursor.Position += (anchor - _hoverCursor.Position) * catchUp;
}

}  // namespace Trovane
