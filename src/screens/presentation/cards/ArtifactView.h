#pragma once

#include <optional>

#include "rules/core/ArtifactModel.h"
#include "screens/input/ViewItem.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/cards/ArtifactCard.h"

namespace Trovane {

/// A place for one artifact's card, which swells and explains itself when it is hovered. It starts empty, and serves
/// on any screen.
class ArtifactView : public AViewItem {
 public:
  explicit ArtifactView(Vec2 size = ArtifactCard::UsualSize);

  TooltipSide PreferredTooltipSide = TooltipSide::Outward;

  /// Keeps a copy of the model.
  void SetModel(const ArtifactModel& artifact, bool isWithExtraUnlockText = false);
  void SetEmpty();
  bool IsEmpty() const { return !_artifact; }
  /// Marks an artifact with which a run has been won, from the next `SetModel` on.
  void EnableStar();

  ArtifactCard& Card() const { return _card; }

  void OnHoverEnter() override;
  void OnHoverExit() override;

 private:
  std::optional<ArtifactModel> _artifact;
  bool _isWithExtraUnlockText = false;
  ArtifactCard& _card;
  Handle<Image> _star;
};

}  // namespace Trovane
