/*
 * Shows the available languages as a grid of buttons on a dialog plate and applies a choice as
 * soon as it is pressed. LocaleSelected moves the check mark, stores the language in the settings,
 * switches the texts and saves, so leaving through ApplyAndExit has nothing left to confirm or
 * undo. `_choices` ties each locale to its button and mark, and serves both the marking and the
 * search for the button to focus.
 */
#include "screens/shell/LanguageSelector.h"

#include <algorithm>
#include <string>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/shell/MainMenu.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/Dialog.h"
#include "screens/input/GridLayoutUtils.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr std::size_t MostColumns = 3;
constexpr Vec2 ChoiceSize{270, 76};
constexpr Vec2 Gap{20, 20};
/// The plate's room for its title, its button and its margins.
constexpr Vec2 Surround{70, 220};

}  // namespace

LanguageSelector::LanguageSelector() {
  const std::vector<Locale> locales = LocalizationUtils::AvailableLocales();
  const std::size_t columns = std::min(locales.size(), MostColumns);
  // Rounds up, so 7 locales in 3 columns take (7 + 2) / 3 = 3 rows and a plate of 3 * 290 + 70 =
  // 940 by 3 * 96 + 220 = 508. At least one locale is needed, because the column count is the
  // divisor.
  const std::size_t rows = (locales.size() + columns - 1) / columns;

  AddDimmer(*this);
  Node& plate = AddDialogPlate(*this, Vec2{columns, rows} * (ChoiceSize + Gap) + Surround);
  Node& title = plate.Add<RowLayout>(14).Dock(Align::Top, {0, -26});
  title.Add<Image>("icons/Globe", 52);
  title.Add<LocalizedLabel>("MenuLanguage_Misc", Look::Title);

  Node& grid = plate.Add<GridLayout>(static_cast<int>(columns), ChoiceSize, Gap).At({0, 8});
  std::vector<AViewItem*> buttons;
  for (const Locale& locale : locales) {
    // The locale is captured by value, since the list it comes from ends with the constructor
    // while the button lives on.
    Button& button = grid.Add<Button>(std::string(locale.NativeName), ChoiceSize, Buttons::Quiet,
                                      [this, locale] { LocaleSelected(locale); });
    button.Name = locale.Code;
    _choices.push_back({locale, &button, &button.Face().Add<Image>("icons/Check", 40).Dock(Align::TopLeft, {-10, 12})});
    buttons.push_back(&button);
  }
  GridLayoutUtils::CreateNavigationLinksWithinGrid(buttons, columns);

  Button& done =
      plate.Add<Button>(LocalizeMisc("MenuLanguageDone"), Vec2{240, 68}, Buttons::Gold, [this] { ApplyAndExit(); });
  done.WithPrompt("Proceed").Dock(Align::Bottom, {0, 34});
  // This caption is a plain string fixed when the button is built, so it has to be set again when
  // the language changes; the title is a LocalizedLabel.
  Listen(LocalizationUtils::LocaleChanged(), [&done] { done.SetCaption(LocalizeMisc("MenuLanguageDone")); });

  // Marks the language in use by taking the same path as a press, so merely opening the picker
  // also writes the settings and saves.
  LocaleSelected(LocalizationUtils::SelectedLocale());
}

void LanguageSelector::LocaleSelected(const Locale& selected) {
  for (const auto& [language, view, marker] : _choices) {
    view->SetStyle(language == selected ? Buttons::Blue : Buttons::Quiet);
    marker->SetActive(language == selected);
  }
  DataManager::SettingsData().Language = selected.Name;
  // Texts, cache and fonts change together before the change is announced, so nobody redraws with the old ones.
  LocalizationUtils::SelectLocale(selected.Name);
  SaveManager::SaveGame();
}

void LanguageSelector::ApplyAndExit() const {
  MainMenu::News().DontShowPopup = !IsFirstLaunch;
  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
}

AViewItem* LanguageSelector::SelectedButton() const {
  // The locale in use must be among the choices, because the result of the search is used without
  // a test for the end.
  return std::ranges::find(_choices, LocalizationUtils::SelectedLocale(), &Choice::Language)->View;
}

}  // namespace Trovane
