/*
 * Shows the end of the console's log as a column of labels, with buttons that filter, clear, copy
 * and mail it. The filter is kept in the DebugConsole, and its buttons, the clear button and the
 * log listener change no label themselves: they set _isStale. Update then rebuilds the list
 * through Refresh, at most once a frame however many lines arrived.
 */
#include "screens/tools/ConsoleLogPage.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

#include "screens/tools/ConsoleWindow.h"
#include "screens/tools/TextField.h"
#include "screens/tools/ToolButton.h"
#include "services/debug/DebugConsole.h"
#include "stage/ScrollView.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

/// Each line is a label. A copy or a mail has them all.
constexpr std::size_t MostLinesShown = 200;
constexpr Vec2 LogSize{ConsoleWindow::PageSize.x, 436};
constexpr float ButtonWidth = 136;

// Markup is off, so that a message with markup characters in it is shown as it was logged.
TextStyle StyleOf(LogLevel level) {
  const Color color = level == LogLevel::Error     ? Palette::Danger
                      : level == LogLevel::Warning ? Palette::Gold
                                                   : Palette::Text;
  return {.Size = 16, .Color = color, .Align = Align::TopLeft, .HasMarkup = false};
}

}  // namespace

ConsoleLogPage::ConsoleLogPage(DebugConsole& console)
    : _console(console),
      _scroll(Add<Panel>(Look::Well).Sized(LogSize).Add<ScrollView>().Stretched({12, 8})),
      _lines(_scroll.Content().Add<ColumnLayout>(2)) {
  Sized(ConsoleWindow::PageSize);
  Node& row = Add<RowLayout>(10).Dock(Align::Top);
  AddFilter(row, "ConsoleErrors", LogLevel::Error);
  AddFilter(row, "ConsoleWarnings", LogLevel::Warning);
  AddFilter(row, "ConsoleNormals", LogLevel::Information);
  AddFilter(row, "ConsoleAll", std::nullopt);
  AddToolButton(row, "ConsoleClear", ButtonWidth, [this] {
    _console.Clear();
    _isStale = true;
  });
  AddToolButton(row, "ConsoleCopy", ButtonWidth, [this] { SDL_SetClipboardText(_console.ShownText().c_str()); });
  Button& pause = AddToolButton(row, "ConsolePause", ButtonWidth, [this] { _console.TogglePause(); });
  // The colour follows the clock and not the click, so it is also right when something else stops
  // or restarts the time.
  pause.EveryFrame([&pause](float) { pause.SetStyle(pause.Clock().TimeScale() > 0 ? Buttons::Quiet : Buttons::Blue); });
  AddToolButton(row, "ConsoleBottom", ButtonWidth, [this] { _scroll.ScrollTo(_scroll.MaxOffset(), true); });
  AddMail();
  // The listener just sets the flag. Rebuilding here would remake up to 200 labels for each
  // message.
  Keep(Log::Listen([this](LogLevel, std::string_view) { _isStale = true; }));
}

// An empty level stands for no filter, so that button is the blue one while Filter is empty.
void ConsoleLogPage::AddFilter(Node& row, std::string_view key, std::optional<LogLevel> level) {
  Button& button = AddToolButton(row, key, ButtonWidth, [this, level] {
    _console.Filter = level;
    _isStale = true;
  });
  button.EveryFrame(
      [this, &button, level](float) { button.SetStyle(_console.Filter == level ? Buttons::Blue : Buttons::Quiet); });
}

void ConsoleLogPage::AddMail() {
  Node& row = Add<RowLayout>(10).Dock(Align::BottomRight);
  const TextInput& address = row.Add<TextField>(LocalizeMisc("ConsoleAddress"), Vec2{420, 54}).Input();
  // The address is read at the press, not when the button is made. Without a link nothing is
  // opened; SDL_OpenURL returns 0 when it succeeds.
  AddToolButton(row, "ConsoleMail", ButtonWidth, [this, &address] {
    const auto link = _console.ComposeMail(address.Text());
    if (link && SDL_OpenURL(link->c_str()) != 0) Log::Warning("Cannot open the mail program");
  });
}

void ConsoleLogPage::Update(float /*deltaTime*/) {
  // The flag is cleared before the rebuild, so a line logged during Refresh sets it again and is
  // drawn in the next frame.
  if (std::exchange(_isStale, false)) Refresh();
}

// A reader who is at the end is kept there.
void ConsoleLogPage::Refresh() {
  // Measured before the labels go, since the new ones change MaxOffset. One unit of slack absorbs
  // rounding: with a maximum of 500, an offset of 499.2 follows and 498 stays.
  const bool isFollowing = _scroll.Offset() >= _scroll.MaxOffset() - 1;
  const std::vector<DebugConsole::Entry> entries = _console.ShownEntries();
  _lines.DestroyChildren();
  // The count is capped because last() must not ask for more than there is: of 350 entries the
  // final 200 are shown, of 20 all 20.
  for (const auto& [level, message] : std::span(entries).last(std::min(entries.size(), MostLinesShown)))
    _lines.Add<Label>(message, StyleOf(level)).Sized({LogSize.x - 40, 0});
  // The new labels must be laid out first, or MaxOffset below would not yet count them.
  _scroll.LayOut();
  if (isFollowing) _scroll.ScrollTo(_scroll.MaxOffset(), true);
}

}  // namespace Trovane
