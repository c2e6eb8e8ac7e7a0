#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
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

void Serialize(Archive& archive, std::shared_ptr<const TriggerEffect>& effect);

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
  /// An effect as it was armed. It never changes, so copies of a run share it; whether it has fired is kept by each.
  struct Armed {
    std::shared_ptr<const TriggerEffect> Effect;
    Trovane::Interest Interest;
  };
  using List = std::vector<std::shared_ptr<const Armed>>;

  /// What a pass at one moment, under one kind of innermost task, has to test of one effect: of its start pairs and of
  /// its end pairs, those that can hold there, in order, each as the tests left to make once the kind is known. A pair
  /// with no tests left holds, so none after it is listed: none after it would be tested.
  struct Watch {
    /// All of them must hold, and they are tested in this order.
    using Tests = std::span<const ACondition* const>;

    /// Its place in the list that the plan was made for.
    std::size_t Place = 0;
    std::span<const Tests> Start;
    std::span<const Tests> End;

    bool StartHolds(TaskEngine& engine) const { return AnyHolds(Start, engine); }
    bool EndHolds(TaskEngine& engine) const { return AnyHolds(End, engine); }

   private:
    static bool AnyHolds(std::span<const Tests> pairs, TaskEngine& engine);
  };

  /// A list that stays as it is, and for each moment and kind of innermost task that has been asked about, what a pass
  /// there has to test, in the list's order. A pass walks only that. Copies of a run share it, and its plans with it.
  class Frozen {
   public:
    explicit Frozen(List list) : _all(std::move(list)) {}

    const List& All() const { return _all; }
    /// Stays valid as long as this list. `innermost` is null when no task runs.
    std::span<const Watch> Concerned(Trigger trigger, const Kind* innermost) const;

   private:
    struct Plan {
      std::vector<Watch> Watches;
      std::vector<Watch::Tests> Pairs;
      std::vector<const ACondition*> Tests;
    };
    using Key = std::pair<Trigger, const Kind*>;
    struct KeyHash {
      std::size_t operator()(const Key& key) const {
        return std::hash<const Kind*>()(key.second) ^ static_cast<std::size_t>(key.first);
      }
    };

    Plan MakePlan(Trigger trigger, const Kind* innermost) const;

    List _all;
    // A plan never changes once made, and its lists stay where they are as the map grows, so a pass keeps what it
    // walks while a nested pass adds a plan.
    mutable std::unordered_map<Key, Plan, KeyHash> _plans;
  };

  ArmedEffects() = default;
  ArmedEffects(const ArmedEffects& other);
  ArmedEffects(ArmedEffects&&) noexcept = default;
  ArmedEffects& operator=(ArmedEffects other) noexcept;
  ~ArmedEffects() = default;

  void Add(TriggerEffect effect);
  void Add(std::shared_ptr<const TriggerEffect> effect);
  void Remove(const Armed& armed);

  /// A self-removing effect that has fired is passed over until it retires, also by a pass that walks an older list.
  bool HasFired(const Armed& armed) const {
    return std::ranges::any_of(_fired, [&](const auto& fired) { return fired.get() == &armed; });
  }
  void MarkFired(std::shared_ptr<const Armed> armed);

  /// The list as it is now. Adding and removing leave a snapshot alone, so a pass can walk it while effects run.
  std::shared_ptr<const Frozen> Snapshot() const { return _list; }
  /// The same, for as long as no effect is added or removed.
  const Frozen& Current() const { return *_list; }
  std::size_t size() const { return _list->All().size(); }
  bool AnyMayReact(Trigger trigger, const Kind* innermost) const { return _interest.Covers(trigger, innermost); }

  void Serialize(Archive& archive);

 private:
  void Replace(List list);

  std::shared_ptr<const Frozen> _list = std::make_shared<const Frozen>(List());
  Interest _interest;
  // Nearly always empty: an effect that fires once retires at the end of the pass that fired it. A mark holds its
  // effect, so that no effect armed later can come to lie where a marked one lay.
  std::vector<std::shared_ptr<const Armed>> _fired;
};

}  // namespace Trovane
