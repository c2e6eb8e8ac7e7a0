#include "base/Log.h"

#include <cstdio>
#include <memory>

#include "base/ScopeExit.h"

namespace Trovane::Log {
namespace {

Signal<LogLevel, std::string_view>& Listeners() {
  static Signal<LogLevel, std::string_view> listeners;
  return listeners;
}

/// The listeners that take information, counted for as long as the signal holds them. It may hold one a little after
/// it has disconnected, which costs no more than a message composed for nobody.
int& InformationTakers() {
  static int count = 0;
  return count;
}

struct InformationTaker {
  InformationTaker() { ++InformationTakers(); }
  InformationTaker(const InformationTaker&) = delete;
  InformationTaker& operator=(const InformationTaker&) = delete;
  ~InformationTaker() { --InformationTakers(); }
};

}  // namespace

void Write(LogLevel level, std::string_view message) {
  if (level >= LogLevel::Warning) std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
  if (!IsHeard(level)) return;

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

Connection Listen(std::function<void(LogLevel, std::string_view)> listener, LogLevel least) {
  if (least == LogLevel::Information) {
    return Listeners().Connect([listener = std::move(listener), taker = std::make_shared<InformationTaker>()](
                                   LogLevel level, std::string_view message) { listener(level, message); });
  }
  return Listeners().Connect([listener = std::move(listener), least](LogLevel level, std::string_view message) {
    if (level >= least) listener(level, message);
  });
}

bool IsHeard(LogLevel level) { return level >= LogLevel::Warning || InformationTakers() > 0; }

}  // namespace Trovane::Log
