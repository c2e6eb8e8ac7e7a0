#include "services/review/MobileStoreReview.h"

#include <exception>

#include "base/Log.h"
#include "base/Preferences.h"

namespace Trovane {
namespace {

WaitInstruction WaitFor(const ReviewClient::Answer& answer) {
  return WaitUntil([answer] { return answer->has_value(); });
}

}  // namespace

MobileStoreReview::MobileStoreReview(Scheduler& scheduler, Preferences& preferences, const ServiceHost& host,
                                     ReviewClient& client)
    : _preferences(preferences), _host(host), _client(client), _routines(scheduler) {}

bool MobileStoreReview::RecordWin() {
  const int stored = _preferences.GetInt(CadenceKey, 1);
  const bool isDue = stored < 2;
  const int winsToGo = isDue ? 0 : stored - 1;
  StoreWinsToGo(winsToGo);
  Log::Info("[StoreReview] Win recorded. due={}, winsUntilNextRequest={}.", isDue, winsToGo);
  return isDue;
}

void MobileStoreReview::RequestNow() {
  if (!_request.IsRunning()) _request = _routines.Start(RequestGuarded());
}

Routine MobileStoreReview::RequestGuarded() {
  try {
    co_await RequestAndroidReview();
  } catch (const std::exception& error) {
    Log::Warning("[StoreReview] Review request failed: {}", error.what());
  }
}

Routine MobileStoreReview::RequestAndroidReview() {
  const auto scene = _host.ActiveScene();
  Log::Info("[StoreReview] Requesting Google Play review from victory Proceed. focused={}.", _host.HasFocus());

  const ReviewClient::Answer request = _client.RequestReviewFlow();
  co_await WaitFor(request);
  if (**request != ReviewError::NoError) {
    Log::Write(**request == ReviewError::Unavailable ? LogLevel::Information : LogLevel::Warning,
               fmt::format("[StoreReview] Review request failed: {}. The request stays due.", **request));
    co_return;
  }
  if (!_host.HasFocus() || _host.IsTransitioning() || _host.ActiveScene() != scene) {
    Log::Info("[StoreReview] Review launch skipped: the focus or the scene changed. The request stays due.");
    co_return;
  }

  const ReviewClient::Answer launch = _client.LaunchReviewFlow();
  co_await WaitFor(launch);
  if (**launch != ReviewError::NoError) {
    Log::Warning("[StoreReview] Review launch failed: {}. The request stays due.", **launch);
    co_return;
  }
  Log::Info("[StoreReview] Google Play review flow completed. Dialog visibility and review submission are unknown.");
  CompleteReviewRequest();
}

void MobileStoreReview::CompleteReviewRequest() {
  StoreWinsToGo(WinsBetweenRequests);
  Log::Info("[StoreReview] Review request attempted. winsUntilNextRequest={}.", WinsBetweenRequests);
}

void MobileStoreReview::StoreWinsToGo(int wins) {
  _preferences.SetInt(CadenceKey, wins);
  _preferences.Save();
}

}  // namespace Trovane
