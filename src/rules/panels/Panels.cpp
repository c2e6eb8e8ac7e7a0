/*
 * Defines the controller's panel accessors where the panel types are complete. Each returns a
 * reference into the object behind _panels, so that object must exist before a panel is asked for,
 * and a reference must not be kept beyond its life.
 */
#include "rules/panels/Panels.h"

#include "rules/encounter/EncounterController.h"

namespace Trovane {

DicePanel& EncounterController::Tray() const { return _panels->Tray; }

PilotPanel& EncounterController::Pilot() const { return _panels->Pilot; }

DraftPanel& EncounterController::Draft() const { return _panels->Draft; }

SpecialRewardPanel& EncounterController::Rewards() const { return _panels->Rewards; }

ResultPanel& EncounterController::Result() const { return _panels->Result; }

VictoryPanel& EncounterController::Victory() const { return _panels->Victory; }

FinalBossDraft& EncounterController::BossDraft() const { return _panels->BossDraft; }

FinalBossPanel& EncounterController::BossPanel() const { return _panels->BossPanel; }

ConstellationController& EncounterController::Constellations() const { return _panels->Constellations; }

TipManager& EncounterController::Tips() const { return _panels->Tips; }

}  // namespace Trovane
