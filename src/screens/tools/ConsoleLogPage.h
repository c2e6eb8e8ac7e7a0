#pragma once

#include <optional>
#include <string_view>

#include "base/Log.h"
#include "stage/Node.h"

namespace Trovane {

class DebugConsole;
class ScrollView;

/// The latest lines of the log, in the colours of their levels, with the means to filter, copy and mail them.
class ConsoleLogPage : public Node {
 public:
  explicit ConsoleLogPage(DebugConsole& console);

 protected:
  void Update(float deltaTime) override;

 private:
  void AddFilter(Node& row, std::string_view key, std::optional<LogLevel> level);
  void AddMail();
  void Refresh();

  DebugConsole& _console;
  ScrollView& _scroll;
  Node& _lines;
  bool _isStale = true;
};

}  // namespace Trovane
