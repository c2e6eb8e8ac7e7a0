#pragma once

#include "base/BigValue.h"
#include "base/Routine.h"
#include "rules/core/EncounterValue.h"
#include "rules/core/Ids.h"

namespace Trovane {

/// Shows what happens to the artifact cards. This default shows nothing and takes no time.
class ArtifactPresenter {
 public:
  virtual ~ArtifactPresenter() = default;

  /// Redraws every card from its model.
  virtual void UpdateArtifactViews() {}
  virtual void UseArtifactEffect(ArtifactID /*artifact*/) {}
  virtual void OnBlocked(ArtifactID /*artifact*/) {}

  // Gains that rise from a card. Tokens rise as one icon each, with their sound.
  virtual void StartFloatingComboEffectAtArtifact(ArtifactID /*artifact*/, const BigValue& /*score*/) {}
  virtual void StartFloatingMultEffectAtArtifact(ArtifactID /*artifact*/, const BigValue& /*mult*/) {}
  virtual void StartFloatingTokensAtArtifact(ArtifactID /*artifact*/, EncounterValue /*token*/, int /*amount*/) {}
};

}  // namespace Trovane
