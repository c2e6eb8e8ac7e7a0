#pragma once

#include <memory>
#include <vector>

#include "screens/input/ViewItem.h"
#include "stage/Scene.h"

namespace Trovane {

class InputHandler;
class KeyInputController;

/// A scene that takes input: it has a hub, a key controller and a place for the focus to start. The game shows one
/// tooltip at a time, whichever scene it belongs to: one shown over an overlay takes the place of the one beneath.
class SceneController : public Scene {
 public:
  /// The focus starts on the first of these that can be reached.
  std::vector<Handle<AViewItem>> ViewItemsToStartAt;

  AViewItem* GetFirstActiveViewItemToStartAt();
  InputHandler& Hub() const { return *_hub; }
  /// On top of the other scenes, and not behind a curtain.
  bool TakesInput() const;

  /// Takes over a tooltip that has been built for `owner`, in place of any other.
  static void SetTooltip(Node& tooltip, AViewItem& owner);
  static void HideTooltip();
  /// False keeps `owner`'s tooltip, whose boxes would cover `areas`, shut for now: something that must be read may lie
  /// there.
  virtual bool MayShowTooltip(const AViewItem& /*owner*/, const std::vector<Rect>& /*areas*/) const { return true; }
  static Node* CurrentlyShowingTooltip() { return _tooltip.Get(); }
  static AViewItem* TooltipOwner() { return _tooltipOwner.Get(); }
  /// True while the tooltip that is up takes new words, rather than being shown again.
  bool IsRefillingTooltip() const { return _isRefillingTooltip; }
  void SetRefillingTooltip(bool isRefilling) { _isRefillingTooltip = isRefilling; }

 protected:
  /// Every scene calls this in its constructor, before anything asks for the hub.
  void TakeInput(std::unique_ptr<KeyInputController> keys);
  void UseHub(InputHandler& hub) { _hub = &hub; }

 private:
  InputHandler* _hub = nullptr;
  // Shared by every scene; the tooltip itself stands in its owner's scene and goes with it.
  static inline Handle<Node> _tooltip;
  static inline Handle<AViewItem> _tooltipOwner;
  bool _isRefillingTooltip = false;
};

}  // namespace Trovane
