#pragma once

#include "rules/core/saves/SaveManager.h"
#include "stage/Node.h"
#include "stage/Tween.h"

namespace Trovane {

class Label;

/// Lies over every scene, and says for a few seconds that a save has failed, and why. It stops nothing: the next save
/// point tries again.
class SaveNotice : public Node {
 public:
  SaveNotice();

  /// The keys, without their "_Misc", of the line that says what was lost and of the reason put into it at "[#]".
  static std::string_view TextKey(SaveLoss loss);
  static std::string_view TextKey(SaveFailure failure);
  /// The line shown for `problem`.
  static std::string Text(const SaveProblem& problem);

 private:
  void Show(const SaveProblem& problem);

  Node& _plate;
  Label& _line;
  Tween _hiding;
};

}  // namespace Trovane
