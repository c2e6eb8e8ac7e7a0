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
  /// The menu is built afresh, in the new language.
  static void ApplyAndExit();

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
