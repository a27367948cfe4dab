#pragma once

#include <string_view>

namespace twinnel::render {

// Shader code shared by every program that draws into a target: positions come in target
// pixels (y down) and `rowDirection` says which way the target's rows run.
inline constexpr std::string_view kTargetSpaceGlsl = R"(#version 330 core
uniform vec2 targetSize;
uniform float rowDirection;
vec4 clipPositionOf(vec2 targetPixel) {
  vec2 normalised = targetPixel / targetSize * 2.0 - 1.0;
  return vec4(normalised.x, normalised.y * rowDirection, 0.0, 1.0);
}
)";

}  // namespace twinnel::render
