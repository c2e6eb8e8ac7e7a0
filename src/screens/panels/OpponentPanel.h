#pragma once

#include <string>
#include <string_view>

#include "rules/core/EncounterModel.h"
#include "stage/Node.h"

namespace Trovane {

/// A pilot's ability, with the number that it has in this act.
std::string LocalizeTextWithPilotUpdate(PilotName pilot, const EncounterModel& model);

/// A portrait on a round plate.
Node& AddPortrait(Node& parent, std::string_view picture, float side, Color rim);

/// The plate on the right on which a pilot or the final boss stands, over the tribute's planet.
class OpponentPanel : public Node {
 protected:
  OpponentPanel();

  void SlideIn();
  void SlideOut();
};

}  // namespace Trovane
