#pragma once

#include <string_view>

namespace Trovane {

struct Locale {
  /// What the settings store. The spellings are part of the save format.
  std::string_view Name;
  /// The name of its folder of texts.
  std::string_view Code;
  /// What its own speakers call it.
  std::string_view NativeName;

  bool operator==(const Locale&) const = default;
};

/// Every language that the game is ready for. The first stands in for whatever another lacks.
inline constexpr Locale KnownLocales[] = {
    {"English (en)", "en", "English"},
    {"Francais (fr)", "fr", "Français"},
    {"Simplified Chinese (zh)", "zh-Hans", "简体中文"},
    {"Japanese (ja)", "ja", "日本語"},
    {"Korean (ko)", "ko", "한국어"},
    {"Espagnol (es)", "es", "Español"},
    {"Espagnol (la)", "la", "Español (Latinoamérica)"},
    {"German (de)", "de", "Deutsch"},
    {"Portuguese (Brazil) (pt-BR)", "pt-BR", "Português (Brasil)"},
    {"Russian (ru)", "ru", "Русский"},
    {"Chinese (Traditional) (zh-TW)", "zh-TW", "繁體中文"},
};

}  // namespace Trovane
