#pragma once

#include <stdexcept>
#include <string_view>

#include "base/Enum.h"

namespace Trovane {

TROVANE_ENUM(AttributionEvent, TutorialComplete, LevelAchieved)

/// The attribution service's SDK. This default is the desktop's, where there is none: it never initializes.
class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void Initialize(std::string_view /*key*/, std::string_view /*secret*/) {}
  virtual bool IsInitialized() const { return false; }
  /// Returning means that the SDK has taken the event, not that a server has it.
  virtual void SendEvent(AttributionEvent /*event*/, std::string_view /*contentId*/, std::string_view /*content*/) {
    throw std::logic_error("The attribution service is unavailable");
  }
};

}  // namespace Trovane
