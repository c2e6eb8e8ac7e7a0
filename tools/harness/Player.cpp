/*
 * Turns wishes such as choosing an item into SDL events, so that the game reacts to them as it
 * would to a device. Items are looked up in the active scene, and `Uses` decides how one is
 * activated: the mouse moves and clicks, a finger taps as often as it takes, and keys or a gamepad
 * walk the focus there and then press. Every event passes through `Send`, which steps the stage
 * once for each.
 */
#include "harness/Player.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "harness/InputEvents.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "stage/Label.h"

namespace Trovane {
namespace {

constexpr Coord Directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Vec2 CenterOf(const Node& node) { return node.WorldRect().Center(); }

/// The first step of the shortest walk of the focus between two items.
std::optional<Coord> FirstStep(AViewItem& from, const AViewItem& to) {
  // Breadth-first search. Each entry holds an item and the first direction taken on the way to it,
  // so the entry that reaches `to` already carries the answer. The result is empty when there is
  // no way, and also when both items are the same.
  std::deque<std::pair<AViewItem*, std::optional<Coord>>> open{{&from, std::nullopt}};
  std::set<AViewItem*> seen{&from};
  for (; !open.empty(); open.pop_front()) {
    const auto [item, first] = open.front();
    if (item == &to) return first;
    for (const Coord step : Directions) {
      AViewItem* next = from.Hub().Keys().TryGetNavItemOverride(*item, step);
      // `seen` lets each item into the queue once, so loops in the navigation end. A path that
      // goes right and then up still carries {1, 0}.
      if (next != nullptr && seen.insert(next).second) open.emplace_back(next, first.value_or(step));
    }
  }
  return std::nullopt;
}

}  // namespace

AViewItem* Player::TryFind(std::string_view nameOrKey) {
  Scene* scene = SceneLoader::GetActiveScene();
  if (scene == nullptr) return nullptr;
  // The caption is looked up under a suffixed key: `LeaveShop` becomes `LeaveShop_Misc`. The
  // item's own name is compared without the suffix.
  const std::string key = fmt::format("{}_Misc", nameOrKey);
  const auto showsText = [&](const Label* label) {
    return label->IsActiveInHierarchy() && label->Text() == Localize(key);
  };
  for (AViewItem* item : scene->FindAll<AViewItem>()) {
    const bool isCaptioned =
        item->IsFocusable && LocalizationUtils::HasText(key) && std::ranges::any_of(item->FindAll<Label>(), showsText);
    if ((item->Name == nameOrKey || isCaptioned) && item->IsExposed()) return item;
  }
  return nullptr;
}

AViewItem& Player::Find(std::string_view nameOrKey) {
  AViewItem* item = TryFind(nameOrKey);
  if (item == nullptr) throw std::runtime_error(fmt::format("The player sees no {}", nameOrKey));
  return *item;
}

void Player::PointAt(AViewItem& item) {
  if (Uses == Hands::Mouse) {
    // Comes from a little way off, so that there is a movement even if the pointer already rests
    // on the centre.
    Send(InputEvents::MouseMove(Game::GetStage().CanvasToWindow(CenterOf(item) + Vec2{3, 3})));
    Send(InputEvents::MouseMove(Game::GetStage().CanvasToWindow(CenterOf(item))));
  } else if (Uses != Hands::Touch) {
    WalkFocusTo(item);
  }
}

void Player::Choose(AViewItem& item) {
  PointAt(item);
  if (Uses == Hands::Mouse) {
    Click(CenterOf(item));
  } else if (Uses == Hands::Touch) {
    TapUntilItActs(item);
  } else {
    Press(SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A);
  }
}

void Player::TapUntilItActs(AViewItem& item) {
  // A tap may remove the item, so `target` is tested before `item` is used again.
  const Handle target(item);
  const auto tap = [&] { Touch(CenterOf(item), CenterOf(item)); };
  // A tap on a tooltip only puts it away.
  const Node* tooltip = item.OwnScene().CurrentlyShowingTooltip();
  if (tooltip != nullptr && tooltip->WorldRect().Contains(CenterOf(item))) tap();

  const auto wouldReopen = [&] { return item.Hub().Pointer().IsTooltipReopenTarget(item); };
  // Has to be read before the tap. Only a change from true to false shows that the tap was spent
  // on the tooltip.
  const bool wasPutAway = wouldReopen();
  tap();
  if (wasPutAway && target && !wouldReopen()) {
    // That tap only brought its tooltip back, and the next closes it again.
    if (!item.Hub().IsAwaitingSecondTap(item)) tap();
    tap();
  }
  // In such a group a tap may only select the item. If it is selected now, one more tap confirms
  // it.
  const auto* group = target ? item.FindInParents<MobileTapConfirmGroup>() : nullptr;
  if (group != nullptr && group->IsSelected(item)) tap();
}

void Player::Click(Vec2 point, Uint8 button) {
  const Vec2 place = Game::GetStage().CanvasToWindow(point);
  Send(InputEvents::MouseButton(button, true, place));
  Send(InputEvents::MouseButton(button, false, place));
  _game.Advance(0.2);
}

void Player::Touch(Vec2 from, Vec2 to, double seconds) {
  const auto [width, height] = Game::GetStage().GetWindow().Size();
  // Finger events carry fractions of the window, so x 640 in a window 1280 wide becomes 0.5.
  const auto place = [size = Vec2(width, height)](Vec2 point) { return Game::GetStage().CanvasToWindow(point) / size; };
  Send(InputEvents::Finger(SDL_FINGERDOWN, place(from)));
  // The finger moves before the wait, so it rests at `to` for `seconds`. With equal ends no motion
  // is sent, which makes a long press.
  if (from != to) Send(InputEvents::Finger(SDL_FINGERMOTION, place(to)));
  _game.Advance(seconds);
  Send(InputEvents::Finger(SDL_FINGERUP, place(to)));
  _game.Advance(0.2);
}

void Player::Press(SDL_Scancode key) {
  Send(InputEvents::Key(key, true));
  Send(InputEvents::Key(key, false));
}

void Player::Press(SDL_GameControllerButton button) {
  Send(InputEvents::PadButton(button, true));
  Send(InputEvents::PadButton(button, false));
}

void Player::Send(SDL_Event event) {
  SDL_PushEvent(&event);
  // Stepping after each push keeps a press and its release in separate steps.
  Game::GetStage().Step();
}

void Player::Step(Coord direction) {
  if (direction.x > 0) Press(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  if (direction.x < 0) Press(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  if (direction.y > 0) Press(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP);
  if (direction.y < 0) Press(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
}

void Player::WalkFocusTo(AViewItem& item) {
  constexpr int LongestWalk = 60;
  const InputHandler& hub = item.Hub();
  for (int steps = 0; steps < LongestWalk; ++steps) {
    // The path is worked out anew after each press, so it doesn't matter if the focus lands
    // elsewhere than expected. While the mouse is in use or nothing has the focus there is no
    // place to start from, so a press to the right is sent and the loop looks again.
    AViewItem* focus = DeviceManager::IsMouse() ? nullptr : hub.Focus();
    if (focus == &item) return;
    const auto step = focus != nullptr ? FirstStep(*focus, item) : Directions[0];
    if (!step) break;
    Step(*step);
  }
  throw std::runtime_error(
      fmt::format("Keys do not reach the item '{}' at {}, {}", item.Name, CenterOf(item).x, CenterOf(item).y));
}

}  // namespace Trovane
