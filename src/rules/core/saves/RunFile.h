#pragma once

#include <string>
#include <string_view>

#include "rules/core/SavedRuns.h"

namespace Trovane {

/// Raise this whenever a model, task, value or condition changes what it writes. Runs of another version are refused.
inline constexpr int RunFileVersion = 2;

std::string EncodeRunFile(const SavedRuns& runs);

/// Throws `ArchiveError` unless the whole file is sound and every run in it can be played on.
SavedRuns DecodeRunFile(std::string_view bytes);

}  // namespace Trovane
