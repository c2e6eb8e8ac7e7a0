/*
 * Shows the tray's dice in a centred row of slots and makes them bop in turn on the beat.
 * Positions are worked out from the number of active slots, so a change in that number moves the
 * whole row. While the mouse is over the row, dice can be held back from new slots, and Update
 * lets them go once it has left.
 */
#include "screens/panels/DicePanelView.h"

#include <algorithm>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "screens/input/DeviceManager.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr float DieSide = 84;
constexpr float SlotPitch = 124;

}  // namespace

DicePanelView::DicePanelView(EncounterView& view)
    : HalfHidingPanelView(view, view.Encounter().Tray()), _tray(view.Encounter().Tray()), _slots(Content().Add()) {
  for (Dice& dice : _tray.Dices()) {
    // The die gets a function instead of a position, because where a slot lies depends on how many
    // are active when it is asked.
    DiceView& die = Content().Add<DiceView>(dice, DieSide, [this](int slot) { return SlotPosition(slot); });
    // All dice share one flag: the first callback reads it, and the second sets it from where the
    // mouse is at that moment.
    die.HoldSlotMovesWhile([this] { return _isSortHeld; }, [this] { _isSortHeld = IsMouseOverDice(); });
    _dices.push_back(&die);
  }
  OnSlotsChanged();
  Listen(view.On4Beat, [this] { On4Beat(); });
}

std::vector<AViewItem*> DicePanelView::FocusItems() {
  std::vector<AViewItem*> items;
  for (const Dice* dice : _tray.DiceVisualOrder()) items.push_back(&ViewOf(*dice));
  return items;
}

int DicePanelView::SlotCount() const {
  return static_cast<int>(
      std::ranges::count_if(_tray.Dices(), [&](const Dice& dice) { return _tray.IsSlotActive(dice.Index()); }));
}

// Spreads the slots evenly about the panel's centre. With four, 2 * slot - 3 gives -3, -1, 1 and
// 3, times 62: -186, -62, 62 and 186. A slot past the last lands on the last, and with none active
// slot 0 is the centre.
Vec2 DicePanelView::SlotPosition(int slot) const {
  const int count = std::max(SlotCount(), 1);
  return EncounterLayout::BottomPanel.Center +
         Vec2{static_cast<float>(2 * std::min(slot, count - 1) - count + 1) * SlotPitch / 2, -2};
}

void DicePanelView::OnSlotsChanged() {
  _slots.DestroyChildren();
  for (int slot = 0; slot < SlotCount(); ++slot) {
    _slots.Add<Panel>(PanelStyle{.Fill = Palette::Ink.WithAlpha(0.45F), .Radius = 22})
        .Sized(Vec2(DieSide + 16))
        .At(SlotPosition(slot) - Vec2{0, 3});
  }
  for (DiceView* die : _dices) {
    // Only inactive dice are placed here. One whose index is beyond the row waits at the last
    // slot.
    if (!die->GetDice().IsActive()) die->At(SlotPosition(die->GetDice().Index()));
  }
}

// The tray sorts its dice by value after each budge. A die that moves away under the mouse would leave the pointer on
// another die, whose click freezes it, or on an arrow of another die: the order waits until the mouse is off the row.
bool DicePanelView::IsMouseOverDice() const {
  const InputDevice& device = DeviceManager::CurrentDevice();
  if (device.Kind() != DeviceKind::Mouse || SlotCount() == 0) return false;
  const float reach = DieSide / 2 + 26 + 22;
  const Rect row{Content().ToWorld(SlotPosition(0) - Vec2{DieSide / 2 + 8, reach}),
                 Content().ToWorld(SlotPosition(SlotCount() - 1) + Vec2{DieSide / 2 + 8, reach})};
  // The pointer comes in window units and the row in canvas units, so it is converted before the
  // test.
  return row.Contains(GetStage().WindowToCanvas(device.Position()));
}

void DicePanelView::Update(float deltaTime) {
  HalfHidingPanelView::Update(deltaTime);
  // The flag is cleared before the dice are released, so none of them still finds the hold in
  // force.
  if (!_isSortHeld || IsMouseOverDice()) return;
  _isSortHeld = false;
  for (DiceView* die : _dices) die->ReleaseSlotMove();
}

void DicePanelView::On4Beat() {
  if (View().Encounter().IsScoringPhase()) return;
  float delay = 0;
  for (const Dice* dice : _tray.DiceVisualOrder()) {
    // The delay grows only for a die that bops: with the second of three still rolling, the others
    // start at 0 and 0.25, with no pause for the one left out.
    if (dice->IsActive() && !dice->IsRolling() && dice->Value() > 0)
      ViewOf(*dice).Bop(std::exchange(delay, delay + 0.25F));
  }
}

}  // namespace Trovane
