/*
 * Opens an SDL window with an OpenGL 3.3 core context and gives the host its sizes, its buffer
 * swap, and fullscreen switching and placement for FullscreenToggle. The GL attributes are set
 * before the window is created, since SDL reads them when it makes the window and context. The
 * destructor releases the context and then the window.
 */
#include "host/game_window.h"

#include <SDL.h>

#include <string>

#include "host/sdl_error.h"

namespace twinnel::host {

namespace {

// Must run before SDL_CreateWindow; attributes set after it do not apply to this window.
void requestCoreProfile() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // for masks
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Vsync when the driver offers it; adaptive first, so a late frame tears instead of stalling.
void enableVsyncWhenAvailable() {
  // −1 asks for adaptive vsync; if the driver refuses it, 1 asks for plain vsync, and if that
  // fails too the game runs without vsync and without an error.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

}  // namespace

GameWindow::GameWindow(PixelSize size) {
  requestCoreProfile();
  // kWindowTitle is copied into a std::string so SDL gets a null-terminated title.
  window_ = SDL_CreateWindow(std::string(kWindowTitle).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw sdlError("could not open the window");
  // The same minimum that --window-size checks against.
  SDL_SetWindowMinimumSize(window_, kMinimumWindowWidth, kMinimumWindowHeight);
  glContext_ = SDL_GL_CreateContext(window_);
  if (!glContext_) {
    // The constructor throws here, so the destructor will not run; the window is destroyed by hand
    // after the error is built.
    const Error failure = sdlError("could not create an OpenGL 3.3 core context");
    SDL_DestroyWindow(window_);
    throw failure;
  }
  enableVsyncWhenAvailable();
}

GameWindow::~GameWindow() {
  SDL_GL_DeleteContext(glContext_);
  SDL_DestroyWindow(window_);
}

// In device pixels; with high-DPI allowed this can be larger than the logical size.
PixelSize GameWindow::drawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

PixelSize GameWindow::logicalSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void GameWindow::present() { SDL_GL_SwapWindow(window_); }

bool GameWindow::isFullscreen() const {
  // SDL's desktop-fullscreen flag includes the plain fullscreen bit, so exclusive fullscreen is
  // reported as fullscreen too.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::showFullscreen(bool fullscreen) {
  // Desktop fullscreen keeps the display mode, so switching is quick and the desktop is intact.
  const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  if (SDL_SetWindowFullscreen(window_, mode) != 0) {
    throw sdlError(fullscreen ? "could not enter fullscreen" : "could not leave fullscreen");
  }
}

// FullscreenToggle saves this before entering fullscreen and passes it back to place on leaving.
WindowPlacement GameWindow::placement() const {
  WindowPlacement placement;
  SDL_GetWindowPosition(window_, &placement.x, &placement.y);
  SDL_GetWindowSize(window_, &placement.width, &placement.height);
  return placement;
}

void GameWindow::place(const WindowPlacement& placement) {
  SDL_SetWindowSize(window_, placement.width, placement.height);
  SDL_SetWindowPosition(window_, placement.x, placement.y);
}

}  // namespace twinnel::host
