#pragma once

#include <string>
#include <utility>

#include "screens/common/Theme.h"
#include "screens/input/ViewItem.h"
#include "stage/TextInput.h"

namespace Trovane {

/// A text input that the focus can reach, and that a click of any device starts typing in.
class TextField : public AViewItem, public IClickable {
 public:
  TextField(std::string placeholder, Vec2 size, bool isMultiline = false)
      : _input(Add<TextInput>(std::move(placeholder), Look::Prose.WithSize(20), isMultiline).Stretched()) {
    Sized(size);
  }

  TextInput& Input() const { return _input; }

  void OnClick() override {
    if (!_input.IsFocused()) _input.Focus();
  }

 private:
  TextInput& _input;
};

}  // namespace Trovane
