/*
 * Builds the services over one shared set of settings and platform clients, then starts them and
 * drives them frame by frame.
 */
#include "services/Services.h"

#include <utility>

#include "rules/core/DataManager.h"

namespace Trovane {

// Members are built in the order of their declaration. Settings and clients must stay ahead of the
// services below, which are handed references into them.
Services::Services(Scheduler& scheduler, Preferences& preferences, ServiceHost& host, ServiceClients clients)
    : _scheduler(scheduler),
      _host(host),
      _console(DebugConsole::Create(scheduler, host)),
      _settings(ServiceSettings::Load(DataManager::GetEnvironment().DataFolder)),
      _clients(std::move(clients)),
      _achievements(*_clients.GameService),
      _analytics(preferences, *_clients.Attribution),
      _review(scheduler, preferences, host, *_clients.Review),
      _reports(scheduler, _settings, host) {}

void Services::Start() {
  _achievements.InitializeAchievements();
  _analytics.InitializeSdk(_settings.AttributionKey, _settings.AttributionSecret, _host.HasFocus());
}

void Services::Tick() {
  _analytics.Tick(_scheduler.RealTime(), _host.HasFocus());
  _reports.Tick();
  if (_console) _console->Tick();
}

}  // namespace Trovane
