/*
 * Opens one hidden 64 x 64 SDL window with an OpenGL 3.3 core context, for the GL tests to draw
 * with. ensureGlContext builds it at most once through a function-local static and never tears it
 * down.
 */
#include "render_gl/gl_context.h"

#include <SDL.h>

#include <string>

#include "world/error.h"

namespace twinnel::render {

namespace {

// The window and context live until the program ends: every test draws with them.
struct HiddenGlWindow {
  // Attributes must be set before SDL_CreateWindow and SDL_GL_CreateContext, or the context is
  // made without them. Each failure throws Error with SDL's own message.
  HiddenGlWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(std::string("cannot start SDL video: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // for masks
    // 64 x 64 is the largest screen area the tests read back with readScreenPixels.
    window = SDL_CreateWindow("twinnel tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) throw Error(std::string("cannot open a GL window: ") + SDL_GetError());
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) throw Error(std::string("cannot make a GL 3.3 context: ") + SDL_GetError());
  }
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

}  // namespace

// A local static is constructed on the first call only. If the constructor throws, C++ treats it
// as not yet constructed, so the next call tries again.
void ensureGlContext() { static const HiddenGlWindow hiddenWindow; }

}  // namespace twinnel::render
