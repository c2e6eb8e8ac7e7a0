#pragma once

#include "rules/panels/ConstellationController.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/ResultPanel.h"
#include "rules/panels/SpecialRewardPanel.h"
#include "rules/panels/TipManager.h"
#include "rules/panels/VictoryPanel.h"

namespace Trovane {

/// Every panel of one encounter, kept apart so that the controller's header needs none of theirs.
struct Panels {
  EncounterController& Owner;

  DicePanel Tray{Owner};
  PilotPanel Pilot{Owner};
  DraftPanel Draft{Owner};
  SpecialRewardPanel Rewards{Owner};
  ResultPanel Result{Owner};
  VictoryPanel Victory{Owner};
  FinalBossDraft BossDraft{Owner};
  FinalBossPanel BossPanel{Owner};
  ConstellationController Constellations{Owner};
  TipManager Tips{Owner};
};

}  // namespace Trovane
