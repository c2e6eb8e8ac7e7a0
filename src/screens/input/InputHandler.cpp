#include "screens/input/InputHandler.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Log.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// The wait before a held direction repeats, counted from 0.
double GetIterationTime(int iteration) { return iteration == 0 ? 0.3 : std::max(0.2 - 0.07 * iteration, 0.12); }

/// A tie goes to left, up, right, down, in that order.
Coord ClosestCardinal(Vec2 vector) {
  constexpr Coord Steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  return std::ranges::max(Steps, {}, [&](Coord step) {
    return vector.x * static_cast<float>(step.x) + vector.y * static_cast<float>(step.y);
  });
}

}  // namespace

InputHandler::InputHandler(SceneController& scene, std::unique_ptr<KeyInputController> keys)
    : _scene(scene), _sceneKeys(std::move(keys)), _keys(_sceneKeys.get()) {
  _keys->Initialize(*this);
  RegisterInputs();
  Listen(DeviceManager::OnDeviceChanged(), [this] { OnDeviceChanged(); });
}

// Play keeps to one action map. The bug-report form and the developer's panel and console are scenes or overlays of
// their own that listen for their keys in every scene, and while one of them is on top the hub beneath takes nothing;
// so the hub binds none of their keys and switches no map for them. Nothing in the game silences play input for a
// while, so the hub has no way to do so either.
void InputHandler::RegisterInputs() {
  InputSystem& input = GetStage().Input();
  const auto on = [this](Signal<const InputContext&>& signal, auto handler) {
    // A scene that has only just come to the top does not get the press that brought it there.
    // Keys that type into a text field are words for it, not presses or moves of play.
    Listen(signal, [this, handler](const InputContext& context) {
      const bool isTyped = GetStage().KeyboardFocus && context.IsFrom(DeviceKind::Keyboard);
      if (_wasTakingInput && _scene.TakesInput() && !isTyped) handler(context);
    });
  };

  using Keys = KeyInputController;
  constexpr std::pair<const char*, void (Keys::*)()> KeyActions[] = {{"Click", &Keys::OnClick},
                                                                     {"Cancel", &Keys::OnCancel},
                                                                     {"Menu", &Keys::OnMenu},
                                                                     {"Proceed", &Keys::OnProceed},
                                                                     {"Reroll", &Keys::OnReroll},
                                                                     {"Increment", &Keys::OnIncrement},
                                                                     {"Decrement", &Keys::OnDecrement},
                                                                     {"UINavigation", &Keys::OnUINavigation},
                                                                     {"Freeze", &Keys::OnFreeze},
                                                                     {"ShowGuide", &Keys::OnShowGuide},
                                                                     {"NavigateNext", &Keys::OnNavigateNext},
                                                                     {"Debug", &Keys::OnDebug}};
  for (const auto& [name, handler] : KeyActions) {
    on(input.Action(name).Performed, [this, handler](auto&) { (_keys->*handler)(); });
  }

  // A chord of two arrows means no one direction, so it waits until one of them is let go.
  on(input.Action("MoveTowards").Performed, [this](const InputContext& context) {
    if (const Vec2 vector = context.ReadValue(); (vector.x == 0) != (vector.y == 0)) OnMove(context);
  });
  on(input.Action("MoveTowardsJoystick").Started, [this](const InputContext& context) { OnMove(context); });
  for (const char* name : {"MoveTowards", "MoveTowardsJoystick"}) {
    Listen(input.Action(name).Canceled, [this](auto&) { StopAllHolds(); });
  }

  on(input.Action("MouseLeftClick").Performed, [this](const InputContext& context) { _pointer.OnMouseClick(context); });
  on(input.Action("MouseRightClick").Performed,
     [this](const InputContext& context) { _pointer.OnMouseCancel(context); });
  on(input.Action("DiceTouchGesture").Started, [this](auto&) { _pointer.OnTouchGestureStarted(); });
  on(input.Action("DiceTouchGesture").Canceled, [this](auto&) { _pointer.OnTouchGestureEnded(); });
}

void InputHandler::Update(float /*deltaTime*/) {
  const bool takesInput = _scene.TakesInput();
  // What was hovered and focused stays through an overlay, so that closing it returns the player to where they were.
  // Only the mouse may have moved on in the meantime.
  if (const bool wasTakingInput = std::exchange(_wasTakingInput, takesInput); wasTakingInput && !takesInput) {
    _pointer.ResetTouchGestureState();
    LogRegistration("Unregistering");
    StopAllHolds();
  } else if (!wasTakingInput && takesInput) {
    LogRegistration("Registering");
    if (!_hovered.empty()) _pointer.RehoverUnderMouse();
  }
  // An item that is hidden, disabled or gone leaves the hover at once, rather than when the pointer next moves or the
  // focus next steps, so that neither its look nor its tooltip outlives it.
  for (const auto& item : std::vector(_hovered)) {
    if (item && !item->IsHoverable()) OnViewItemHoverExit(*item);
  }
  std::erase_if(_hovered, [](const auto& item) { return !item; });
  if (_scene.TooltipOwner() == nullptr || !_scene.TooltipOwner()->IsHoverable()) _scene.HideTooltip();
  if (!takesInput) return;

  _pointer.Update();
  if (DeviceManager::IsGamepadOrOnlyKeyboard()) UpdateFocus();
}

void InputHandler::LogRegistration(std::string_view what) const {
  const std::vector<SceneName> scenes = SceneLoader::LoadedSceneNames();
  std::ptrdiff_t index = -1;
  for (std::ptrdiff_t i = 0; i < std::ssize(scenes); ++i) {
    if (SceneLoader::FindScene(scenes[static_cast<std::size_t>(i)]) == &_scene) index = i;
  }
  const std::string name = index >= 0 ? fmt::format("{}", scenes[static_cast<std::size_t>(index)]) : "?";
  const std::string rule(40, '-');
  Log::Info("{}\n{} inputs in scene: {} (index: {})\nActive scenes: {}\n{}", rule, what, name, index,
            fmt::join(scenes, ", "), rule);
}

void InputHandler::UpdateFocus() {
  // A focus that a dialogue box has come to cover is let go, so that it moves into the box instead of acting behind it.
  if (const AViewItem* focus = Focus(); focus != nullptr && focus->IsBehindBlocker()) ClearViewItems();
  if (!_hovered.empty() || !WantsAutomaticFocus()) return;
  // A scene that names its start items waits for one of them to come in: until then its other items are in passing,
  // such as a panel still sliding up, and a focus put on one of them would be lost at once. Where a scene names none,
  // what is found is not kept as its start, since the same search finds it again.
  _scene.ViewItemsToStartAt.empty() ? FocusSomething() : ResetHover();
}

void InputHandler::OnDeviceChanged() {
  _pointer.ResetTouchGestureState();
  // A hover or a focus stays while the player keeps to the same family of devices.
  const DeviceKind previous = DeviceManager::PrevDevice();
  const bool hadPointer = previous == DeviceKind::Mouse || previous == DeviceKind::Touchscreen;
  const bool hadFocus = previous == DeviceKind::Gamepad || previous == DeviceKind::Keyboard;
  if (DeviceManager::IsMouse() ? !hadPointer : !hadFocus) ClearViewItems();
}

// The focus goes back to the start item also when the scene is not on top, so that it is in place when it comes back.
void InputHandler::SwapKeyInputController(KeyInputController* next) {
  if (next == nullptr) next = _sceneKeys.get();
  if (next == _keys) return;
  _keys = next;
  _keys->Initialize(*this);
  StopAllHolds();
  ResetHover();
}

std::vector<AViewItem*> InputHandler::CurrentHoveredViewItems() const {
  std::vector<AViewItem*> items;
  for (const auto& item : _hovered) {
    if (item && item->IsHoverable()) items.push_back(item.Get());
  }
  return items;
}

bool InputHandler::IsHovered(const AViewItem& item) const {
  return std::ranges::any_of(_hovered, [&](const auto& hovered) { return hovered == &item; });
}

AViewItem* InputHandler::Focus() const {
  const auto items = CurrentHoveredViewItems();
  return items.empty() ? nullptr : items.front();
}

void InputHandler::Hover(const std::vector<AViewItem*>& items) {
  for (const auto& item : std::vector(_hovered)) {
    if (item && std::ranges::count(items, item.Get()) == 0) OnViewItemHoverExit(*item);
  }
  // From the back, so that the front item's tooltip is the one that stays.
  for (AViewItem* item : std::views::reverse(items)) {
    if (IsHovered(*item) || !MayHover(*item)) continue;
    _hovered.insert(_hovered.begin(), item);
    item->OnHoverEnter();
  }
  // An item that joins from behind must not take the clicks of the one in front.
  std::ranges::stable_sort(_hovered, {}, [&](const auto& item) { return std::ranges::find(items, item.Get()); });
}

// A list that should follow the focus carries an `AutoScroll`; the hub scrolls none itself. No event tells of a new
// focus or of a hover that ends: the cursors and the lists read the focus each frame. Focus moves are not logged: our
// items carry no names to tell them apart by.
void InputHandler::OnHoverViewItemByKey(AViewItem& item) { Hover({&item}); }

// An item that is not hovered is not told that it is no longer, so that no item leaves twice.
void InputHandler::OnViewItemHoverExit(AViewItem& item) {
  if (std::erase_if(_hovered, [&](const auto& hovered) { return hovered == &item; }) > 0) item.OnHoverExit();
}

void InputHandler::ResetHover() {
  if (DeviceManager::IsMouse()) return;
  ClearViewItems();
  if (AViewItem* start = _scene.GetFirstActiveViewItemToStartAt()) OnHoverViewItemByKey(*start);
}

void InputHandler::FocusSomething() {
  ResetHover();
  if (Focus() != nullptr) return;
  const auto items = _scene.FindAll<AViewItem>();
  const auto reachable =
      std::ranges::find_if(items, [](AViewItem* item) { return item->IsFocusable && item->IsExposed(); });
  if (reachable != items.end()) OnHoverViewItemByKey(**reachable);
}

// Play keeps to one action map, so there is no other map in which this would have to wait.
void InputHandler::RehoverCurrentViewItem() {
  AViewItem* focus = Focus();
  if (DeviceManager::IsMouse() || focus == nullptr) return;
  OnViewItemHoverExit(*focus);
  OnHoverViewItemByKey(*focus);
}

bool InputHandler::IsAwaitingSecondTap(const AViewItem& item) const {
  const auto* group = item.Parent()->FindInParents<MobileTapConfirmGroup>();
  return group != nullptr && group->IsSelected(item);
}

bool InputHandler::ProcessViewItemsOnClick(const std::vector<AViewItem*>& items) {
  for (AViewItem* item : items) {
    auto* clickable = dynamic_cast<IClickable*>(item);
    if (clickable == nullptr || !MayClick(*item)) continue;
    clickable->OnClick();
    SoundPlayer::PlaySound(SoundName::P_SelectCard);
    return true;
  }
  return false;
}

// The hub repeats a held direction for whichever key controller it has, since none of them repeats in a way of its own.
void InputHandler::OnMove(const InputContext& context) {
  const Coord step = ClosestCardinal(context.ReadValue());
  if (step == _heldNavigationVec) return;
  // A hold that turns moves once and goes on repeating where it now points, but the direction it began with stays its
  // own: turning back to it is not a new press.
  if (!_hold.IsRunning()) {
    StopAllHolds();
    _hold = Start(HoldDirectional(context));
    _heldNavigationVec = step;
  }
  _keys->OnMoveHoverTowards(step);
}

Routine InputHandler::HoldDirectional(InputContext context) {
  while (true) {
    co_await WaitForRealSeconds(GetIterationTime(_holdIterationNum));
    ++_holdIterationNum;
    _keys->OnMoveHoverTowards(ClosestCardinal(context.ReadValue()));
  }
}

void InputHandler::StopAllHolds() {
  _hold.Stop();
  _holdIterationNum = 0;
  _heldNavigationVec = {};
}

}  // namespace Trovane
