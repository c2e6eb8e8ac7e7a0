/*
 * Keeps two lists: the milestones recorded so far, which block repeats, and the queue of those
 * still to be handed over. Recording a milestone adds it to both, saves, then tries a flush; a
 * flush sends from the front and saves after each removal. Storage, readiness, sending and logging
 * all go through the callbacks.
 */
#include "services/attribution/AttributionEventTracker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/ScopeExit.h"

namespace Trovane {

using Json = nlohmann::ordered_json;

AttributionEventTracker::AttributionEventTracker(std::string_view json, Callbacks callbacks)
    : _callbacks(std::move(callbacks)) {
  if (!json.empty()) Load(json);
  _callbacks.Log(fmt::format("State loaded: pending={}, milestones={}.", _queue.size(), _milestones.size()));
}

void AttributionEventTracker::Milestone(const std::string& contentId) {
  if (IsRecorded(contentId)) {
    _callbacks.Log("Suppressed contentId=" + contentId +
                   ": one-time milestone already recorded for this installation (across save profiles).");
    return;
  }
  // Both lists change before the one save, and the save comes before the flush, so a hand-off that
  // throws leaves the milestone stored and queued.
  _milestones.push_back(contentId);
  _queue.push_back(contentId);
  Persist();
  _callbacks.Log(fmt::format("Queued contentId={}, pending={}, sdkInitialized={}.", contentId, _queue.size(),
                             _callbacks.IsReady()));
  Flush();
}

void AttributionEventTracker::Launch() {
  // The third and later launches ask for tutorial_launch_2 again, which Milestone suppresses.
  Milestone(IsRecorded("tutorial_launch_1") ? "tutorial_launch_2" : "tutorial_launch_1");
}

void AttributionEventTracker::Flush() {
  // A callback may record a milestone in mid-flush. A nested run would send the front record
  // twice, since it is removed after Send returns.
  if (_flushing) return;
  if (!_callbacks.IsReady()) {
    if (!_queue.empty() && !std::exchange(_waitingForSdk, true)) {
      _callbacks.Log(fmt::format(
          "{} events wait for the SDK's initialization and stay persisted. No SDK call was made.", _queue.size()));
    }
    return;
  }
  if (std::exchange(_waitingForSdk, false)) {
    _callbacks.Log(fmt::format("The SDK is ready; retrying {} pending events.", _queue.size()));
  }

  _flushing = true;
  const ScopeExit done([this] { _flushing = false; });
  // What is recorded during a hand-off waits for the next flush.
  for (std::size_t left = _queue.size(); left > 0 && _callbacks.IsReady(); --left) {
    const std::string contentId = _queue.front();
    const bool isHandedOver = _callbacks.Send(contentId);
    // Removal follows the hand-off, so a stop in between repeats the record at the next start
    // rather than losing it.
    _queue.pop_front();
    Persist();
    if (!isHandedOver) continue;
    _callbacks.Log(fmt::format(
        "SDK handoff recorded for contentId={}, remaining={}. Server delivery is not acknowledged by this API.",
        contentId, _queue.size()));
  }
}

void AttributionEventTracker::Load(std::string_view json) {
  const Json state = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  const auto hasList = [&](const char* key) { return state.contains(key) && state[key].is_array(); };
  // Text that does not parse gives a discarded value, which contains no keys, so it ends here too,
  // before either list is filled.
  if (!hasList("Milestones") || !hasList("Queue")) {
    throw std::runtime_error("The persisted attribution event state is invalid.");
  }
  state["Milestones"].get_to(_milestones);
  for (const Json& record : state["Queue"]) _queue.push_back(record.value("ContentId", ""));
}

void AttributionEventTracker::Persist() const {
  // Json::array() stores an empty queue as an empty array; Load would refuse a null.
  Json state{{"Milestones", _milestones}, {"Queue", Json::array()}};
  for (const std::string& contentId : _queue) state["Queue"].push_back(Json{{"ContentId", contentId}});
  _callbacks.Save(state.dump());
}

bool AttributionEventTracker::IsRecorded(std::string_view contentId) const {
  return std::ranges::find(_milestones, contentId) != _milestones.end();
}

}  // namespace Trovane
