/*
 * Collects timestamped lines in one list shared by the whole process, and copies the newest to the
 * game's log when an error is logged while the connection from Register lives.
 */
#include "rules/engine/TaskEngineLogger.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "base/Log.h"

namespace Trovane::TaskEngineLogger {
namespace {

constexpr std::size_t DumpedLines = 100;

std::vector<std::string>& History() {
  static std::vector<std::string> lines;
  return lines;
}

// Our log keeps no stack trace, so the first line ends with the message.
void DumpLogsOnException(LogLevel /*level*/, std::string_view message) {
  Log::Info("[LogCatcher] Unhandled exception: {}", message);
  Log::Info("TASK LOGS DUMP ON EXCEPTION:\n{}", GetLogHistory(DumpedLines));
}

}  // namespace

Connection Register() { return Log::Listen(DumpLogsOnException, LogLevel::Error); }

void Log(std::string_view message) {
  History().push_back(fmt::format("[{:%H:%M:%S}] {}", fmt::gmtime(std::time(nullptr)), message));
}

std::string GetLogHistory(std::size_t maxTasks) {
  // The minimum is needed because last() must not ask for more than the span holds: with 30 lines
  // and a limit of 100, it takes 30.
  const auto tail = std::span(History()).last(std::min(maxTasks, History().size()));
  std::string text = fmt::to_string(fmt::join(tail, "\n"));
  Log::Info("{}", text);
  return text;
}

void ClearLogHistory() { History().clear(); }

}  // namespace Trovane::TaskEngineLogger
