#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Archive.h"
#include "base/Routine.h"
#include "rules/core/ArgKey.h"
#include "rules/core/Trigger.h"
#include "rules/engine/Arg.h"

namespace Trovane {

class ArtifactPresenter;
class BoardPresenter;
class DicePanel;
class EncounterController;
class EncounterModel;
class GridModel;
class HudPresenter;
class Random;
class SoundPresenter;

/// One action of an encounter. Its operands sit in `Args`, where trigger effects can read and change them.
/// The engine runs a copy, resolves the values among the copy's arguments, and then awaits `Execute`.
class ATask : public RuleNode {
 public:
  using Family = ATask;
  using Argument = std::pair<ArgKey, Arg>;
  // Every task and every copy of one has a few, so they live in pooled blocks.
  using Arguments = std::vector<Argument, PoolAllocator<Argument>>;

  ~ATask() override;

  virtual std::unique_ptr<ATask> DeepClone() const = 0;
  /// Whether armed effects are tested before and after this task.
  virtual bool IsTriggerEffectable() const { return true; }
  virtual Routine Execute() = 0;

  /// Binds the task to its engine and replaces each value among its arguments by its result, in order.
  void Initialize(TaskEngine& engine, bool isSkipView);

  /// The argument as stored; a missing one is null.
  const Arg& GetArg(ArgKey key) const;
  void SetArg(ArgKey key, Arg value);

  template <class T>
  std::optional<T> TryGetArg(ArgKey key) const {
    return GetArg(key).As<T>();
  }

  /// Throws if the argument is missing or does not convert; a missing list too, since no task goes on without the
  /// list that it was given.
  template <class T>
  T GetArg(ArgKey key) const {
    std::optional<T> value = TryGetArg<T>(key);
    if (!value) ThrowBadArgument(key);
    return *std::move(value);
  }

  /// An amount of attack, score or multiplier, which may be given as any kind of number.
  BigValue GetAmount(ArgKey key, const char* complaint = "Trying to gain score of bad type") const;

  // The rest is for a running task, and for the routines that help it.

  TaskEngine& Engine() const { return *_taskEngine; }
  /// The engine's model, which in a preview is a copy.
  EncounterModel& Model() const;
  GridModel& Grid() const;
  /// The run's generator.
  Random& Rng() const;
  EncounterController& Controller() const;
  DicePanel& Tray() const;

  bool IsNormalModeView() const;
  bool IsPreviewModeView() const;

  // The live presenters in normal view mode and silent ones otherwise, so a task need not ask which mode it is in.
  BoardPresenter& Board() const;
  ArtifactPresenter& Cards() const;
  HudPresenter& Hud() const;
  SoundPresenter& Sound() const;
  /// The live board in a preview, to paint marks on, and a silent one otherwise.
  BoardPresenter& PreviewBoard() const;
  /// The live board in normal view mode and in a preview alike, for what a preview shows as it is; silent when views
  /// are skipped.
  BoardPresenter& ShownBoard() const;

  /// Runs another task at once, inside this one, with trigger points of its own.
  template <std::derived_from<ATask> T, class... Arguments>
  Routine Run(Arguments&&... arguments) const {
    return RunFresh(Detail::MakeAs<ATask, T>(std::forward<Arguments>(arguments)...));
  }
  Routine Run(TaskList tasks) const;
  /// Puts a task at the end of the engine's queue.
  template <std::derived_from<ATask> T, class... Arguments>
  void Queue(Arguments&&... arguments) const {
    Queue(Make<T>(std::forward<Arguments>(arguments)...));
  }
  void Queue(TaskPtr task) const;
  Routine RunTriggerEffects(Trigger trigger) const;
  /// The engine's paced wait, which follows the game speed and quickens as a chain goes on.
  Routine Wait(float duration) const;

 protected:
  /// Moves the arguments in, so that a list or a value among them is not copied.
  ATask(const Kind& kind, std::span<Argument> args);
  ATask(const ATask& other);
  void SerializeArgs(Archive& archive);

 private:
  Routine RunFresh(std::unique_ptr<ATask> task) const;
  [[noreturn]] void ThrowBadArgument(ArgKey key) const;

  Arguments _args;
  bool _isSkipView = false;
  TaskEngine* _taskEngine = nullptr;  // Last, so that no field of a derived task can hide in padding.
};

/// Gives `Derived` its kind, its clone and its archive entry. A task says `using Task::Task;`, and if it has fields of
/// its own it lists them in a public `auto Fields() { return std::tie(_first, _second); }`.
template <class Derived>
class Task : public ATask {
 public:
  explicit Task(Blank /*unused*/) : Task() {}

  std::unique_ptr<ATask> DeepClone() const final {
    return Detail::MakeAs<ATask, Derived>(static_cast<const Derived&>(*this));
  }

  void Serialize(Archive& archive) final {
    SerializeArgs(archive);
    if constexpr (requires(Derived& task) { task.Fields(); }) {
      std::apply(archive, static_cast<Derived&>(*this).Fields());
    } else {
      static_assert(sizeof(Derived) == sizeof(ATask), "A task with fields of its own lists them in Fields()");
    }
  }

 protected:
  Task() : ATask(KindOf<Derived>(), {}) {}
  // Taken as a braced array and not a `std::initializer_list`, whose items can only be copied.
  template <std::size_t Count>
  explicit Task(Argument (&&args)[Count]) : ATask(KindOf<Derived>(), args) {}
};

}  // namespace Trovane
