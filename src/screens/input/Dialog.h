#pragma once

#include "screens/common/Theme.h"
#include "screens/input/ViewItem.h"
#include "stage/Panel.h"

namespace Trovane {

/// Dims the whole window and keeps the pointer and the focus off all that lies behind.
inline Node& AddDimmer(Node& parent) {
  Node& dimmer = parent.Add<BlockerViewItem>().FillingScreen();
  dimmer.Add<Panel>(Palette::SpaceTop.WithAlpha(0.78F)).Stretched();
  return dimmer;
}

/// The plate of a dialogue box, which pops in.
inline Node& AddDialogPlate(Node& parent, Vec2 size, Color border = Palette::BrightBorder) {
  Node& plate = parent.Add<Panel>(Look::Bordered(Look::Plate, border)).Sized(size);
  PopIn(plate);
  return plate;
}

}  // namespace Trovane
