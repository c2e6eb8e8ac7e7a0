#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Trovane {

/// Records each milestone once, and keeps it in a stored queue until the SDK has taken it.
class AttributionEventTracker {
 public:
  struct Callbacks {
    std::function<void(const std::string& json)> Save;
    std::function<bool()> IsReady;
    /// False for a record that can never be sent, which is dropped. When it throws, the record stays.
    std::function<bool(const std::string& contentId)> Send;
    std::function<void(std::string_view)> Log;
  };

  /// From the stored text, empty for a new installation. Throws when that is not a whole state.
  AttributionEventTracker(std::string_view json, Callbacks callbacks);

  void Milestone(const std::string& contentId);
  /// The first launch, and after it the second.
  void Launch();
  void Flush();

 private:
  void Load(std::string_view json);
  void Persist() const;
  bool IsRecorded(std::string_view contentId) const;

  Callbacks _callbacks;
  std::vector<std::string> _milestones;
  std::deque<std::string> _queue;
  bool _flushing = false;
  bool _waitingForSdk = false;
};

}  // namespace Trovane
