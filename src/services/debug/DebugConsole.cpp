/*
 * Collects log messages and builds from them, on request, the filtered text and the body of a mail
 * link. Messages arrive through a listener set up in the constructor, so those logged earlier are
 * absent. Opening the window and drafting a mail share one timing helper, which runs on the
 * scheduler's real time, as does the frame count.
 */
#include "services/debug/DebugConsole.h"

#include <algorithm>
#include <iterator>

#include "rules/core/DataManager.h"
#include "services/DeviceMetadata.h"
#include "services/reports/HttpPost.h"

namespace Trovane {
namespace {

constexpr double ToggleDelay = 1;
constexpr double MailDelay = 2;

}  // namespace

std::unique_ptr<DebugConsole> DebugConsole::Create(Scheduler& scheduler, const ServiceHost& host) {
  if (DataManager::GetEnvironment().IsDevelopmentEditor) return std::make_unique<DebugConsole>(scheduler, host);
  Log::Info("Destroying DebugConsole");
  return nullptr;
}

DebugConsole::DebugConsole(Scheduler& scheduler, const ServiceHost& host) : _scheduler(scheduler), _host(host) {
  _listening = Log::Listen([this](LogLevel level, std::string_view message) {
    // The oldest entry goes before the new one is added, so the log never exceeds MaxEntries.
    if (_entries.size() == MaxEntries) _entries.pop_front();
    _entries.push_back({level, std::string(message)});
  });
}

void DebugConsole::Toggle() {
  if (TakeTurn(_nextToggle, ToggleDelay)) _activated = !_activated;
}

std::vector<DebugConsole::Entry> DebugConsole::ShownEntries() const {
  std::vector<Entry> shown;
  std::ranges::copy_if(_entries, std::back_inserter(shown),
                       [this](const Entry& entry) { return !Filter || entry.Level == *Filter; });
  return shown;
}

std::string DebugConsole::ShownText() const {
  std::string text;
  for (const Entry& entry : ShownEntries()) text += entry.Message + '\n';
  return text;
}

void DebugConsole::TogglePause() {
  const float scale = _scheduler.TimeScale();
  // A scale of 0 counts as paused and is not stored. Pausing at 1.5 keeps 1.5 and sets 0; the next
  // call sets 1.5 again.
  if (scale > 0) _timeScaleBeforePause = scale;
  _scheduler.SetTimeScale(scale > 0 ? 0 : _timeScaleBeforePause);
}

std::string DebugConsole::DeviceText() const {
  std::string text;
  for (const auto& [name, value] : CollectDeviceMetadata(_host)) text += fmt::format("{}: {}\n", name, value);
  return text;
}

std::optional<std::string> DebugConsole::ComposeMail(std::string_view address) {
  if (!TakeTurn(_nextMail, MailDelay)) return std::nullopt;
  // Each part is encoded by itself, so that an ampersand or a line break in the log does not cut
  // the body short.
  return fmt::format("mailto:{}?subject={}&body={}", PercentEncode(address), PercentEncode("AppDebug - Grelvash"),
                     PercentEncode(DeviceText() + '\n' + ShownText()));
}

void DebugConsole::Tick() {
  const double now = _scheduler.RealTime();
  // Pushed before the trimming, so the loop finds at least this frame and stops there. At 5.0,
  // with earlier frames at 4.0 and 4.5, the first goes and the count is 2.
  _lastSecondsFrames.push_back(now);
  while (_lastSecondsFrames.front() <= now - 1) _lastSecondsFrames.pop_front();
}

std::string DebugConsole::FrameRateText(int targetFrameRate) const {
  return fmt::format("FPS: {} / {}", _lastSecondsFrames.size(), targetFrameRate);
}

bool DebugConsole::TakeTurn(double& readyAt, double seconds) const {
  // A refused attempt leaves readyAt alone, so repeated tries do not prolong the wait: after a
  // toggle at 10.0, one at 10.5 is refused and one at 11.0 accepted.
  if (_scheduler.RealTime() < readyAt) return false;
  readyAt = _scheduler.RealTime() + seconds;
  return true;
}

}  // namespace Trovane
