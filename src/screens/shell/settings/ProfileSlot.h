#pragma once

#include <functional>

#include "screens/input/Button.h"

namespace Trovane {

class Image;

/// The card of one save profile.
class ProfileSlot : public ButtonView {
 public:
  ProfileSlot(int index, std::function<void()> onClick);

  void Show(bool exists, bool isSelected);

 private:
  Panel& _plate;
  Image& _portrait;
  Label& _state;
  Node& _selectedMark;
};

}  // namespace Trovane
