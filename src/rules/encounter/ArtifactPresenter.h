#pragma once

#include "base/Routine.h"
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
};

}  // namespace Trovane
