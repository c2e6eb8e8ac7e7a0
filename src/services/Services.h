#pragma once

#include <memory>

#include "base/Scheduler.h"
#include "services/ServiceHost.h"
#include "services/ServiceSettings.h"
#include "services/achievements/PlatformManager.h"
#include "services/attribution/MobileAnalytics.h"
#include "services/debug/DebugConsole.h"
#include "services/reports/UserReportingScript.h"
#include "services/review/MobileStoreReview.h"

namespace Trovane {

/// The platform's side of each service. The defaults are the desktop's, which all say that they are unavailable.
struct ServiceClients {
  std::unique_ptr<GameServiceClient> GameService = std::make_unique<GameServiceClient>();
  std::unique_ptr<AttributionClient> Attribution = std::make_unique<AttributionClient>();
  std::unique_ptr<ReviewClient> Review = std::make_unique<ReviewClient>();
};

/// Everything that reaches beyond the machine, and the developer console. Build it after `DataManager::Reset`, whose
/// data folder holds its settings. It outlives every scene.
class Services {
 public:
  Services(Scheduler& scheduler, Preferences& preferences, ServiceHost& host, ServiceClients clients = {});

  /// Signs in to the game service and starts attribution. Call it once the boot options are set, and
  /// `Achievements().SyncAchievements()` once the saves are loaded.
  void Start();
  /// Call it every frame.
  void Tick();

  const ServiceSettings& Settings() const { return _settings; }
  PlatformManager& Achievements() { return _achievements; }
  MobileAnalytics& Analytics() { return _analytics; }
  MobileStoreReview& Review() { return _review; }
  UserReportingScript& Reports() { return _reports; }
  /// Null unless the game was started with `--dev`.
  DebugConsole* Console() { return _console.get(); }

 private:
  Scheduler& _scheduler;
  ServiceHost& _host;
  std::unique_ptr<DebugConsole> _console;  // First, to hear what the others log as they start.
  ServiceSettings _settings;
  ServiceClients _clients;
  PlatformManager _achievements;
  MobileAnalytics _analytics;
  MobileStoreReview _review;
  UserReportingScript _reports;
};

}  // namespace Trovane
