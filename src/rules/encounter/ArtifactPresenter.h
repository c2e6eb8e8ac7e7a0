#pragma once

#include <optional>

#include "base/BigValue.h"
#include "base/Routine.h"
#include "rules/core/EncounterValue.h"
#include "rules/core/Ids.h"
#include "rules/encounter/FloatingUpType.h"

namespace Trovane {

/// Shows what happens to the artifact cards. This default shows nothing and takes no time.
class ArtifactPresenter {
 public:
  virtual ~ArtifactPresenter() = default;

  /// Redraws every card from its model.
  virtual void UpdateArtifactViews() {}
  /// Pops a card up in a slot, counted from 0. One that was bought flies in from its draft card.
  virtual void CreateArtifactView(ArtifactID /*artifact*/, int /*slot*/, std::optional<int> /*draftCard*/) {}
  /// Sparks over a card that is being destroyed, or the breaking of a lock. The card is still in its slot.
  virtual void OnDestroyView(ArtifactID /*artifact*/) {}
  /// Shows a slot, counted from 0, as empty.
  virtual void SetEmpty(int /*slot*/) {}

  /// Flashes a card that acts.
  virtual void UseArtifactEffect(ArtifactID /*artifact*/) {}
  /// Shakes the sun and the moon over a card that would have acted.
  virtual void OnBlocked(ArtifactID /*artifact*/) {}

  /// Redraws a card's level badge and tooltip. The artifact may have left its slot.
  virtual void UpdateLevel(ArtifactID /*artifact*/) {}
  /// Pulses a card that has gained a level.
  virtual void LevelUpEffect(ArtifactID /*artifact*/) {}
  /// Lets a word rise from a card.
  virtual void StartFloatingUpTextAtArtifact(ArtifactID /*artifact*/, FloatingUpType /*type*/) {}

  // Gains that rise from a card. Tokens rise as one icon each, with their sound.
  virtual void StartFloatingComboEffectAtArtifact(ArtifactID /*artifact*/, const BigValue& /*score*/) {}
  virtual void StartFloatingMultEffectAtArtifact(ArtifactID /*artifact*/, const BigValue& /*mult*/) {}
  virtual void StartFloatingTokensAtArtifact(ArtifactID /*artifact*/, EncounterValue /*token*/, int /*amount*/) {}
};

}  // namespace Trovane
