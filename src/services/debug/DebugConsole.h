#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "base/Scheduler.h"
#include "services/ServiceHost.h"

namespace Trovane {

/// The developer console without its window: the recent log, its filter and the statistics line.
class DebugConsole {
 public:
  static constexpr std::size_t MaxEntries = 2000;

  struct Entry {
    LogLevel Level;
    std::string Message;
  };

  /// Null unless the game was started with `--dev`: players never get a console.
  static std::unique_ptr<DebugConsole> Create(Scheduler& scheduler, const ServiceHost& host);
  DebugConsole(Scheduler& scheduler, const ServiceHost& host);

  /// Opens or closes the window, then ignores the gesture for a second, because it is usually still held.
  void Toggle();
  void Close() { _activated = false; }
  bool IsActivated() const { return _activated; }

  /// What passes the filter, oldest first.
  std::vector<Entry> ShownEntries() const;
  /// The same, a line each, for copying.
  std::string ShownText() const;
  void Clear() { _entries.clear(); }
  /// Stops game time, or lets it run again as fast as before.
  void TogglePause();

  /// A line for each fact about the machine.
  std::string DeviceText() const;
  /// A link that drafts a mail with the device and the shown log. Nothing within two seconds of the last one.
  std::optional<std::string> ComposeMail(std::string_view address);

  /// Counts a frame.
  void Tick();
  std::string FrameRateText(int targetFrameRate) const;

  /// Unset, every level is shown.
  std::optional<LogLevel> Filter;
  bool ShowsStatistics = true;

 private:
  /// Whether `readyAt` has come. If so, it moves on to `seconds` from now.
  bool TakeTurn(double& readyAt, double seconds) const;

  Scheduler& _scheduler;
  const ServiceHost& _host;
  std::deque<Entry> _entries;
  std::deque<double> _lastSecondsFrames;
  bool _activated = false;
  double _nextToggle = 0;
  double _nextMail = 0;
  float _timeScaleBeforePause = 1;
  Connection _listening;
};

}  // namespace Trovane
