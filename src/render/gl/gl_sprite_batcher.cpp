#include "render/gl/gl_sprite_batcher.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "world/error.h"

namespace twinnel::render {

namespace {

constexpr std::string_view kBatchVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 colour;
uniform vec2 targetSize;
uniform float rowDirection;
out vec2 sampleAt;
out vec4 multiplier;
void main() {
  vec2 normalised = position / targetSize * 2.0 - 1.0;
  gl_Position = vec4(normalised.x, normalised.y * rowDirection, 0.0, 1.0);
  sampleAt = textureCoordinate;
  multiplier = colour;
}
)";

constexpr std::string_view kBatchFragmentShader = R"(#version 330 core
in vec2 sampleAt;
in vec4 multiplier;
uniform sampler2D sheet;
uniform float discardBelow;
out vec4 fragmentColour;
void main() {
  fragmentColour = texture(sheet, sampleAt) * multiplier;
  if (fragmentColour.a < discardBelow) discard;
}
)";

// Enough for a busy room's sprites in one buffer without growing.
constexpr std::size_t kReservedVertices = 6 * 4096;

}  // namespace

GlSpriteBatcher::GlSpriteBatcher() : program_("the sprite batch", kBatchVertexShader, kBatchFragmentShader) {
  targetSizeUniform_ = program_.uniform("targetSize");
  rowDirectionUniform_ = program_.uniform("rowDirection");
  discardBelowUniform_ = program_.uniform("discardBelow");
  pending_.reserve(kReservedVertices);
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  vertexArray_ = vertexArray;
  vertexBuffer_ = vertexBuffer;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, rgba)));
  glBindVertexArray(0);
}

GlSpriteBatcher::~GlSpriteBatcher() {
  const GLuint vertexBuffer = vertexBuffer_;
  const GLuint vertexArray = vertexArray_;
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void GlSpriteBatcher::begin(int targetWidth, int targetHeight, TargetRows rows) {
  pending_.clear();
  drawCalls_ = 0;
  maskDepth_ = 0;
  glDisable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glUseProgram(program_.name());
  glUniform2f(targetSizeUniform_, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
  glUniform1f(rowDirectionUniform_, rows == TargetRows::bottomUp ? -1.0f : 1.0f);
  glUniform1f(discardBelowUniform_, 0.0f);
  glEnable(GL_BLEND);
  // Colour blends over what is there; coverage adds up, so a texture drawn into keeps its alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
}

void GlSpriteBatcher::triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) {
  if (!pending_.empty() && texture.id != pendingTexture_.id) flush();
  pendingTexture_ = texture;
  pending_.insert(pending_.end(), vertices.begin(), vertices.end());
}

void GlSpriteBatcher::flush() {
  if (pending_.empty()) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(DrawVertex)), pending_.data(),
               GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, pendingTexture_.id);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pending_.size()));
  glBindVertexArray(0);
  ++drawCalls_;
  pending_.clear();
}

// A mask's shape is its opaque pixels. The step is taken only where the stencil stands at
// `level`, so overlapping parts of the shape count once.
void GlSpriteBatcher::markMaskShape(int level, unsigned stencilOperation) {
  flush();
  glEnable(GL_STENCIL_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glUniform1f(discardBelowUniform_, 0.5f);
  glStencilFunc(GL_EQUAL, level, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, stencilOperation);
}

void GlSpriteBatcher::showContentOfMasks() {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUniform1f(discardBelowUniform_, 0.0f);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  if (maskDepth_ == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  // Inside every enclosing shape; outside the innermost one when it is inverse.
  const bool inverse = maskInverse_[static_cast<std::size_t>(maskDepth_ - 1)];
  glStencilFunc(GL_EQUAL, inverse ? maskDepth_ - 1 : maskDepth_, 0xff);
}

void GlSpriteBatcher::beginMaskShape() {
  if (static_cast<std::size_t>(maskDepth_) >= kDeepestMask) {
    throw Error("masks nest deeper than " + std::to_string(kDeepestMask) + " levels");
  }
  markMaskShape(maskDepth_, GL_INCR);
}

void GlSpriteBatcher::beginMaskedContent(bool inverse) {
  flush();
  maskInverse_[static_cast<std::size_t>(maskDepth_)] = inverse;
  ++maskDepth_;
  showContentOfMasks();
}

void GlSpriteBatcher::endMask() {
  --maskDepth_;
  // The shape stands one level above the enclosing masks: step it back down.
  markMaskShape(maskDepth_ + 1, GL_DECR);
}

void GlSpriteBatcher::finishMask() {
  flush();
  showContentOfMasks();
}

}  // namespace twinnel::render
