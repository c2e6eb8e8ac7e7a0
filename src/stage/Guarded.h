#pragma once

#include <exception>

#include "base/Log.h"

namespace Trovane {

/// Calls into a screen's code from the frame loop: an exception is logged, and the frame goes on. False if it threw.
template <class Action>
bool Guarded(const Action& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace Trovane
