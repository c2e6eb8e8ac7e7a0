#pragma once

#include <string_view>

#include "base/Scheduler.h"
#include "services/ServiceHost.h"
#include "services/review/ReviewClient.h"

namespace Trovane {

class Preferences;

/// Asks for a rating at an installation's first win, and then at every third win after a completed request.
/// A request that fails or is skipped stays due.
class MobileStoreReview {
 public:
  static constexpr std::string_view CadenceKey = "Grelvash.StoreReview.WinsUntilNextRequest.v1";
  static constexpr int WinsBetweenRequests = 3;

  MobileStoreReview(Scheduler& scheduler, Preferences& preferences, const ServiceHost& host, ReviewClient& client);

  /// Returns whether a request is due.
  bool RecordWin();
  /// Does nothing while a request runs.
  void RequestNow();

 private:
  Routine RequestGuarded();
  Routine RequestAndroidReview();
  void CompleteReviewRequest();
  void StoreWinsToGo(int wins);

  Preferences& _preferences;
  const ServiceHost& _host;
  ReviewClient& _client;
  RoutineHandle _request;
  RoutineScope _routines;
};

}  // namespace Trovane
