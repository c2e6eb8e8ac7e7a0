#pragma once

#include <algorithm>
#include <array>

#include "rules/core/EncounterValue.h"

namespace Trovane::EncounterValueTypeConfig {

/// The values that grow without bound, and so are held as `BigValue`. All the others are ints.
inline constexpr std::array BigValues{EncounterValue::CurrentScore, EncounterValue::TotalScore,
                                      EncounterValue::TargetTributeScore, EncounterValue::GlobalMult};

constexpr bool IsBigDouble(EncounterValue value) { return std::ranges::find(BigValues, value) != BigValues.end(); }
constexpr bool IsInt(EncounterValue value) { return !IsBigDouble(value); }

}  // namespace Trovane::EncounterValueTypeConfig
