/*
 * Declares the link through which services learn about the window and scenes without knowing the
 * stage.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Signal.h"
#include "services/ServiceHost.h"

namespace Trovane {

class Stage;

/// Tells the services about the window and the scenes.
class StageServiceHost : public ServiceHost {
 public:
  explicit StageServiceHost(Stage& stage);

  bool HasFocus() const override;
  bool IsTransitioning() const override;
  // A running count, not the identity of a scene: coming back to a scene gives a new number.
  std::uint64_t ActiveScene() const override { return _sceneChanges; }
  std::string CaptureScreenshot(int maxSide) override;
  NamedValues DescribeDevice() const override;

 private:
  // Borrowed, so the stage has to outlive this host.
  Stage& _stage;
  std::uint64_t _sceneChanges = 0;
  Connection _counting;
};

}  // namespace Trovane
