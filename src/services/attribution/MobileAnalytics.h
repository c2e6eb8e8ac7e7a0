#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/attribution/AttributionClient.h"
#include "services/attribution/AttributionEventTracker.h"

namespace Trovane {

class EncounterModel;
class Preferences;

/// Reports a new player's first steps, each once per installation. No failure in here ever reaches the game.
class MobileAnalytics {
 public:
  static constexpr std::string_view StateKey = "Grelvash.Attribution.Events.v1";

  MobileAnalytics(Preferences& preferences, AttributionClient& client);

  /// Without both credentials the SDK is never called, and the milestones stay queued.
  void InitializeSdk(std::string_view key, std::string_view secret, bool hasFocus);
  /// Retries the queue every second and when the focus returns.
  void Tick(double realTime, bool hasFocus);

  void WelcomeTapped() { Record("tutorial_welcome"); }
  void LaunchTapped();
  void TutorialShopPurchase() { Record("tutorial_shop"); }
  void TributeWon(const EncounterModel& model);
  void RunFinished(const EncounterModel& model, bool won);
  void Flush();

  static void LogDiagnostic(std::string_view message);

 private:
  void Record(const std::string& contentId);
  void Safely(const std::function<void(AttributionEventTracker&)>& action, std::string_view operation = {});
  AttributionEventTracker& Tracker();
  bool Send(const std::string& contentId);

  Preferences& _preferences;
  AttributionClient& _client;
  std::optional<AttributionEventTracker> _tracker;
  double _nextFlush = 0;
  bool _hadFocus = true;
};

}  // namespace Trovane
