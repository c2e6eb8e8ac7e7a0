#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "rules/core/DataManager.h"
#include "screens/common/LocalizationUtils.h"

namespace Trovane {

/// Whether the selected language sets a no-break space before ! ? : and ;, as French does.
inline bool IsSpacedBeforeMarks() { return LocalizationUtils::SelectedLocale().SpacesBeforeMarks; }

/// A number with a percent sign, written as the selected language writes it.
std::string Percent(const auto& number) {
  return fmt::format("{}{}%", ShownNumber(number), LocalizationUtils::SelectedLocale().SpacesPercent ? "\u00a0" : "");
}

/// The text closed with an exclamation mark as the selected language writes one: Chinese uses its full-width mark.
inline std::string Exclaimed(std::string_view text) {
  if (DataManager::IsChineseLanguageSelected()) return fmt::format("{}！", text);
  return fmt::format("{}{}!", text, IsSpacedBeforeMarks() ? "\u00a0" : "");
}

/// What stands between two words set apart, such as an item's kind and its rarity, in the selected language.
inline std::string_view SpacedDash() { return LocalizationUtils::SelectedLocale().KindDash; }

}  // namespace Trovane
