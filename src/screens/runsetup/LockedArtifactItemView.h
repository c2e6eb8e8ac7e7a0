#pragma once

#include "rules/runsetup/RunSelection.h"
#include "screens/input/Button.h"
#include "screens/presentation/PictureFeedback.h"
#include "stage/Image.h"

namespace Trovane {

/// The cover on one of a commander's own artifacts: a lock that counts the pilots still to defeat, and then a prize.
class LockedArtifactItemView : public ButtonView {
 public:
  /// `card` lies hidden under the cover, and grows in once the prize is claimed.
  LockedArtifactItemView(const RunSelection::UniqueSlot& slot, Node& card);

  void OnClick() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 private:
  bool IsClaimable() const { return _slot.State == RunSelection::UniqueSlot::Status::Claimable; }
  Routine Unlock();

  RunSelection::UniqueSlot _slot;
  Node& _card;
  Image& _lock;
  PictureFeedback _feedback{_lock};
};

}  // namespace Trovane
