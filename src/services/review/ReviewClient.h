#pragma once

#include <memory>
#include <optional>

#include "base/Enum.h"

namespace Trovane {

TROVANE_ENUM(ReviewError, NoError, Unavailable, RequestFailed, LaunchFailed)

/// The store's rating dialog. This default is the desktop's, where there is no store: every request fails.
class ReviewClient {
 public:
  /// Holds nothing until the store has answered.
  using Answer = std::shared_ptr<std::optional<ReviewError>>;

  virtual ~ReviewClient() = default;

  virtual Answer RequestReviewFlow() { return Answered(ReviewError::Unavailable); }
  /// Launches the flow that the last request prepared.
  virtual Answer LaunchReviewFlow() { return Answered(ReviewError::Unavailable); }

  static Answer Answered(ReviewError error) { return std::make_shared<std::optional<ReviewError>>(error); }
};

}  // namespace Trovane
