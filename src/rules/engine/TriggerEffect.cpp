#include "rules/engine/TriggerEffect.h"

#include <algorithm>
#include <span>

#include "base/Archive.h"
#include "rules/core/DataManager.h"
#include "rules/engine/Value.h"

namespace Trovane {
namespace {

bool AnyHolds(std::span<const TriggerCondition> pairs, Trigger trigger, TaskEngine& engine) {
  return std::ranges::any_of(pairs,
                             [&](const auto& pair) { return pair.At == trigger && pair.If->IsSatisfied(engine); });
}

std::shared_ptr<const ArmedEffects::Armed> Arm(std::shared_ptr<const TriggerEffect> effect) {
  const Interest interest(*effect);
  return std::make_shared<const ArmedEffects::Armed>(std::move(effect), interest);
}

}  // namespace

void TriggerCondition::Serialize(Archive& archive) { archive(At, If); }

bool TriggerEffect::StartIsSatisfied(Trigger trigger, TaskEngine& engine) const {
  return AnyHolds(StartTriggerConditions, trigger, engine);
}

bool TriggerEffect::EndIsSatisfied(Trigger trigger, TaskEngine& engine) const {
  return AnyHolds(EndTriggerConditions, trigger, engine);
}

void TriggerEffect::Serialize(Archive& archive) {
  archive(StartTriggerConditions, EndTriggerConditions, TaskList, IsSelfRemoving, IsQueued, Priority, IsSkipPreview);
}

// Written as the effect itself.
void Serialize(Archive& archive, std::shared_ptr<const TriggerEffect>& effect) {
  if (!archive.IsReading()) return const_cast<TriggerEffect&>(*effect).Serialize(archive);  // A writer only reads.
  TriggerEffect read;
  read.Serialize(archive);
  effect = std::make_shared<const TriggerEffect>(std::move(read));
}

Interest::Interest(const TriggerEffect& effect) {
  for (const auto* pairs : {&effect.StartTriggerConditions, &effect.EndTriggerConditions}) {
    for (const auto& [trigger, condition] : *pairs) {
      const Kind* required = condition->RequiredTask();
      _kindBits[static_cast<std::size_t>(trigger)] |= required != nullptr ? required->Bit : AnyKind;
    }
  }
}

void Interest::Include(const Interest& other) {
  std::ranges::transform(_kindBits, other._kindBits, _kindBits.begin(), std::bit_or());
}

bool ArmedEffects::Watch::AnyHolds(std::span<const Tests> pairs, TaskEngine& engine) {
  return std::ranges::any_of(pairs, [&](Tests tests) {
    return std::ranges::all_of(tests, [&](const ACondition* test) { return test->IsSatisfied(engine); });
  });
}

std::span<const ArmedEffects::Watch> ArmedEffects::Frozen::Concerned(Trigger trigger, const Kind* innermost) const {
  const auto [place, isNew] = _plans.try_emplace({trigger, innermost});
  if (isNew) place->second = MakePlan(trigger, innermost);
  return place->second.Watches;
}

// A pair that needs another kind of innermost task fails without a draw, so it is left out; one that needs this kind
// keeps only the tests that knowing the kind leaves. The editor tests every pair whole, since a type test there warns
// of a task that effects cannot watch; whether it is the editor stays the same while the game runs.
ArmedEffects::Frozen::Plan ArmedEffects::Frozen::MakePlan(Trigger trigger, const Kind* innermost) const {
  const bool isWhole = DataManager::GetEnvironment().IsDevelopmentEditor;
  const std::uint64_t bit = Interest::BitOf(innermost);
  struct Listed {
    std::size_t Place;
    std::size_t Start;
    std::size_t End;
    std::size_t Last;
  };
  // Plans are made often, as every change to the list starts afresh, so the lists that they are gathered in are kept
  // from one plan to the next, and each plan's own lists are made at their final size. They hold the tests, each pair's
  // range of tests, and each watch's ranges of pairs.
  thread_local std::vector<const ACondition*> tests;
  thread_local std::vector<std::pair<std::size_t, std::size_t>> pairs;
  thread_local std::vector<Listed> listed;
  tests.clear();
  pairs.clear();
  listed.clear();

  const auto listPairs = [&](const std::vector<TriggerCondition>& candidates) {
    for (const auto& [at, condition] : candidates) {
      if (at != trigger) continue;
      const Kind* required = isWhole ? nullptr : condition->RequiredTask();
      if (required != nullptr && required != innermost) continue;
      const std::size_t first = tests.size();
      if (required != nullptr) {
        condition->ListTestsUnderRequiredTask(tests);
      } else {
        tests.push_back(condition.get());
      }
      pairs.emplace_back(first, tests.size());
      if (tests.size() == first) break;
    }
  };
  for (std::size_t place = 0; place < _all.size(); ++place) {
    const Armed& armed = *_all[place];
    if ((armed.Interest.KindsAt(trigger) & bit) == 0) continue;
    const std::size_t start = pairs.size();
    listPairs(armed.Effect->StartTriggerConditions);
    const std::size_t end = pairs.size();
    listPairs(armed.Effect->EndTriggerConditions);
    if (pairs.size() != start) listed.push_back({place, start, end, pairs.size()});
  }

  Plan plan;
  if (listed.empty()) return plan;
  plan.Tests.assign(tests.begin(), tests.end());
  plan.Pairs.reserve(pairs.size());
  for (const auto [first, last] : pairs) plan.Pairs.emplace_back(plan.Tests.data() + first, last - first);
  const std::span<const Watch::Tests> all = plan.Pairs;
  plan.Watches.reserve(listed.size());
  for (const Listed& watch : listed) {
    plan.Watches.push_back({.Place = watch.Place,
                            .Start = all.subspan(watch.Start, watch.End - watch.Start),
                            .End = all.subspan(watch.End, watch.Last - watch.End)});
  }
  return plan;
}

// A copy shares the list, and the plans made for it. It keeps only the marks of the effects that it lists: it has no
// pass of its own going on.
ArmedEffects::ArmedEffects(const ArmedEffects& other) : _list(other._list), _interest(other._interest) {
  for (const auto& fired : other._fired) {
    if (std::ranges::find(_list->All(), fired) != _list->All().end()) _fired.push_back(fired);
  }
}

ArmedEffects& ArmedEffects::operator=(ArmedEffects other) noexcept {
  _list = std::move(other._list);
  _interest = other._interest;
  _fired = std::move(other._fired);
  return *this;
}

void ArmedEffects::Add(TriggerEffect effect) { Add(std::make_shared<const TriggerEffect>(std::move(effect))); }

void ArmedEffects::Add(std::shared_ptr<const TriggerEffect> effect) {
  List list = _list->All();
  const auto place =
      std::ranges::find_if(list, [&](auto& armed) { return armed->Effect->Priority < effect->Priority; });
  list.insert(place, Arm(std::move(effect)));
  Replace(std::move(list));
}

void ArmedEffects::Remove(const Armed& armed) {
  List list = _list->All();
  std::erase_if(list, [&](const auto& listed) { return listed.get() == &armed; });
  Replace(std::move(list));
}

void ArmedEffects::MarkFired(std::shared_ptr<const Armed> armed) { _fired.push_back(std::move(armed)); }

// A mark that is all that holds its effect any more is dropped: no list has the effect, so no pass can meet it.
void ArmedEffects::Replace(List list) {
  _interest = {};
  for (const auto& armed : list) _interest.Include(armed->Interest);
  _list = std::make_shared<const Frozen>(std::move(list));
  std::erase_if(_fired, [](const auto& fired) { return fired.use_count() == 1; });
}

// Each effect with the mark of whether it has fired, as a list of pairs.
void ArmedEffects::Serialize(Archive& archive) {
  if (!archive.IsReading()) {
    archive.Length(size());
    for (const auto& armed : _list->All()) {
      // An armed effect never changes, so a digest need only walk it once. A writer only reads.
      archive.Shared(armed->Effect, [&] { archive(const_cast<TriggerEffect&>(*armed->Effect)); });
      bool hasFired = HasFired(*armed);
      archive(hasFired);
    }
    return;
  }
  std::vector<std::pair<TriggerEffect, bool>> entries;
  archive(entries);

  List list;
  _fired.clear();
  for (auto& [effect, hasFired] : entries) {
    list.push_back(Arm(std::make_shared<const TriggerEffect>(std::move(effect))));
    if (hasFired) _fired.push_back(list.back());
  }
  Replace(std::move(list));
}

}  // namespace Trovane
