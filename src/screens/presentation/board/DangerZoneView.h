#pragma once

#include "stage/Node.h"

namespace Trovane {

/// Warning chevrons that scroll down a threatened column.
class DangerZoneView : public Node {
 protected:
  void Draw(Painter& painter) override;
};

}  // namespace Trovane
