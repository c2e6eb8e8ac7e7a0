#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/input/Button.h"

namespace Trovane {

/// A button of the developer's tools, which have many and little room. It is named for its text's key.
inline Button& AddToolButton(Node& parent, std::string_view key, float width, std::function<void()> onClick) {
  auto& button = parent.Add<Button>(LocalizeMisc(key), Vec2{width, 54}, Buttons::Quiet, std::move(onClick));
  button.Caption().Style.Size = 17;
  return button.Named(std::string(key));
}

}  // namespace Trovane
