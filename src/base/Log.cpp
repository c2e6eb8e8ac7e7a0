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
  if (level >= LogLevel::Warning) std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);

  // A listener may answer a message with one of its own, but the answer gets no answer.
  static int depth = 0;
  const ScopeExit done([] { --depth; });
  if (++depth > 2) return;
  Listeners().Emit(level, message);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte == '\\') {
      escaped += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      escaped += character;
    } else {
      escaped += fmt::format("\\x{:02x}", byte);
    }
  }
  return escaped;
}

Connection Listen(std::function<void(LogLevel, std::string_view)> listener) {
  return Listeners().Connect(std::move(listener));
}

}  // namespace Trovane::Log
