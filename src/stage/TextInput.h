#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "stage/Label.h"
#include "stage/Panel.h"

union SDL_Event;

namespace Trovane {

/// A field to type in. It takes the keyboard when it is pressed, and loses it to a press elsewhere or to Escape.
class TextInput : public Panel {
 public:
  explicit TextInput(std::string placeholder = {}, const TextStyle& style = {}, bool isMultiline = false);

  /// Raised for the player's edits, not for `SetText`.
  Signal<const std::string&> Changed;
  /// Raised by Enter in a field of one line.
  Signal<const std::string&> Submitted;

  std::size_t MaxLength = 2000;
  Color FocusColor = 0x55d6f5_rgb;

  const std::string& Text() const { return _label.Text(); }
  void SetText(std::string_view text);

  void Focus();
  void Unfocus();
  bool IsFocused() const;

 protected:
  void Arrange() override;
  void OnDisable() override { Unfocus(); }
  void Draw(Painter& painter) override;
  bool OnPointer(const PointerEvent& event) override;

 private:
  void OnEvent(const SDL_Event& event);
  void OnKey(int key, bool isControlHeld);
  void Insert(std::string_view text);
  void Erase(std::size_t index);
  void Show();
  void MoveCaret(std::size_t index);
  /// In the label's coordinates.
  Vec2 CaretPlace(std::size_t index) const;
  std::size_t IndexNearest(Vec2 place) const;

  bool _isMultiline;
  Node& _viewport;
  Label& _placeholder;
  Label& _label;
  Panel& _caret;
  std::u32string _characters;
  std::size_t _caretIndex = 0;
  double _caretMovedAt = 0;
};

}  // namespace Trovane
