#pragma once

#include <memory>
#include <vector>

#include "screens/input/ViewItem.h"
#include "stage/Scene.h"

namespace Trovane {

class InputHandler;
class KeyInputController;

/// A scene that takes input: it has a hub, a key controller, a place for the focus to start, and one tooltip at a time.
class SceneController : public Scene {
 public:
  /// The focus starts on the first of these that can be reached.
  std::vector<Handle<AViewItem>> ViewItemsToStartAt;

  AViewItem* GetFirstActiveViewItemToStartAt();
  InputHandler& Hub() const { return *_hub; }
  /// On top of the other scenes, and not behind a curtain.
  bool TakesInput() const;

  /// Takes over a tooltip that has been built for `owner`, in place of any other.
  void SetTooltip(Node& tooltip, AViewItem& owner);
  void HideTooltip();
  /// False keeps `owner`'s tooltip, whose boxes would cover `areas`, shut for now: something that must be read may lie
  /// there.
  virtual bool MayShowTooltip(const AViewItem& /*owner*/, const std::vector<Rect>& /*areas*/) const { return true; }
  Node* CurrentlyShowingTooltip() const { return _tooltip.Get(); }
  AViewItem* TooltipOwner() const { return _tooltipOwner.Get(); }
  /// True while the tooltip that is up takes new words, rather than being shown again.
  bool IsRefillingTooltip() const { return _isRefillingTooltip; }
  void SetRefillingTooltip(bool isRefilling) { _isRefillingTooltip = isRefilling; }

 protected:
  /// Every scene calls this in its constructor, before anything asks for the hub.
  void TakeInput(std::unique_ptr<KeyInputController> keys);
  void UseHub(InputHandler& hub) { _hub = &hub; }

 private:
  InputHandler* _hub = nullptr;
  Handle<Node> _tooltip;
  Handle<AViewItem> _tooltipOwner;
  bool _isRefillingTooltip = false;
};

}  // namespace Trovane
