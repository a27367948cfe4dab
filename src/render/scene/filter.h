#pragma once

#include <array>
#include <string_view>

namespace twinnel::render {

// A fragment-shader pass over what a node and its subtree draw. The backend draws the subtree
// apart, then paints it into the target through the shader. The body defines
// `vec4 filtered()` and returns premultiplied colour; it may call `sourceAt(vec2 offset)` (the
// subtree's premultiplied colour at an offset in target pixels, transparent outside the drawn
// area), `backdropAt(vec2 offset)` (what the target held beneath, when `readsBackdrop`) and read
// the uniforms `colour` (vec4), `width` (target pixels) and `amount`.
struct FilterShader {
  std::string_view label;
  std::string_view fragmentBody;
  bool readsBackdrop = false;
};

// One use of a shader with its uniforms. Filters are shared: nodes point at them.
struct Filter {
  const FilterShader* shader = nullptr;
  std::array<float, 4> colour{0, 0, 0, 1};  // straight RGBA in 0..1
  float width = 0;    // game pixels; the backend scales it by the node's scale on screen
  float amount = 0;   // the shader's own parameter
  float padding = 0;  // game pixels around the drawing the filter may paint into
};

}  // namespace twinnel::render
