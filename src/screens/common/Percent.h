#pragma once

#include <string>

#include <fmt/format.h>

#include "screens/common/LocalizationUtils.h"

namespace Trovane {

/// A number with a percent sign, written as the selected language writes it: French puts a no-break space before the
/// sign, the others nothing.
std::string Percent(const auto& number) {
  return fmt::format("{}{}%", number, LocalizationUtils::SelectedLocale().Code == "fr" ? "\u00a0" : "");
}

}  // namespace Trovane
