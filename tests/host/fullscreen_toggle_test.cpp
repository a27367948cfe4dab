/*
 * Tests FullscreenToggle against a fake window that fills the desktop when made fullscreen and
 * drops to a fixed small placement when it leaves. When the toggle itself enters fullscreen, it
 * remembers the windowed placement and restores it on leaving. A request for the state already in
 * makes no change. A fullscreen entered elsewhere is left to the window system.
 */
#include "host/fullscreen_toggle.h"

#include <gtest/gtest.h>

namespace twinnel::host {
namespace {

// The placement the fake window takes whenever it becomes fullscreen.
constexpr WindowPlacement kDesktop{0, 0, 1920, 1080};

// Behaves like a window manager that fills the screen for fullscreen and, on leaving it, does
// not put the window back where it was.
class FakeWindow final : public FullscreenWindow {
 public:
  explicit FakeWindow(WindowPlacement placement) : placement_(placement) {}

  bool isFullscreen() const override { return fullscreen_; }
  void showFullscreen(bool fullscreen) override {
    fullscreen_ = fullscreen;
    // Leaving fullscreen drops the window to 10,10 at 640x480, so a test can tell a restored
    // placement from one left to the window system.
    placement_ = fullscreen ? kDesktop : WindowPlacement{10, 10, 640, 480};
    // Counts every showFullscreen call, so tests can see whether a request reached the window.
    ++modeChanges;
  }
  WindowPlacement placement() const override { return placement_; }
  void place(const WindowPlacement& placement) override { placement_ = placement; }

  int modeChanges = 0;

 private:
  WindowPlacement placement_;
  bool fullscreen_ = false;
};

constexpr WindowPlacement kWindowed{120, 80, 800, 600};

TEST(FullscreenToggle, TogglingTwiceReturnsToTheWindowedSizeAndPosition) {
  FakeWindow window(kWindowed);
  FullscreenToggle toggle(window);
  toggle.toggle();
  EXPECT_TRUE(toggle.isFullscreen());
  EXPECT_EQ(window.placement(), kDesktop);
  toggle.toggle();
  EXPECT_FALSE(toggle.isFullscreen());
  EXPECT_EQ(window.placement(), kWindowed);
}

// The remembered placement is taken at each entry to fullscreen, so a move made while windowed is
// what comes back.
TEST(FullscreenToggle, RemembersTheLatestWindowedPlacement) {
  FakeWindow window(kWindowed);
  FullscreenToggle toggle(window);
  toggle.toggle();
  toggle.toggle();
  const WindowPlacement moved{300, 200, 1024, 768};
  window.place(moved);
  toggle.toggle();
  toggle.toggle();
  EXPECT_EQ(window.placement(), moved);
}

TEST(FullscreenToggle, SettingTheCurrentStateChangesNothing) {
  FakeWindow window(kWindowed);
  FullscreenToggle toggle(window);
  toggle.setFullscreen(false);
  EXPECT_EQ(window.modeChanges, 0);
  toggle.setFullscreen(true);
  toggle.setFullscreen(true);
  EXPECT_EQ(window.modeChanges, 1);
  // A second request must not replace the remembered size with the fullscreen one.
  toggle.setFullscreen(false);
  EXPECT_EQ(window.placement(), kWindowed);
}

// The toggle is built while the window is already fullscreen, so it has no windowed placement to
// restore. Leaving then keeps the window system's 10,10 at 640x480.
TEST(FullscreenToggle, LeavesPlacementToTheWindowSystemWhenFullscreenCameFromElsewhere) {
  FakeWindow window(kWindowed);
  window.showFullscreen(true);
  FullscreenToggle toggle(window);
  toggle.toggle();
  EXPECT_FALSE(toggle.isFullscreen());
  EXPECT_EQ(window.placement(), (WindowPlacement{10, 10, 640, 480}));
}

}  // namespace
}  // namespace twinnel::host
