#include "rules/definitions/artifacts/Self.h"

#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane::Definitions::Artifacts {

ValuePtr Self::Value() const { return Make<ArtifactCurrentValue>(*this); }

ValuePtr Self::Position() const { return Make<ArtifactPositionValue>(*this); }

TaskPtr Self::Process() const { return Make<ProcessArtifactTask>(*this); }

TaskPtr Self::Destroy() const { return Make<DestroyArtifactTask>(*this); }

EffectBuilder Self::Destruction() const { return Trovane::After<DestroyArtifactTask>().If(Is(ArgKey::ModelID)); }

EffectBuilder Self::OnTriple() const { return At(Trigger::MiddleOfTask, Make<TripleOfDiceCondition>(Position())); }

}  // namespace Trovane::Definitions::Artifacts
