#pragma once

#include <vector>

#include "screens/common/Locale.h"
#include "screens/input/Button.h"

namespace Trovane {

/// The main menu's language picker. A choice takes effect, and is saved, at once.
class LanguageSelector : public Node {
 public:
  LanguageSelector();

  void LocaleSelected(const Locale& selected);
  /// The menu is built afresh, in the new language, and without the news unless this was the first launch's picker.
  void ApplyAndExit() const;

  /// Opened by itself on the first start of the game.
  bool IsFirstLaunch = false;

  AViewItem* SelectedButton() const;

 private:
  struct Choice {
    Locale Language;
    Button* View;
    Node* Marker;
  };

  std::vector<Choice> _choices;
};

}  // namespace Trovane
