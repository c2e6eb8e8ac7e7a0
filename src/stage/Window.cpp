/*
 * Opens an SDL window with an OpenGL ES 3 context and carries out what the game asks about or
 * changes in its size, display, cursor and typing. Construction follows the order of the members:
 * the video system starts first, then the window, then the context that belongs to it, and
 * destruction goes the other way. Queries ask SDL afresh, so whatever the desktop or the player
 * does to the window shows at the next call. The size from before full screen is remembered here,
 * so that leaving full screen can give it back.
 */
#include "stage/Window.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

#include "stage/draw/Pictures.h"

namespace Trovane {
namespace {

// The window's minimum size, and also the floor for sizes worked out in UsableSize and
// KeepOnDisplay.
constexpr PixelSize SmallestWindow{640, 360};
constexpr PixelSize LargestWindow{7680, 4320};
constexpr int IconSize = 128;
constexpr int UsualRefreshRate = 60;

// SDL keeps only its latest error, so this has to come straight after the call that failed.
[[noreturn]] void FailWith(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

// The attributes have to be set before the window is made, because its pixel format is chosen from
// them then.
SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // These sizes are minimums, so zero accepts a display format without a depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailWith("Cannot open a window");
  return window;
}

// The caller owns the surface, which SDL frees with the pointer. Callers check for null before
// they use it.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> ToSurface(const Picture& picture, int width) {
  return {picture.RasteriseToSurface(width), SDL_FreeSurface};
}

// The mode stays all zero when SDL cannot tell it, which is what the fallback in RefreshRate
// catches.
SDL_DisplayMode DesktopMode(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode;
}

}  // namespace

Window::Video::Video() {
  // Fingers and the mouse are separate devices to the game.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that brings the window to the front count as a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this SDL asks an X11 desktop to switch its compositor off for the window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Asking Wayland for a display that cannot be there would only make its library complain on the terminal.
  const bool mayHaveWayland =
      SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET");
  // A driver that was already chosen, by hint or environment variable, is left as it is. The hint
  // is read when the video system starts, so it has to be set before that.
  if (!mayHaveWayland && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWith("There is no usable display");

  // Without a display SDL falls back on drawing to nowhere, which only makes sense when it was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // The destructor does not run for an object whose constructor throws, so the video system is
    // shut down by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no usable display");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, PixelSize size)
    : _window(OpenWindow(title, size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
      _cursor(nullptr, SDL_FreeCursor),
      _drawsNowhere(std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
  // Throwing here still closes the window and the video system, as those members are complete by
  // now.
  if (!_context) FailWith("The display does not offer OpenGL ES 3");
  SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.Width, SmallestWindow.Height);
  // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
  // current.
  SetVSync(true);
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GetWindowSize(_window.get(), &size.Width, &size.Height);
  return size;
}

PixelSize Window::SizeInPixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(_window.get(), &size.Width, &size.Height);
  return size;
}

// Centres the window on its display after resizing it, in that order, since SDL centres by the
// size it knows. An unchanged size returns early, which leaves the window where the player put it.
void Window::SetSize(PixelSize size) {
  if (size == Size()) return;
  SDL_SetWindowSize(_window.get(), size.Width, size.Height);
  const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(_window.get())));
  SDL_SetWindowPosition(_window.get(), centered, centered);
}

// The flag for desktop full screen includes this bit, so the test holds for it as well.
bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

// Without a window manager, a window that goes full screen stays where it was at its old size, showing a corner of a
// picture drawn for the whole display; so it is first laid over the display by hand, and given its size back after.
void Window::SetFullScreen(bool isFullScreen) {
  if (isFullScreen == IsFullScreen()) return;
  if (isFullScreen) {
    // Has to be read before the window is laid over the display, or the display's size would be
    // remembered instead.
    _windowedSize = Size();
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window.get()), &bounds) == 0) {
      SDL_SetWindowPosition(_window.get(), bounds.x, bounds.y);
      SDL_SetWindowSize(_window.get(), bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(_window.get(), 0);
    // SetSize centres the window when it resizes it. The position from before full screen is not
    // kept.
    if (_windowedSize) {
      SetSize(*_windowedSize);
      _windowedSize.reset();
    }
  }
}

PixelSize Window::DisplaySize() const {
  const SDL_DisplayMode mode = DesktopMode(_window.get());
  return {mode.w, mode.h};
}

// A usable area of 1920x1040 and a title bar 30 high, with no other frame, give 1920x1010. The
// result does not go below the smallest window, even on a display with less room.
PixelSize Window::UsableSize() const {
  // Drawn nowhere, a window has no display to fit on, whatever size the stand-in display claims.
  if (_drawsNowhere) return LargestWindow;
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.get()), &bounds) != 0) return DisplaySize();
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Not every desktop can tell the size of the frame; it then counts as nothing.
  if (SDL_GetWindowBordersSize(_window.get(), &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  return {std::max(SmallestWindow.Width, bounds.w - left - right),
          std::max(SmallestWindow.Height, bounds.h - top - bottom)};
}

void Window::KeepOnDisplay() {
  if (IsFullScreen() || _drawsNowhere) return;
  const PixelSize room = UsableSize();
  const PixelSize size = Size();
  if (size.Width > room.Width || size.Height > room.Height) {
    // The tighter side decides. A window of 2000x1000 with room for 1500x1000 has ratios of 0.75
    // and 1, and becomes 1500x750. The smallest size wins over the shape.
    const double scale =
        std::min(static_cast<double>(room.Width) / size.Width, static_cast<double>(room.Height) / size.Height);
    SetSize({std::max(SmallestWindow.Width, static_cast<int>(size.Width * scale)),
             std::max(SmallestWindow.Height, static_cast<int>(size.Height * scale))});
    return;  // Which also centred it.
  }
  const int display = SDL_GetWindowDisplayIndex(_window.get());
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return;
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(_window.get(), &x, &y);
  // With bounds from 0 to 1920, a window 1280 wide at x 700 ends at 1980, so it is centred.
  const bool isInside =
      x >= bounds.x && y >= bounds.y && x + size.Width <= bounds.x + bounds.w && y + size.Height <= bounds.y + bounds.h;
  if (!isInside) {
    const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowPosition(_window.get(), centered, centered);
  }
}

// SDL lists a size again for each refresh rate, and the set merges these and sorts them. An error
// gives a negative count, so the list is then empty.
std::vector<PixelSize> Window::DisplayModes() const {
  const int display = SDL_GetWindowDisplayIndex(_window.get());
  std::set<PixelSize> sizes;
  for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
    if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0) sizes.insert({mode.w, mode.h});
  }
  return {sizes.begin(), sizes.end()};
}

// SDL gives 0 for a rate that it does not know.
int Window::RefreshRate() const {
  const int rate = DesktopMode(_window.get()).refresh_rate;
  return rate > 0 ? rate : UsualRefreshRate;
}

// Adaptive sync is an interval of -1, and counts as on.
bool Window::HasVSync() const { return SDL_GL_GetSwapInterval() != 0; }

void Window::SetVSync(bool isOn) { SDL_GL_SetSwapInterval(isOn ? 1 : 0); }

bool Window::HasFocus() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::SetIcon(const Picture& picture) {
  if (const auto surface = ToSurface(picture, IconSize)) SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::SetCursor(const Picture& picture, int width, Vec2 hotSpot) {
  const auto surface = ToSurface(picture, width);
  if (!surface) return;
  // Scaling by the size less one keeps the hot spot on the picture: at a width of 64, a fraction
  // of 1 gives pixel 63 and 0.5 gives 31.
  const glm::ivec2 hotPixel(hotSpot * Vec2{surface->w - 1, surface->h - 1});
  Owned<SDL_Cursor> cursor(SDL_CreateColorCursor(surface.get(), hotPixel.x, hotPixel.y), SDL_FreeCursor);
  if (cursor) SDL_SetCursor(cursor.get());
  // Frees the previous cursor only after the new one is in use. If none could be made, SDL goes
  // back to its default cursor.
  _cursor = std::move(cursor);
}

bool Window::IsCursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void Window::SetCursorVisible(bool isVisible) { SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE); }

// Only a change reaches SDL, so repeated calls do not restart the input method.
void Window::SetTyping(bool isTyping) {
  if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE)) isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

// With VSync on, the swap may wait for the display, which then sets the pace of the caller.
void Window::Present() {
  // With no screen the swap waits for nothing, so a software renderer's unfinished frames would pile up in memory.
  if (_drawsNowhere) glFinish();
  SDL_GL_SwapWindow(_window.get());
}

}  // namespace Trovane
