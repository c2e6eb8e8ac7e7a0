/*
 * Turns game moments into milestone ids, has the tracker record each once, and passes the queued
 * ones to the attribution SDK. Recording and flushing both run inside Safely, which fetches the
 * tracker and turns exceptions into warnings. The tracker calls back into Send, which looks the id
 * up in a table and gives the client the matching event. The SDK may be initialized after the
 * first milestones, because the queue waits in the preferences and Tick keeps retrying it.
 */
#include "services/attribution/MobileAnalytics.h"

#include <algorithm>
#include <array>
#include <exception>
#include <typeinfo>
#include <utility>

#include "base/Log.h"
#include "base/Preferences.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "services/DeviceMetadata.h"

namespace Trovane {
namespace {

constexpr std::string_view Tag = "[Analytics][Attribution]";
constexpr double RetrySeconds = 1;

struct Content {
  std::string_view Id;
  AttributionEvent Event;
  std::string_view Description;
};

using enum AttributionEvent;
// The ids must match what Record and Launch store, letter for letter. Send drops an id that has no
// row here, and as its milestone stays recorded, it would not be queued again.
constexpr std::array<Content, 9> Mapping{{
    {"tutorial_welcome", TutorialComplete, "Taps on 'Welcome to Grelvash' tutorial tip for the first time"},
    {"tutorial_launch_1", TutorialComplete, "Taps on 'Launch' for the first time"},
    {"tutorial_launch_2", TutorialComplete, "Taps on 'Launch' for the second time"},
    {"tutorial_shop", TutorialComplete,
     "Players buys 'unit' or 'artifact' in the shop by themselves for the first time"},
    {"tutorial_fail", TutorialComplete, "Player loses run with the tutorial perk"},
    {"tutorial_complete", TutorialComplete, "Player wins run with the tutorial perk"},
    {"tutorial_act1_1_complete", LevelAchieved, "Player wins act 1-1 for the first time"},
    {"tutorial_act1_2_complete", LevelAchieved, "Player wins act 1-2 for the first time"},
    {"tutorial_act1_3_complete", LevelAchieved, "Player wins act 1-3 for the first time"},
}};

void Warn(std::string_view message) { Log::Warning("{} {}", Tag, message); }

}  // namespace

// The tracker is not built here: a damaged stored state makes its constructor throw, and inside
// Safely that becomes a warning.
MobileAnalytics::MobileAnalytics(Preferences& preferences, AttributionClient& client)
    : _preferences(preferences), _client(client) {
  const Environment& environment = DataManager::GetEnvironment();
  LogDiagnostic(fmt::format("Startup: platform={}, editor={}, developmentBuild={}, appVersion={}.", PlatformName(),
                            environment.IsDevelopmentEditor, DataManager::Options().IsDevMode, environment.Version));
  LogDiagnostic("Persistent queue runner started; waiting events retry every second and on focus.");
}

void MobileAnalytics::InitializeSdk(std::string_view key, std::string_view secret, bool hasFocus) {
  LogDiagnostic(fmt::format("Boot initialization entered: platform={}, editor={}, focused={}.", PlatformName(),
                            DataManager::GetEnvironment().IsDevelopmentEditor, hasFocus));
  // Our SDK is a member that is always there, with no placeholder key, logging switch, log level or start-up flag to
  // report; blank credentials are read as empty.
  LogDiagnostic(fmt::format(
      "SDK configuration: instanceFound={}, apiKeyConfigured={}, apiSecretConfigured={}, alreadyInitialized={}.", true,
      !key.empty(), !secret.empty(), _client.IsInitialized()));
  if (key.empty() || secret.empty()) {
    // With neither set, as the game ships, nothing is amiss.
    Log::Write(key.empty() && secret.empty() ? LogLevel::Information : LogLevel::Warning,
               fmt::format("{} SDK initialization skipped: missing instance or credentials. Events remain queued. See "
                           "the configuration flags above.",
                           Tag));
    return;
  }
  try {
    _client.Initialize(key, secret);
  } catch (const std::exception& error) {
    // Only the type: the message may quote the credentials.
    Warn(fmt::format("SDK initialization failed: exceptionType={}.", typeid(error).name()));
  }
  // Reached after an exception as well, so a failed start can log two warnings. The client's own
  // answer decides, not the absence of an exception.
  if (!_client.IsInitialized()) return Warn("SDK initialization returned false. Events remain queued.");
  LogDiagnostic("SDK initialization returned true. This does not acknowledge any delivery to the server.");
  Flush();
}

void MobileAnalytics::Tick(double realTime, bool hasFocus) {
  // The exchange stands first so that the focus is stored at every tick. A tick with focus after
  // one without it counts as regained; as _hadFocus starts true, the first tick does not.
  const bool hasRegainedFocus = !std::exchange(_hadFocus, hasFocus) && hasFocus;
  const bool isRetryDue = realTime >= _nextFlush;
  // Counted from now, not from the missed deadline: after a ten-second stall there is one flush,
  // not ten. A flush caused by focus alone leaves the deadline as it is.
  if (isRetryDue) _nextFlush = realTime + RetrySeconds;
  if (isRetryDue || hasRegainedFocus) Flush();
}

void MobileAnalytics::LaunchTapped() {
  Safely(&AttributionEventTracker::Launch, "Launch tap (first/second milestone)");
}

void MobileAnalytics::TributeWon(const EncounterModel& model) {
  const int act = model.GetIntValue(EncounterValue::ActNumber);
  const int round = model.GetIntValue(EncounterValue::RoundNumber);
  if (act != 1) {
    LogDiagnostic(fmt::format("Act milestone skipped: act={}; only act 1 rounds 1-3 are mapped.", act));
  } else if (round >= 1 && round <= 3) {
    // Round 2 gives tutorial_act1_2_complete, a row of the table. Later wins of the same round are
    // suppressed by the tracker.
    Record(fmt::format("tutorial_act1_{}_complete", round));
  }
}

void MobileAnalytics::RunFinished(const EncounterModel& model, bool won) {
  const DifficultyName difficulty = model.Choice.CurrentDifficulty;
  // The two outcomes are separate milestones, so a player who loses and later wins reports both.
  if (difficulty == DifficultyName::Tutorial) return Record(won ? "tutorial_complete" : "tutorial_fail");
  LogDiagnostic(fmt::format("Tutorial run outcome skipped: difficulty={}, won={}; Tutorial difficulty is required.",
                            difficulty, won));
}

void MobileAnalytics::Flush() { Safely(&AttributionEventTracker::Flush); }

void MobileAnalytics::LogDiagnostic(std::string_view message) { Log::Info("{} {}", Tag, message); }

void MobileAnalytics::Record(const std::string& contentId) {
  Safely([&](AttributionEventTracker& tracker) { tracker.Milestone(contentId); }, contentId);
}

void MobileAnalytics::Safely(const std::function<void(AttributionEventTracker&)>& action, std::string_view operation) {
  // An empty operation marks the plain flush, which Tick runs about once a second and which would
  // otherwise fill the log with trigger lines.
  if (!operation.empty()) {
    LogDiagnostic(fmt::format("Trigger: {}, sdkInitialized={}.", operation, _client.IsInitialized()));
  }
  try {
    action(Tracker());
  } catch (const std::exception& error) {
    Warn(fmt::format("Reporting failed: operation={}, exceptionType={}, sdkInitialized={}. Queued events will retry.",
                     operation.empty() ? "queue flush" : operation, typeid(error).name(), _client.IsInitialized()));
  }
}

AttributionEventTracker& MobileAnalytics::Tracker() {
  if (_tracker) return *_tracker;
  const auto save = [this](const std::string& json) {
    _preferences.SetString(StateKey, json);
    _preferences.Save();
  };
  // If the constructor throws, emplace leaves the optional empty, so the next call reads the
  // stored text again. The callbacks capture this, so the object must stay at its address from
  // here on.
  return _tracker.emplace(_preferences.GetString(StateKey),
                          AttributionEventTracker::Callbacks{
                              .Save = save,
                              .IsReady = [this] { return _client.IsInitialized(); },
                              .Send = [this](const std::string& contentId) { return Send(contentId); },
                              .Log = LogDiagnostic,
                          });
}

bool MobileAnalytics::Send(const std::string& contentId) {
  const auto content = std::ranges::find(Mapping, contentId, &Content::Id);
  if (content == Mapping.end()) {
    // Only a damaged or tampered store holds such an id, so its bytes are not to be trusted on a line of the log.
    Warn(fmt::format("Dropped unknown contentId={} from the queue.", Log::Escaped(contentId)));
    // False, not an exception: the tracker then drops the record, while a throw would keep it at
    // the front, ahead of all that follow.
    return false;
  }
  LogDiagnostic(fmt::format("Handing to the SDK: event={}, contentId={}, content=\"{}\", sdkInitialized={}.",
                            content->Event, contentId, content->Description, _client.IsInitialized()));
  // A throw passes through the tracker's flush to Safely and leaves this record, and those behind
  // it, queued.
  _client.SendEvent(content->Event, contentId, content->Description);
  return true;
}

}  // namespace Trovane
