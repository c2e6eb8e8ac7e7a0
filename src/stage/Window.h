#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Geometry.h"

struct SDL_Cursor;
struct SDL_Window;

namespace Trovane {

struct Picture;

/// The game's window and its OpenGL context.
class Window {
 public:
  /// Throws when there is no display, or none that offers OpenGL ES 3.
  Window(const std::string& title, PixelSize size);

  /// In the units of the desktop and of pointer events; on a dense display there are more pixels than that.
  PixelSize Size() const;
  PixelSize SizeInPixels() const;
  void SetSize(PixelSize size);

  /// Full screen is a borderless window at the size of the desktop.
  bool IsFullScreen() const;
  void SetFullScreen(bool isFullScreen);

  PixelSize DisplaySize() const;
  /// What a window may take of the display: its size less the desktop's panels and the window's own frame.
  PixelSize UsableSize() const;
  /// Shrinks the window, keeping its shape, until it fits on its display, and brings it back onto it when it lies
  /// partly off. A full-screen window is left alone.
  void KeepOnDisplay();
  /// The sizes that the window's display supports, smallest first.
  std::vector<PixelSize> DisplayModes() const;
  int RefreshRate() const;

  bool HasVSync() const;
  void SetVSync(bool isOn);
  bool HasFocus() const;
  bool IsMinimized() const;

  void SetIcon(const Picture& picture);
  /// The hot spot is a fraction of the picture, from its top left corner.
  void SetCursor(const Picture& picture, int width, Vec2 hotSpot);
  bool IsCursorVisible() const;
  void SetCursorVisible(bool isVisible);

  /// Turns text events, and with them the input method and any on-screen keyboard, on or off.
  void SetTyping(bool isTyping);

  void Present();

 private:
  /// Keeps SDL's video system running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  Video _video;
  Owned<SDL_Window> _window;
  Owned<void> _context;
  Owned<SDL_Cursor> _cursor;
  bool _drawsNowhere;
  /// What the window had before it went full screen.
  std::optional<PixelSize> _windowedSize;
};

}  // namespace Trovane
