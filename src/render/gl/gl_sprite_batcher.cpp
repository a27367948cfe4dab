/*
 * Collects triangles per texture and draws each run with one glDrawArrays. Masks are built on the
 * stencil buffer, and filters on offscreen levels of the filter painter. begin must come first for
 * each target: it resets the counters and depths, clears the stencil and sets the program's target
 * size and row direction. A texture switch or any mask or filter step flushes first, so earlier
 * triangles draw under the old state. Open masks and filter scopes live in fixed arrays, and each
 * filter scope grows a bounding box of its triangles, which limits the area painted.
 */
#include "render/gl/gl_sprite_batcher.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "render/gl/target_space_glsl.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// The colour attribute arrives as normalised bytes and multiplies the sampled colour in the
// fragment shader.
constexpr std::string_view kBatchVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 colour;
out vec2 sampleAt;
out vec4 multiplier;
void main() {
  gl_Position = clipPositionOf(position);
  sampleAt = textureCoordinate;
  multiplier = colour;
}
)";

// DiscardBelow is 0 for normal drawing, which discards nothing, and 0.5 while a mask shape is
// marked, so only its opaque pixels reach the stencil.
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

GlSpriteBatcher::GlSpriteBatcher()
    : program_("the sprite batch", std::string(kTargetSpaceGlsl) + std::string(kBatchVertexShader),
               kBatchFragmentShader) {
  // The uniform locations are looked up once; useBatchProgram sets them again each time the
  // program is taken back.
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
  // The four colour bytes are normalised (GL_TRUE), so 255 reaches the shader as 1.0.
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
  filterDepth_ = 0;
  targetWidth_ = targetWidth;
  targetHeight_ = targetHeight;
  // Bottom-up targets flip y in the target-space shader code, with a row direction of -1.
  rowDirection_ = rows == TargetRows::bottomUp ? -1.0f : 1.0f;
  glDisable(GL_STENCIL_TEST);
  // glClear of the stencil obeys the stencil write mask, so all 8 bits are enabled before
  // clearing.
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  useBatchProgram();
}

// Called again after filter painting, which may leave another program and other uniforms in place.
void GlSpriteBatcher::useBatchProgram() {
  glUseProgram(program_.name());
  glUniform2f(targetSizeUniform_, static_cast<float>(targetWidth_), static_cast<float>(targetHeight_));
  glUniform1f(rowDirectionUniform_, rowDirection_);
  glUniform1f(discardBelowUniform_, 0.0f);
  glEnable(GL_BLEND);
  // Colour blends over what is there; coverage adds up, so a texture drawn into keeps its alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
}

void GlSpriteBatcher::triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) {
  // Triangles of the same texture keep appending. Three sprites on sheet A and then one on sheet B
  // make one draw for A when B arrives.
  if (!pending_.empty() && texture.id != pendingTexture_.id) flush();
  pendingTexture_ = texture;
  pending_.insert(pending_.end(), vertices.begin(), vertices.end());
  // Inside a filter scope, each vertex widens the innermost scope's box.
  if (filterDepth_ == 0) return;
  for (const DrawVertex& vertex : vertices) cover(vertex.x, vertex.y, vertex.x, vertex.y);
}

void GlSpriteBatcher::cover(float left, float top, float right, float bottom) {
  // The box starts at +infinity and -infinity, so the first point sets all four sides.
  FilterScope& scope = filterScopes_[filterDepth_ - 1];
  scope.left = std::min(scope.left, left);
  scope.top = std::min(scope.top, top);
  scope.right = std::max(scope.right, right);
  scope.bottom = std::max(scope.bottom, bottom);
}

void GlSpriteBatcher::flush() {
  // An empty batch makes no call and is not counted.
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
  // Pending triangles draw under the old stencil state before it changes.
  flush();
  glEnable(GL_STENCIL_TEST);
  // Colour writes stay off, so the shape changes only the stencil.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glUniform1f(discardBelowUniform_, 0.5f);
  glStencilFunc(GL_EQUAL, level, 0xff);
  // The depth test is off, so every fragment that passes the stencil test gets the operation.
  // After one step a pixel no longer equals level, so a second overlapping triangle leaves it
  // alone.
  glStencilOp(GL_KEEP, GL_KEEP, stencilOperation);
}

// Colour writes come back on, and the stencil stays unchanged from here on.
void GlSpriteBatcher::showContentOfMasks() {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUniform1f(discardBelowUniform_, 0.0f);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  if (maskDepth_ == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  // Inside every enclosing shape; outside the innermost one when it is inverse.
  glEnable(GL_STENCIL_TEST);
  const bool inverse = maskInverse_[static_cast<std::size_t>(maskDepth_ - 1)];
  // With two masks open, content shows where the stencil is 2, or where it is 1 (inside only the
  // outer shape) when the inner mask is inverse.
  glStencilFunc(GL_EQUAL, inverse ? maskDepth_ - 1 : maskDepth_, 0xff);
}

// The shape is marked from the current depth, so where the enclosing masks stand at 1 it raises
// the stencil to 2.
void GlSpriteBatcher::beginMaskShape() {
  if (static_cast<std::size_t>(maskDepth_) >= kDeepestMask) {
    throw Error("masks nest deeper than " + std::to_string(kDeepestMask) + " levels");
  }
  markMaskShape(maskDepth_, GL_INCR);
}

// The shape's triangles are drawn first, then the content is shown at the new depth.
void GlSpriteBatcher::beginMaskedContent(bool inverse) {
  flush();
  maskInverse_[static_cast<std::size_t>(maskDepth_)] = inverse;
  ++maskDepth_;
  showContentOfMasks();
}

// Triangles sent from here until finishMask are marked as the shape again and step the stencil
// back down.
void GlSpriteBatcher::endMask() {
  --maskDepth_;
  // The shape stands one level above the enclosing masks: step it back down.
  markMaskShape(maskDepth_ + 1, GL_DECR);
}

// Draws the last of the shape, then returns to showing the enclosing masks' content.
void GlSpriteBatcher::finishMask() {
  flush();
  showContentOfMasks();
}

// The bound framebuffer is saved so endFilters can return to it. The box starts empty and the
// outer mask depth is kept, while the painter opens the level's offscreen target.
void GlSpriteBatcher::beginFilters(std::span<const Filter* const> filters, float scale) {
  if (filterDepth_ >= kDeepestFilter) {
    throw Error("filters nest deeper than " + std::to_string(kDeepestFilter) + " levels");
  }
  flush();
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  constexpr float kNothing = std::numeric_limits<float>::infinity();
  filterScopes_[filterDepth_] = {filters, scale, kNothing, kNothing, -kNothing, -kNothing, maskDepth_,
                                 static_cast<std::uint32_t>(framebuffer)};
  filterPainter_.openLevel(filterDepth_, targetWidth_, targetHeight_);
  ++filterDepth_;
  // The offscreen target has a stencil of its own, clear: masks inside count from zero there.
  maskDepth_ = 0;
  useBatchProgram();
}

// The padding is the largest filter padding times the absolute scale, and the box is clamped to
// the target. For example, a box from 10.5 to 40.2 with padding 4 gives left floor(6.5) = 6 and
// right ceil(44.2) = 45.
PixelArea GlSpriteBatcher::paintedArea(const FilterScope& scope) const {
  float padding = 0;
  for (const Filter* filter : scope.filters) padding = std::max(padding, filter->padding * std::abs(scope.scale));
  PixelArea area;
  area.left = std::max(0, static_cast<int>(std::floor(scope.left - padding)));
  area.top = std::max(0, static_cast<int>(std::floor(scope.top - padding)));
  area.right = std::min(targetWidth_, static_cast<int>(std::ceil(scope.right + padding)));
  area.bottom = std::min(targetHeight_, static_cast<int>(std::ceil(scope.bottom + padding)));
  return area;
}

// Flushes the scope's content into its offscreen level, then closes the scope.
void GlSpriteBatcher::endFilters() {
  flush();
  --filterDepth_;
  const FilterScope& scope = filterScopes_[filterDepth_];
  const PixelArea area = paintedArea(scope);
  // The leading passes run before the outer framebuffer is bound again. The last pass paints into
  // that framebuffer under the restored mask state and counts as one draw call. An empty area
  // skips both.
  if (!area.empty()) filterPainter_.runLeadingPasses(filterDepth_, scope.filters, scope.scale, area, rowDirection_);
  glBindFramebuffer(GL_FRAMEBUFFER, scope.framebuffer);
  maskDepth_ = scope.maskDepth;
  showContentOfMasks();
  if (!area.empty()) {
    filterPainter_.paintLastPass(filterDepth_, scope.filters, scope.scale, area, rowDirection_);
    ++drawCalls_;
    // When scopes are nested, the painted area widens the enclosing scope's box, so that scope
    // paints it too.
    if (filterDepth_ > 0) {
      cover(static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.right),
            static_cast<float>(area.bottom));
    }
  }
  useBatchProgram();
}

}  // namespace twinnel::render
