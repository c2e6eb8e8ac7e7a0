#pragma once

#include "rules/core/EncounterModel.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

/// Where the act stands, and who waits at its end. It makes way during the pilot's own tribute.
class MapPanel : public TooltipTriggerView, public HudPresenter {
 public:
  explicit MapPanel(EncounterView& view);

  void UpdateTextEverywhere() override;

 private:
  struct Standing {
    int Act = 0;
    int Round = 0;
    PilotName Pilot = PilotName::None;

    bool operator==(const Standing&) const = default;
  };

  void UpdateMap();

  const EncounterModel& _model;
  Node& _content;
  Standing _shown;
};

}  // namespace Trovane
