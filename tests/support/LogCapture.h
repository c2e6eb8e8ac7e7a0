#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace Trovane {

/// Collects what is logged while it lives.
struct LogCapture {
  std::vector<std::string> Infos;
  std::vector<std::string> Warnings;
  std::vector<std::string> Errors;

  Connection Listening = Log::Listen([this](LogLevel level, std::string_view message) {
    (level == LogLevel::Error ? Errors : level == LogLevel::Warning ? Warnings : Infos).emplace_back(message);
  });
};

}  // namespace Trovane
