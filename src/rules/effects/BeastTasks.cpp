#include "rules/effects/BeastTasks.h"

#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/DicePanel.h"

namespace Trovane {
namespace {

constexpr int BeastTurns = 3;

Routine EndEntranceWhenIdle(TaskEngine* engine) {
  co_await WaitWhile([engine] { return engine->IsBusy(); });
  engine->Model().JustEnteredBeastMode = false;
}

}  // namespace

Routine CheckBeastTask::Execute() {
  EncounterModel& model = Model();
  const int hearts = model.GetIntValue(EncounterValue::Hearts);
  const int rage = model.GetIntValue(EncounterValue::Rage);
  if (rage > hearts || (model.IsBeastMode && rage < hearts)) {
    model.SetValue(EncounterValue::Rage, hearts);  // Directly, or the change would set off this check again.
    Hud().UpdateTextEverywhere();
  }

  if (model.IsBeastMode) return model.GetIntValue(EncounterValue::BeastTurn) < 0 ? Run<ExitBeastTask>() : Routine();
  return rage >= hearts ? Run<BecomeBeastTask>() : Routine();
}

Routine BecomeBeastTask::Execute() {
  Model().JustEnteredBeastMode = Model().IsBeastMode = true;
  Model().SetValue(EncounterValue::BeastTurn, BeastTurns);
  Hud().SetBeastVisuals(true);
  Sound().PlaySound(SoundName::P_NessieAttack);
  // In a preview the beast is neither shown nor heard, and the task stops here: the rest touches the live encounter,
  // whose dice would take repeats that the preview only imagines.
  if (Engine().IsPreviewMode()) co_return;

  EncounterController& encounter = Controller();
  encounter.Routines().Start(EndEntranceWhenIdle(&Engine()));
  if (!encounter.IsPlayerPhase() || encounter.GaveBeastRepeat || Model().HasArtifact(ArtifactName::MarkOfTheBeast)) {
    co_return;
  }
  encounter.GaveBeastRepeat = true;
  for (const Dice* die : Tray().GetActiveDices()) co_await Run<GiveDiceRepeatTask>(die->Index(), 1);
}

Routine ExitBeastTask::Execute() {
  Model().IsBeastMode = false;
  Hud().SetBeastVisuals(false);
  return Run<EncounterValueOperationTask>(EncounterValue::Rage, Operation::Replace, 0);
}

}  // namespace Trovane
