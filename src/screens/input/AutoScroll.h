#pragma once

#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "stage/ScrollView.h"

namespace Trovane {

/// Keeps some room round the item that keys or a pad have focused. Add it to a scroll view.
class AutoScroll : public Node {
 public:
  explicit AutoScroll(float padding) : _view(dynamic_cast<ScrollView&>(*Parent())), _padding(padding) {}

 protected:
  void Update(float /*deltaTime*/) override {
    AViewItem* focus = FindInParents<SceneController>()->Hub().Focus();
    if (DeviceManager::IsMouse() || focus == nullptr || _lastSelected == focus || !focus->IsWithin(_view.Content()))
      return;
    _lastSelected = focus;
    _view.Reveal(*focus, _padding);
  }

 private:
  ScrollView& _view;
  float _padding;
  Handle<AViewItem> _lastSelected;
};

}  // namespace Trovane
