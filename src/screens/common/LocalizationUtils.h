#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Signal.h"
#include "screens/common/Ambient.h"
#include "screens/common/Locale.h"

namespace Trovane {

class Fonts;

/// The texts of the selected language, with English behind them for whatever it lacks.
class LocalizationUtils : public Ambient<LocalizationUtils> {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  /// Starts in English, and throws if that cannot be read.
  LocalizationUtils(std::filesystem::path textFolder, Fonts& fonts);

  /// Merges the files of one language. Throws if one is damaged; a key that comes twice is logged.
  static Table ReadTable(const std::filesystem::path& languageFolder);

  /// Those of the list that have texts. The list holds no test locales that a choice would have to pass over.
  static std::vector<Locale> AvailableLocales();
  static const Locale& SelectedLocale() { return Instance()._locale; }
  /// Changes the texts, empties the cache and orders the fonts, so the cache never holds two languages: every change of
  /// language comes through here. A name that is not available changes nothing.
  static void SelectLocale(std::string_view name);
  static Signal<>& LocaleChanged() { return Instance()._localeChanged; }

  /// A key without a text is logged, and gives a notice instead. A language's texts are read whole when it is chosen,
  /// so the text is returned at once instead of handed to a callback later.
  /// Nothing asks for achievement or speech texts: there are none.
  static std::string LocalizeAndProcess(const std::string& key);
  static bool HasText(const std::string& key) { return Instance()._table.contains(key); }
  /// The text as it is written, for a place that shows no markup, such as the name on a key; empty for an unknown key.
  static std::string Unprocessed(const std::string& key) {
    const auto found = Instance()._table.find(key);
    return found == Instance()._table.end() ? std::string() : found->second;
  }

  static std::string ModifyForKeyBinds(std::string text);
  /// Makes Latin letters and numbers bold and larger, and sets them apart with a space from the Chinese or Korean
  /// letters right beside them.
  static std::string WrapNumbersAndTextWithConditionalSpaces(std::string_view text);
  /// Joins a number, or a placeholder for one, to the word after it with a no-break space.
  static std::string KeepNumbersWithTheirWords(std::string_view text);
  /// Joins a word of one letter to the word after it with a no-break space, as Russian typesetting asks of "к", "в".
  static std::string KeepLettersWithTheirWords(std::string_view text);

 private:
  void Load(const Locale& locale);

  std::filesystem::path _textFolder;
  Fonts& _fonts;
  Locale _locale;
  Table _table;
  Table _localizedStrings;
  Signal<> _localeChanged;
};

/// A number that the rules wrote the English way ("1,015", "+0.5", "12.3K", "1.235e9") with the marks of `locale`: a
/// comma or a point between two digits is a mark, and nothing else changes, so it may stand in a longer text. Never
/// give it a text that a language has already written.
std::string LocalNumber(std::string_view english, const Locale& locale);
inline std::string LocalNumber(std::string_view english) {
  return LocalNumber(english, LocalizationUtils::SelectedLocale());
}

/// A value as the player reads it: a number with the selected language's marks, anything else as it is.
std::string ShownNumber(const auto& value) {
  if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
    return LocalNumber(fmt::to_string(value));
  } else {
    return fmt::to_string(value);
  }
}

/// The text with every `placeholder` replaced.
std::string Replaced(std::string text, std::string_view placeholder, std::string_view replacement);

inline std::string Localize(const std::string& key) { return LocalizationUtils::LocalizeAndProcess(key); }

/// The text whose key is a member's name and a suffix, such as "_Arti_Title".
template <NamedEnum E>
std::string Localize(E member, std::string_view suffix) {
  return Localize(fmt::format("{}{}", member, suffix));
}

/// An interface text: the key gets the suffix "_Misc". The further arguments fill in "[#]" and "[X]".
inline std::string LocalizeMisc(std::string_view key) { return Localize(fmt::format("{}_Misc", key)); }

std::string LocalizeMisc(std::string_view key, const auto& number) {
  return Replaced(LocalizeMisc(key), "[#]", ShownNumber(number));
}

std::string LocalizeMisc(std::string_view key, const auto& number, const auto& other) {
  return Replaced(LocalizeMisc(key, number), "[X]", ShownNumber(other));
}

}  // namespace Trovane
