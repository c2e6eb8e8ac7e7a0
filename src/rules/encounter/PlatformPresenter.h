#pragma once

namespace Trovane {

/// What the encounter asks of the application around it: scenes, analytics, the store. This default does nothing.
class PlatformPresenter {
 public:
  virtual ~PlatformPresenter() = default;

  virtual bool IsTransitioning() const { return false; }
};

}  // namespace Trovane
