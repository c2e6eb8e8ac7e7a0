/*
 * Edits text as a list of code points, so the caret and erasing work by whole code points, and
 * hands the label a UTF-8 copy. Each field hears all the stage's events and acts only while the
 * stage's `KeyboardFocus` points to it. Keys and typed text end in `Insert`, `Erase` or
 * `MoveCaret`, and the two that edit go on to `Show`, which raises `Changed`. `Arrange` then
 * places the caret and slides the text under the clipping viewport.
 */
#include "stage/TextInput.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>

#include <SDL.h>

#include "stage/Stage.h"
#include "stage/draw/Painter.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

constexpr PanelStyle FieldStyle{.Fill = 0x140f2d_rgb, .Radius = 10, .Border = 2, .BorderColor = 0x4a3f8f_rgb};
constexpr Vec2 Margin{12, 8};
constexpr float CaretWidth = 2;
constexpr float PlaceholderAlpha = 0.45f;

// Markup is off so that typed tags stay visible and the label's characters match the caret's
// indices one for one.
TextStyle AsTyped(TextStyle style) {
  style.Align = Align::TopLeft;
  style.HasMarkup = false;
  style.MinSize = 0;
  return style;
}

}  // namespace

// The caret is a child of the label, so it slides along with the text.
TextInput::TextInput(std::string placeholder, const TextStyle& style, bool isMultiline)
    : Panel(FieldStyle),
      _isMultiline(isMultiline),
      _viewport(Add<Node>().Stretched(Margin)),
      _placeholder(_viewport.Add<Label>(std::move(placeholder), AsTyped(style)).Faded(PlaceholderAlpha)),
      _label(_viewport.Add<Label>("", AsTyped(style))),
      _caret(_label.Add<Panel>(style.Color).Sized({CaretWidth, style.Size * 1.1f}).Hidden()) {
  Sized({400, isMultiline ? 160 : 56}).Hittable();
  _viewport.ClipsChildren = true;
  for (Label* label : {&_placeholder, &_label})
    label->Dock(isMultiline ? Align::TopLeft : Align::Left, {CaretWidth, 0});
  Listen(GetStage().EventReceived, [this](const SDL_Event& event) { OnEvent(event); });
}

// `MaxLength` is not applied here; it limits only what the player puts in.
void TextInput::SetText(std::string_view text) {
  _characters = Utf8::Decode(text);
  std::erase(_characters, U'\r');
  MoveCaret(_characters.size());
  _label.SetText(Utf8::Encode(_characters));
}

void TextInput::Focus() {
  GetStage().KeyboardFocus = this;
  MoveCaret(_characters.size());
}

void TextInput::Unfocus() {
  // `OnDisable` calls this for any field, and one without the keyboard must not take it from
  // another.
  if (IsFocused()) GetStage().KeyboardFocus = nullptr;
}

bool TextInput::IsFocused() const { return GetStage().KeyboardFocus == this; }

void TextInput::Arrange() {
  const Vec2 room = _viewport.Size() - Vec2{2 * CaretWidth, 0};
  for (Label* label : {&_placeholder, &_label}) label->Sized({_isMultiline ? room.x : 0, 0});
  _placeholder.SetActive(_characters.empty());
  // Lit for the first 0.6 of each second since the last move: 2.7 seconds after it the remainder
  // is 0.7, so it is hidden.
  _caret.SetActive(IsFocused() && std::fmod(Clock().RealTime() - _caretMovedAt, 1.0) < 0.6);
  _caret.Position = CaretPlace(_caretIndex);

  // The text slides just far enough to keep the caret in view.
  const Vec2 size = _label.Size();
  if (_isMultiline) {
    const float lineHeight = _label.Style.Size * _label.Style.LineHeight;
    // How far the top of the caret's line lies below the top of the text.
    const float top = size.y / 2 - _caret.Position.y - lineHeight / 2;
    // Starts from the present slide, but never past the overflow, so erasing text pulls the rest
    // back into view.
    const float slid = std::min(_label.Position.y, std::max(size.y - room.y, 0.0f));
    _label.Position.y = std::min(std::max(slid, top + lineHeight - room.y), top);
  } else {
    const float x = size.x / 2 + _caret.Position.x;
    const float slid = std::min(CaretWidth - _label.Position.x, std::max(size.x - room.x, 0.0f));
    // With text 500 wide, room for 400 and the caret at the end, `x` is 500 and a slide of 0
    // becomes 100, which puts the label at 2 - 100 = -98.
    _label.Position.x = CaretWidth - std::min(std::max(slid, x - room.x), x);
  }
}

void TextInput::Draw(Painter& painter) {
  PanelStyle style = Style;
  if (IsFocused()) style.BorderColor = FocusColor;
  painter.Box(LocalRect(), style);
}

bool TextInput::OnPointer(const PointerEvent& event) {
  if (event.What != PointerEvent::Kind::Press) return false;
  // Must come before the line below, as it sends the caret to the end.
  Focus();
  MoveCaret(IndexNearest(_label.ToLocal(event.Position)));
  return true;
}

void TextInput::OnEvent(const SDL_Event& event) {
  if (!IsFocused()) return;
  // SDL reports typed characters apart from key presses, so `OnKey` deals only with editing keys
  // and the paste shortcut.
  if (event.type == SDL_TEXTINPUT) Insert(event.text.text);
  if (event.type == SDL_KEYDOWN) OnKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_CTRL) != 0);
}

void TextInput::OnKey(int key, bool isControlHeld) {
  const Vec2 lineUp{0, _label.Style.Size * _label.Style.LineHeight};
  switch (key) {
    case SDLK_BACKSPACE:
      if (_caretIndex > 0) Erase(_caretIndex - 1);
      break;
    case SDLK_DELETE: Erase(_caretIndex); break;
    // The index is unsigned; raising it to 1 first keeps 0 from wrapping round.
    case SDLK_LEFT: MoveCaret(std::max<std::size_t>(_caretIndex, 1) - 1); break;
    case SDLK_RIGHT: MoveCaret(_caretIndex + 1); break;
    case SDLK_UP: MoveCaret(IndexNearest(CaretPlace(_caretIndex) + lineUp)); break;
    case SDLK_DOWN: MoveCaret(IndexNearest(CaretPlace(_caretIndex) - lineUp)); break;
    case SDLK_HOME: MoveCaret(0); break;
    case SDLK_END: MoveCaret(_characters.size()); break;
    case SDLK_ESCAPE: Unfocus(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: _isMultiline ? Insert("\n") : Submitted.Emit(std::string(Text())); break;
    case SDLK_v:
      // SDL's copy of the clipboard has to be freed with `SDL_free`, which happens once `Insert`
      // has returned.
      if (isControlHeld) Insert(std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get());
      break;
    default: break;
  }
}

void TextInput::Insert(std::string_view text) {
  std::u32string typed = Utf8::Decode(text);
  // In a field of one line, pasted lines run together, since the breaks are dropped.
  std::erase_if(typed, [this](char32_t code) { return code < ' ' && !(code == '\n' && _isMultiline); });
  // Cuts to the room left: with 1990 of 2000 used, 20 typed characters become 10. The inner `min`
  // avoids wrapping when `SetText` has gone past the limit.
  typed.resize(std::min(typed.size(), MaxLength - std::min(MaxLength, _characters.size())));
  if (typed.empty()) return;
  _characters.insert(_caretIndex, typed);
  MoveCaret(_caretIndex + typed.size());
  Show();
}

void TextInput::Erase(std::size_t index) {
  // Delete at the end of the text lands here and raises nothing.
  if (index >= _characters.size()) return;
  _characters.erase(index, 1);
  MoveCaret(index);
  Show();
}

void TextInput::Show() {
  // Listeners get this local copy, so one that calls `SetText` does not change it under the
  // others.
  const std::string text = Utf8::Encode(_characters);
  _label.SetText(text);
  Changed.Emit(text);
}

void TextInput::MoveCaret(std::size_t index) {
  _caretIndex = std::min(index, _characters.size());
  // Restarts the blink, so the caret stays lit while it is being moved.
  _caretMovedAt = Clock().RealTime();
}

// In "ab", places 0 and 1 are the left edges of the letters and place 2 is the right edge of b.
Vec2 TextInput::CaretPlace(std::size_t index) const {
  const std::vector<PlacedCharacter>& placed = _label.Layout().Characters;
  if (index < placed.size()) return placed[index].Cell.Point(Align::Left);
  if (!placed.empty() && placed.back().Glyph.Code != '\n') return placed.back().Cell.Point(Align::Right);
  // At the start of a line that has nothing on it yet.
  const float halfLine = _label.Style.Size * _label.Style.LineHeight / 2;
  return _label.LocalRect().Point(Align::BottomLeft) - Vec2{0, _isMultiline ? halfLine : 0};
}

std::size_t TextInput::IndexNearest(Vec2 place) const {
  // The nearest line wins, however far along it the nearest character is.
  const auto distance = [&](std::size_t index) {
    const Vec2 offset = glm::abs(CaretPlace(index) - place);
    // Rounded so that tiny differences in height within a line do not outweigh the distance along
    // it.
    return std::pair{std::round(offset.y), offset.x};
  };
  return std::ranges::min(std::views::iota(std::size_t{0}, _characters.size() + 1), {}, distance);
}

}  // namespace Trovane
