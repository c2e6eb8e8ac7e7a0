#pragma once

#include <functional>

#include "rules/core/CommanderName.h"
#include "screens/input/Button.h"
#include "screens/presentation/PictureFeedback.h"
#include "stage/Image.h"

namespace Trovane {

/// A commander's square portrait, or a lock that says what earns it. It is hidden and locked until it is initialized.
class CommanderIconView : public ButtonView {
 public:
  /// Without `onChosen` the icon is only to look at: it is never new, and wears a star once its commander has won.
  CommanderIconView(CommanderName commander, float side, std::function<void()> onChosen = {});

  /// One of the Overseer's possible partners, which has nothing to explain.
  bool IsOverseerSelector = false;

  /// Takes on the commander's state in the progress. An icon that was not yet on show pops in once `settling` has
  /// passed, and a while later unless `fast`.
  void Initialize(bool fast, float settling = 0);

  CommanderName Commander() const { return _commander; }
  bool IsLocked() const { return _isLocked; }
  /// Selected or not, the commander counts as seen from now on.
  void SetIsSelected(bool value);
  void ShowSelection(bool isSelected) { _selection.SetActive(isSelected && !_isLocked); }
  void SetGauntlet(bool value, bool isGauntletMode);

  void OnClick() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 private:
  void Explain();
  void MarkSeen(bool clearsBadge);

  CommanderName _commander;
  bool _isLocked = true;
  Node& _selection;
  Image& _picture;
  Node& _star;
  Node& _gauntletBadge;
  Node& _newBadge;
  PictureFeedback _feedback{_picture};
};

}  // namespace Trovane
