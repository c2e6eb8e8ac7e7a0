/*
 * Ties each switch's name to a pointer to its bool member in LoggerDataSO, so that code can loop
 * over the table and read or set each flag without naming it.
 */
#pragma once

#include <string_view>

#include "rules/core/LoggerDataSO.h"

namespace Trovane {

struct SandboxOption {
  std::string_view Name;
  // Says which member, not whose: it is applied to a record, as in `record.*option.Flag`.
  bool LoggerDataSO::* Flag;
};

/// The switches with which a player bends the rules of one profile.
inline constexpr SandboxOption SandboxOptions[] = {
    {"SkipAnimations", &LoggerDataSO::SkipAnimations},
    {"ShowCompletionStars", &LoggerDataSO::ShowCompletionStars},
    {"AssistMode", &LoggerDataSO::AssistMode},
    {"RichMode", &LoggerDataSO::RichMode},
    {"GrowMode", &LoggerDataSO::GrowMode},
    {"RemoveHardPilots", &LoggerDataSO::RemoveHardPilots},
    {"AllowPerkReroll", &LoggerDataSO::AllowPerkReroll},
    {"DisableLockedArtifactSlots", &LoggerDataSO::DisableLockedArtifactSlots},
    {"DisableConstellations", &LoggerDataSO::DisableConstellations},
    {"ReplaceTippy", &LoggerDataSO::ReplaceTippy},
};

}  // namespace Trovane
