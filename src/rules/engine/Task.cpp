/*
 * Keeps a task's arguments as a short list of key and value pairs, and hands the task's requests
 * on to the engine that runs it. Initialize has to come before the helpers that go through
 * Engine(), since it sets the pointer that they dereference. Lookups scan the list from the front
 * and compare keys.
 */
#include "rules/engine/Task.h"

#include <iterator>
#include <stdexcept>

#include "base/Log.h"
#include "rules/core/EncounterModel.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

ATask::ATask(const Kind& kind, std::span<Argument> args)
    : RuleNode(kind), _args(std::make_move_iterator(args.begin()), std::make_move_iterator(args.end())) {}

ATask::ATask(const ATask& other) = default;

ATask::~ATask() = default;

void ATask::Initialize(TaskEngine& engine, bool isSkipView) {
  _taskEngine = &engine;
  _isSkipView = isSkipView;
  // No value writes to a task's arguments while it is worked out, so the walk goes over them as they stand.
  for (auto& [key, arg] : _args) {
    // Each result is stored before the next argument is looked at. A later value that reads this
    // task therefore finds the earlier ones resolved, while an earlier value that reads a later
    // argument meets it still unresolved.
    if (arg.Peek<ValuePtr>() != nullptr) arg = arg.Evaluate(engine);
  }
}

// The reference points into the list or at one shared null, so a SetArg that adds a key may leave
// it dangling.
const Arg& ATask::GetArg(ArgKey key) const {
  static const Arg Missing;
  const auto found = std::ranges::find(_args, key, &Argument::first);
  return found != _args.end() ? found->second : Missing;
}

void ATask::SetArg(ArgKey key, Arg value) {
  const auto found = std::ranges::find(_args, key, &Argument::first);
  if (found != _args.end()) {
    found->second = std::move(value);
  } else {
    _args.emplace_back(key, std::move(value));
  }
}

BigValue ATask::GetAmount(ArgKey key, const char* complaint) const {
  const auto amount = GetArg(key).AsAnyNumber();
  if (!amount) throw std::runtime_error(complaint);
  return *amount;
}

void ATask::ThrowBadArgument(ArgKey key) const {
  const Arg& arg = GetArg(key);
  if (arg.IsNull()) Log::Info("{} has a null value", key);
  throw std::runtime_error(
      fmt::format("{} cannot use {} as its {}", GetKind().Name, arg.IsNull() ? "nothing" : arg.GetKind().Name, key));
}

void ATask::SerializeArgs(Archive& archive) { archive(_args); }

EncounterModel& ATask::Model() const { return Engine().Model(); }

GridModel& ATask::Grid() const { return Model().GridModel; }

Random& ATask::Rng() const { return Model().Random; }

EncounterController& ATask::Controller() const { return Engine().Host().Controller(); }

// When views are skipped, this and IsPreviewModeView are both false.
bool ATask::IsNormalModeView() const { return !Engine().IsPreviewMode() && !_isSkipView; }

bool ATask::IsPreviewModeView() const { return Engine().IsPreviewMode() && !_isSkipView; }

Routine ATask::Run(TaskList tasks) const { return Engine().ProcessTaskList(std::move(tasks)); }

Routine ATask::RunFresh(std::unique_ptr<ATask> task) const { return Engine().ProcessFreshTask(std::move(task)); }

void ATask::Queue(TaskPtr task) const { Engine().QueueTask(std::move(task)); }

Routine ATask::RunTriggerEffects(Trigger trigger) const { return Engine().RunTriggerEffects(trigger); }

Routine ATask::Wait(float duration) const { return Engine().Wait(duration); }

}  // namespace Trovane
