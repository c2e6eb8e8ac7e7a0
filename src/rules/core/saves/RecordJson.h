#pragma once

#include <string>
#include <string_view>

#include "rules/core/LoggerDataSO.h"
#include "rules/core/SettingsDataSO.h"

namespace Trovane {

/// The text of a record's file: indented JSON in which every object and collection names its type.
std::string SerializeAsTypedJson(const SettingsDataSO& settings);
/// `supersededRun`, when given, names the run file that this progress has moved past (see `ParseSupersededRun`).
std::string SerializeAsTypedJson(const LoggerDataSO& progress, std::string_view supersededRun = {});

// The readers throw on text that is no such record. A member that is absent or null keeps its default, an unknown one
// is ignored, and a number out of range is brought back into it. An empty text is no record either: taken as a blank
// one, a file emptied by a crash would pass for a new profile and push the progress out of the backups.
SettingsDataSO ParseSettings(std::string_view text);
LoggerDataSO ParseProgress(std::string_view text);

/// The stamp of the run file that the progress in `text` was saved without, because that file could not be replaced.
/// Empty when there is none, and for any text that is no such record.
std::string ParseSupersededRun(std::string_view text);

}  // namespace Trovane
