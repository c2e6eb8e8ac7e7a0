#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/core/Trigger.h"
#include "rules/engine/Fwd.h"

namespace Trovane {

class Kind;

/// A moment, and what must hold at it.
struct TriggerCondition {
  Trigger At = Trigger::PostTask;
  ConditionPtr If;

  void Serialize(Archive& archive);
};

/// A reactive rule: tasks that run whenever one of its start pairs holds, until one of its end pairs does.
struct TriggerEffect {
  std::vector<TriggerCondition> StartTriggerConditions;
  std::vector<TriggerCondition> EndTriggerConditions;
  Trovane::TaskList TaskList;
  /// It fires once and retires.
  bool IsSelfRemoving = false;
  /// Its tasks join the engine's queue instead of running at once.
  bool IsQueued = false;
  /// Higher is tested first.
  int Priority = 0;
  bool IsSkipPreview = false;

  bool StartIsSatisfied(Trigger trigger, TaskEngine& engine) const;
  bool EndIsSatisfied(Trigger trigger, TaskEngine& engine) const;
  void Serialize(Archive& archive);
};

/// For each moment, the kinds of innermost task under which an effect could fire or retire. It errs towards yes.
class Interest {
 public:
  Interest() = default;
  explicit Interest(const TriggerEffect& effect);

  /// `innermost` is null when no task runs.
  bool Covers(Trigger trigger, const Kind* innermost) const;
  void Include(const Interest& other);

 private:
  std::array<std::uint64_t, MemberCount<Trigger>> _kindBits{};
};

/// The effects that are armed in a run, highest priority first and otherwise oldest first.
class ArmedEffects {
 public:
  struct Armed {
    std::shared_ptr<const TriggerEffect> Effect;
    Trovane::Interest Interest;
    bool SelfRemovingTriggered = false;
  };
  using List = std::vector<std::shared_ptr<Armed>>;

  ArmedEffects() = default;
  ArmedEffects(const ArmedEffects& other);
  ArmedEffects(ArmedEffects&&) noexcept = default;
  ArmedEffects& operator=(ArmedEffects other) noexcept;
  ~ArmedEffects() = default;

  void Add(TriggerEffect effect);
  void Remove(const Armed& armed);

  /// The list as it is now. Adding and removing leave a snapshot alone, so a pass can walk it while effects run.
  std::shared_ptr<const List> Snapshot() const { return _list; }
  std::size_t size() const { return _list->size(); }
  bool AnyMayReact(Trigger trigger, const Kind* innermost) const { return _interest.Covers(trigger, innermost); }

  void Serialize(Archive& archive);

 private:
  void Replace(List list);

  std::shared_ptr<const List> _list = std::make_shared<const List>();
  Interest _interest;
};

}  // namespace Trovane
