#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Signal.h"

namespace Trovane {

TROVANE_ENUM(LogLevel, Information, Warning, Error)

/// The game's log, for the main thread only. Warnings and errors also go to the standard error stream.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// The text with every byte that is not printable ASCII written as \xNN, and every backslash doubled, so that what
/// came from a damaged file can neither garble a terminal nor pass for another line.
std::string Escaped(std::string_view text);

/// Calls `listener` with every message of level `least` or above from now on.
Connection Listen(std::function<void(LogLevel, std::string_view)> listener, LogLevel least = LogLevel::Information);

/// Whether a message of that level goes anywhere. Warnings and errors always do; information only while someone
/// listens for it, and otherwise is not worth composing.
bool IsHeard(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsHeard(LogLevel::Information)) Write(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Trovane
