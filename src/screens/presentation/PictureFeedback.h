#pragma once

#include "stage/Node.h"

namespace Trovane {

/// How the pictures of the run set-up answer to hover and press: a small shake and a change of brightness, with
/// the hover sound. A press dims the picture for a moment, and hovering meanwhile leaves it be.
class PictureFeedback {
 public:
  explicit PictureFeedback(Node& picture) : _picture(picture) {}

  void OnHoverEnter();
  void OnHoverExit();
  void OnPress();
  /// The shake alone.
  void Shake();
  bool IsPressing() const { return _isPressing; }

 private:
  Node& _picture;
  bool _isPressing = false;
};

}  // namespace Trovane
