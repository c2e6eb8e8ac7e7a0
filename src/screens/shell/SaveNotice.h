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

  /// The key of the line shown for `failure`, without its "_Misc".
  static std::string_view TextKey(SaveFailure failure);

 private:
  void Show(SaveFailure failure);

  Node& _plate;
  Label& _line;
  Tween _hiding;
};

}  // namespace Trovane
