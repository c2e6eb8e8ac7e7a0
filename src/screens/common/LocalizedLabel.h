#pragma once

#include <string>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "stage/Label.h"

namespace Trovane {

/// A label that shows the text of a key, suffix included, in whichever language is selected.
class LocalizedLabel : public Label {
 public:
  explicit LocalizedLabel(std::string key = {}, const TextStyle& style = {}) : Label({}, style) {
    SetKey(std::move(key));
    Listen(LocalizationUtils::LocaleChanged(), [this] { SetKey(_key); });
  }

  /// An empty key shows nothing.
  void SetKey(std::string key) {
    _key = std::move(key);
    SetText(_key.empty() ? "" : Localize(_key));
  }
  const std::string& Key() const { return _key; }

 private:
  std::string _key;
};

}  // namespace Trovane
