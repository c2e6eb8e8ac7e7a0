#pragma once

#include <vector>

#include "screens/input/Button.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

/// On a touchscreen, the first tap on one of its entries only raises it and shows what it is; the second one acts.
/// With any other device it lets every click through.
class MobileTapConfirmGroup : public Node {
 public:
  /// `mover` is what rises; it rests at its parent's centre.
  void AddEntry(AViewItem& button, Node& mover) { _entries.push_back({button, mover}); }

  /// False if the tap has only selected the button.
  bool TryConfirm(AViewItem& button);
  bool IsSelected(const AViewItem& button) const { return _selectedButton == &button; }
  /// Call it when the button has acted, and when it is no longer hovered.
  void Release(const AViewItem& button);
  void ResetSelection() { Select(nullptr, true); }
  void ResetSelectionImmediate() { Select(nullptr, false); }

 protected:
  void OnDisable() override { ResetSelectionImmediate(); }

 private:
  struct Entry {
    Handle<AViewItem> Button;
    Handle<Node> Mover;
  };

  void Select(AViewItem* button, bool isAnimated);

  std::vector<Entry> _entries;
  Handle<AViewItem> _selectedButton;
};

}  // namespace Trovane
