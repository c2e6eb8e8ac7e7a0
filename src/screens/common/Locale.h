#pragma once

#include <string_view>

namespace Trovane {

struct Locale {
  /// What the settings store. The spellings are part of the save format.
  std::string_view Name;
  /// What the rest of the game compares, such as the order of the fonts.
  std::string_view Code;
  /// The name of its folder of texts.
  std::string_view Folder;
  /// What its own speakers call it.
  std::string_view NativeName;
  /// The marks that part a number's thousands and its decimals.
  std::string_view ThousandsMark = ",";
  std::string_view DecimalMark = ".";
  /// Whether a number and the word after it are held on one line, as French and Russian typesetting ask.
  bool KeepsNumberWithWord = false;
  /// Whether a word of one letter, such as a preposition, is held on one line with the word after it.
  bool KeepsLetterWithWord = false;
  /// Whether a no-break space stands between a number and its percent sign: "50 %".
  bool SpacesPercent = false;
  /// The fewest digits that a whole number has before its thousands are marked: Spain writes 1015 and 10.015.
  int GroupsFromDigits = 4;

  bool operator==(const Locale&) const = default;
};

/// Every language that the game is ready for, in the picker's order. The first stands in for whatever another lacks.
/// The names keep the codes that saved settings have always carried; the codes and folders are the standard tags.
inline constexpr Locale KnownLocales[] = {
    {"English (en)", "en", "en", "English"},
    {"Francais (fr)", "fr", "fr", "Français", "\u202f", ",", true, false, true},
    {"Simplified Chinese (zh)", "zh-Hans", "zh-Hans", "简体中文"},
    {"Japanese (ja)", "ja", "ja", "日本語"},
    {"Korean (ko)", "ko", "ko", "한국어"},
    {"Espagnol (es)", "es", "es", "Español (España)", ".", ",", false, false, true, 5},
    // Most of Latin America, led by Mexico, writes numbers as English does.
    {"Espagnol (la)", "es-419", "es-419", "Español (Latinoamérica)"},
    {"German (de)", "de", "de", "Deutsch", ".", ",", false, false, true},
    {"Portuguese (Brazil) (pt-BR)", "pt-BR", "pt-BR", "Português (Brasil)", ".", ","},
    {"Russian (ru)", "ru", "ru", "Русский", "\u00a0", ",", true, true, true},
    {"Chinese (Traditional) (zh-TW)", "zh-TW", "zh-Hant", "繁體中文"},
};

}  // namespace Trovane
