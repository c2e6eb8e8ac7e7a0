#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Trovane {

/// Names with their values, in order. A name may come more than once.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// What the services ask of the application around them. This default is a game without a window.
class ServiceHost {
 public:
  virtual ~ServiceHost() = default;

  virtual bool HasFocus() const { return true; }
  virtual bool IsTransitioning() const { return false; }
  /// Any number that changes whenever another scene becomes the active one.
  virtual std::uint64_t ActiveScene() const { return 0; }

  /// The frame just drawn as a PNG file, shrunk to fit a square; empty when there is none. Called at the frame's end.
  virtual std::string CaptureScreenshot(int /*maxSide*/) { return {}; }
  /// What the window knows of the machine, such as its graphics device and screen size.
  virtual NamedValues DescribeDevice() const { return {}; }
};

}  // namespace Trovane
