#pragma once

#include "rules/core/EntityName.h"
#include "rules/core/SoundName.h"

namespace Trovane {

enum class SpawnType { Normal, Flying, Heavy };

/// How one kind of invader carries itself.
struct EntityViewDataSO {
  /// How far it bobs; 0 sits still on its tile.
  float Floatiness = 1;
  Trovane::SpawnType SpawnType = SpawnType::Normal;
  SoundName SpawnSound = SoundName::None;
  SoundName MoveSound = SoundName::P_MoveWoosh;
  SoundName LandingSound = SoundName::P_LandingSmack;
  float Scale = 1;
};

EntityViewDataSO GetEntityViewData(EntityName invader);

}  // namespace Trovane
