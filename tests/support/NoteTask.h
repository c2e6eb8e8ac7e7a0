#pragma once

#include <string>
#include <vector>

#include "rules/engine/Task.h"

namespace Trovane {

/// Writes its text down when it runs, with its amount if it has one, and then runs the tasks nested in it.
class NoteTask final : public Task<NoteTask> {
 public:
  using Task::Task;
  explicit NoteTask(std::string text, Arg amount = {}, TaskList nested = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::TaskList, std::move(nested)}}), _text(std::move(text)) {}

  Routine Execute() override {
    const auto amount = TryGetArg<int>(ArgKey::Amount);
    Notes.push_back(amount ? fmt::format("{} {}", _text, *amount) : _text);
    return Run(GetArg<TaskList>(ArgKey::TaskList));
  }
  auto Fields() { return std::tie(_text); }

  static inline std::vector<std::string> Notes;

 private:
  std::string _text;
};

inline TaskPtr Note(std::string text, Arg amount = {}, TaskList nested = {}) {
  return Make<NoteTask>(std::move(text), std::move(amount), std::move(nested));
}

}  // namespace Trovane
