#pragma once

#include <vector>

#include "screens/input/Button.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

/// On a touchscreen, the first tap on one of its entries only raises it and shows what it is; the second one acts.
/// With any other device it lets every click through.
class MobileTapConfirmGroup : public Node {
 public:
  /// `mover` is what rises; it rests at its parent's centre, where it is when it joins, so a new group has nothing to
  /// put back.
  void AddEntry(AViewItem& button, Node& mover) { _entries.push_back({button, mover}); }

  /// Only a finger takes two taps: it has no hover that would show first what a card is.
  static bool RequiresTouchConfirmation();
  /// False if the tap has only selected the button.
  bool TryConfirm(AViewItem& button);
  bool IsSelected(const AViewItem& button) const { return _selectedButton == &button; }
  /// A button that only explains itself is read with one tap, and its tooltip stays open after it.
  bool KeepTooltipOpenAfterClick(const AViewItem& button) const;
  /// While it is set, the buttons that only explain themselves take two taps too.
  void SetInformationalButtonsRequireConfirmation(bool isRequired);
  /// Call it when the button has acted.
  void OnButtonConfirmed(const AViewItem& button);
  void OnButtonHoverExit(const AViewItem& button);
  void ResetSelection() { Select(nullptr, true); }
  void ResetSelectionImmediate() { Select(nullptr, false); }

 protected:
  void OnDisable() override { ResetSelectionImmediate(); }

 private:
  // Our entries show that they are chosen by rising alone; none has a picture of its own to fade in for it.
  struct Entry {
    Handle<AViewItem> Button;
    Handle<Node> Mover;
  };

  /// Our buttons that only explain themselves are the ones that have nothing to do when pressed.
  static bool IsInformational(const AViewItem& button);

  void Select(AViewItem* button, bool isAnimated);

  std::vector<Entry> _entries;
  Handle<AViewItem> _selectedButton;
  bool _informationalButtonsRequireConfirmation = false;
};

}  // namespace Trovane
