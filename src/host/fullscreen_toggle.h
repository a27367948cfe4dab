#pragma once

#include <optional>

namespace twinnel::host {

// Where a window sits on the desktop and how large it is, in logical pixels.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowPlacement&) const = default;
};

// The parts of a window that fullscreen switching needs.
class FullscreenWindow {
 public:
  virtual ~FullscreenWindow() = default;

  virtual bool isFullscreen() const = 0;
  virtual void showFullscreen(bool fullscreen) = 0;
  virtual WindowPlacement placement() const = 0;
  virtual void place(const WindowPlacement& placement) = 0;
};

// Switches a window in and out of fullscreen and puts it back where it was: window systems do
// not all restore the windowed size and position on their own.
class FullscreenToggle {
 public:
  explicit FullscreenToggle(FullscreenWindow& window) : window_(window) {}

  bool isFullscreen() const { return window_.isFullscreen(); }
  void setFullscreen(bool fullscreen);
  void toggle() { setFullscreen(!isFullscreen()); }

 private:
  FullscreenWindow& window_;
  std::optional<WindowPlacement> windowed_;
};

}  // namespace twinnel::host
