#pragma once

namespace twinnel::render {

// Makes a hidden window's OpenGL 3.3 core context current for the rest of the test program;
// calling again does nothing. Throws when no context can be made (no display).
void ensureGlContext();

}  // namespace twinnel::render
