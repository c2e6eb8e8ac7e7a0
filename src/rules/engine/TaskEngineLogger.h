#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Signal.h"

/// A text log of the task engine, dumped when an error is logged and attached to bug reports.
namespace Trovane::TaskEngineLogger {

/// Dumps the tail of the log after every error, for as long as the connection lives.
Connection Register();

/// Nothing writes to it yet, so the dumps carry no lines.
void Log(std::string_view message);
/// The last `maxTasks` lines, which also go to the game's log. Taking them cannot fail, so there is no fallback text.
std::string GetLogHistory(std::size_t maxTasks);
void ClearLogHistory();

}  // namespace Trovane::TaskEngineLogger
