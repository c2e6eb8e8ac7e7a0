#pragma once

#include <optional>

#include "base/Enum.h"
#include "stage/Node.h"

namespace Trovane {

class Image;
class InputHandler;

/// `Loop` has no picture: nothing turns the pointer into it.
TROVANE_ENUM(CursorType, Normal = 0, Clicker, Loop)

/// The two cursors, above every scene: the system's, which turns into a hand over what can be clicked, and the arrow
/// that marks the focus of keys and pads. Both are set afresh each frame from what is hovered and focused, so no
/// change of cursor waits in a queue, and nothing holds the cursor still while input is off.
class CursorManager : public Node {
 public:
  CursorManager();

  CursorType Current() const { return _cursor.value_or(CursorType::Normal); }
  static bool IsUserReportOpen();

 protected:
  void LateUpdate() override;

 private:
  void SetCursor(CursorType type);
  void UpdateHoverCursor(const InputHandler* hub);

  Node& _hoverCursor;
  Image& _focusArrow;
  std::optional<CursorType> _cursor;
};

}  // namespace Trovane
