#pragma once

namespace Trovane {

/// While one lives, warnings stay off the standard error stream. Listeners still hear them.
class QuietLog {
 public:
  QuietLog() { ++_count; }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
  ~QuietLog() { --_count; }

  static bool IsOn() { return _count > 0; }

 private:
  static inline int _count = 0;
};

}  // namespace Trovane
