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
  /// Whether a no-break space stands before ! ? : and ;, as French typesetting asks.
  bool SpacesBeforeMarks = false;
  /// The fewest digits that a whole number has before its thousands are marked: Spain writes 1015 and 10.015.
  int GroupsFromDigits = 4;
  /// What stands between two words set apart, such as an item's kind and its rarity. The spaced hyphen of English is
  /// read as a plain divider where the language has no mark of its own for it.
  std::string_view KindDash = " - ";

  bool operator==(const Locale&) const = default;
};

/// Every language that the game is ready for, in the picker's order. The first stands in for whatever another lacks.
/// The names keep the codes that saved settings have always carried; the codes and folders are the standard tags.
inline constexpr Locale KnownLocales[] = {
    {.Name = "English (en)", .Code = "en", .Folder = "en", .NativeName = "English"},
    {.Name = "Francais (fr)",
     .Code = "fr",
     .Folder = "fr",
     .NativeName = "Français",
     .ThousandsMark = "\u202f",
     .DecimalMark = ",",
     .KeepsNumberWithWord = true,
     .SpacesPercent = true,
     .SpacesBeforeMarks = true,
     .KindDash = " – "},
    {.Name = "Simplified Chinese (zh)", .Code = "zh-Hans", .Folder = "zh-Hans", .NativeName = "简体中文"},
    {.Name = "Japanese (ja)", .Code = "ja", .Folder = "ja", .NativeName = "日本語", .KindDash = "／"},
    {.Name = "Korean (ko)", .Code = "ko", .Folder = "ko", .NativeName = "한국어"},
    {.Name = "Espagnol (es)",
     .Code = "es",
     .Folder = "es",
     .NativeName = "Español (España)",
     .ThousandsMark = ".",
     .DecimalMark = ",",
     .SpacesPercent = true,
     .GroupsFromDigits = 5},
    // Most of Latin America, led by Mexico, writes numbers as English does.
    {.Name = "Espagnol (la)", .Code = "es-419", .Folder = "es-419", .NativeName = "Español (Latinoamérica)"},
    {.Name = "German (de)",
     .Code = "de",
     .Folder = "de",
     .NativeName = "Deutsch",
     .ThousandsMark = ".",
     .DecimalMark = ",",
     .SpacesPercent = true,
     .KindDash = " – "},
    {.Name = "Portuguese (Brazil) (pt-BR)",
     .Code = "pt-BR",
     .Folder = "pt-BR",
     .NativeName = "Português (Brasil)",
     .ThousandsMark = ".",
     .DecimalMark = ","},
    {.Name = "Russian (ru)",
     .Code = "ru",
     .Folder = "ru",
     .NativeName = "Русский",
     .ThousandsMark = "\u00a0",
     .DecimalMark = ",",
     .KeepsNumberWithWord = true,
     .KeepsLetterWithWord = true,
     .SpacesPercent = true,
     .KindDash = " — "},
    {.Name = "Chinese (Traditional) (zh-TW)", .Code = "zh-TW", .Folder = "zh-Hant", .NativeName = "繁體中文"},
};

}  // namespace Trovane
