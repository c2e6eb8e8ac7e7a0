/*
 * Draws a panel as one box filling its local rectangle.
 */
#include "stage/Panel.h"

#include "stage/draw/Painter.h"

namespace Trovane {

void Panel::Draw(Painter& painter) { painter.Box(LocalRect(), Style); }

}  // namespace Trovane
