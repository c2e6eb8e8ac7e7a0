#include "base/Log.h"

#include <cstdio>

#include "base/ScopeExit.h"

namespace Trovane::Log {
namespace {

Signal<LogLevel, std::string_view>& Listeners() {
  static Signal<LogLevel, std::string_view> listeners;
  return listeners;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  if (level != LogLevel::Information) std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);

  static bool isNotifying = false;
  if (std::exchange(isNotifying, true)) return;
  const ScopeExit done([] { isNotifying = false; });
  Listeners().Emit(level, message);
}

Connection Listen(std::function<void(LogLevel, std::string_view)> listener) {
  return Listeners().Connect(std::move(listener));
}

}  // namespace Trovane::Log
