#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "rules/core/Trigger.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/Kind.h"

namespace Trovane {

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
  bool Covers(Trigger trigger, const Kind* innermost) const { return (KindsAt(trigger) & BitOf(innermost)) != 0; }
  void Include(const Interest& other);

  std::uint64_t KindsAt(Trigger trigger) const { return _kindBits[static_cast<std::size_t>(trigger)]; }
  static constexpr std::uint64_t AnyKind = ~std::uint64_t{0};

  /// Every kind when no task runs.
  static std::uint64_t BitOf(const Kind* innermost) { return innermost != nullptr ? innermost->Bit : AnyKind; }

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

  /// A list that stays as it is, and for each moment and kind of innermost task that has been asked about, the effects
  /// that it covers, in the list's order. A pass at a moment walks only those.
  class Frozen {
   public:
    explicit Frozen(List list) : _all(std::move(list)) {}

    const List& All() const { return _all; }
    /// Stays valid as long as this list.
    const std::vector<Armed*>& Concerned(Trigger trigger, const Kind* innermost) const;

   private:
    List _all;
    mutable std::map<std::pair<Trigger, std::uint64_t>, std::vector<Armed*>> _concerned;
  };

  ArmedEffects() = default;
  ArmedEffects(const ArmedEffects& other);
  ArmedEffects(ArmedEffects&&) noexcept = default;
  ArmedEffects& operator=(ArmedEffects other) noexcept;
  ~ArmedEffects() = default;

  void Add(TriggerEffect effect);
  void Remove(const Armed& armed);

  /// The list as it is now. Adding and removing leave a snapshot alone, so a pass can walk it while effects run.
  std::shared_ptr<const Frozen> Snapshot() const { return _list; }
  std::size_t size() const { return _list->All().size(); }
  bool AnyMayReact(Trigger trigger, const Kind* innermost) const { return _interest.Covers(trigger, innermost); }

  void Serialize(Archive& archive);

 private:
  void Replace(List list);

  std::shared_ptr<const Frozen> _list = std::make_shared<const Frozen>(List());
  Interest _interest;
};

}  // namespace Trovane
