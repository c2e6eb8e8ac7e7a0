#pragma once

#include "stage/Node.h"

namespace Trovane {

/// Warning chevrons that scroll down a threatened tile.
class DangerZoneView : public Node {
 public:
  DangerZoneView();

 protected:
  void Draw(Painter& painter) override;
};

}  // namespace Trovane
