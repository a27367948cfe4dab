/*
 * Paints a subtree's drawing through a chain of filter shaders with OpenGL. Each nesting depth has
 * a Level: two colour textures of equal size, each with a framebuffer, which the passes alternate
 * between. openLevel binds and clears the first texture, and the caller draws into it.
 * runLeadingPasses then applies each filter but the last, and paintLastPass blends the last
 * filter's output into whatever framebuffer is bound. Programs are built once per FilterShader,
 * and one streamed six-vertex buffer serves every pass.
 */
#include "render/gl/gl_filter_painter.h"

#include <epoxy/gl.h>

#include <cmath>
#include <string>

#include "render/gl/target_space_glsl.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Vertex positions are target pixels; they go straight on to the fragment shader, so sourceAt and
// textureAt work in pixels.
constexpr std::string_view kFilterVertexShader = R"(
layout(location = 0) in vec2 position;
out vec2 targetPixel;
void main() {
  gl_Position = clipPositionOf(position);
  targetPixel = position;
}
)";

// What every filter body may use. Offscreen drawing blends straight colour over transparent, so
// what it holds is premultiplied.
constexpr std::string_view kFilterPrelude = R"(#version 330 core
in vec2 targetPixel;
uniform sampler2D source;
uniform sampler2D backdrop;
uniform vec2 targetSize;
uniform float rowDirection;
uniform vec4 sourceArea;
uniform vec4 colour;
uniform float width;
uniform float amount;
out vec4 fragmentColour;
vec2 textureAt(vec2 pixel) {
  vec2 normalised = pixel / targetSize;
  return rowDirection < 0.0 ? vec2(normalised.x, 1.0 - normalised.y) : normalised;
}
vec4 sourceAt(vec2 offset) {
  vec2 pixel = targetPixel + offset;
  if (pixel.x < sourceArea.x || pixel.y < sourceArea.y || pixel.x >= sourceArea.z || pixel.y >= sourceArea.w) {
    return vec4(0.0);
  }
  return texture(source, textureAt(pixel));
}
vec4 backdropAt(vec2 offset) { return texture(backdrop, textureAt(targetPixel + offset)); }
)";

// Appended after the body, so each body must define filtered().
constexpr std::string_view kFilterMain = R"(
void main() { fragmentColour = filtered(); }
)";

}  // namespace

struct GlFilterPainter::Program {
  // The fragment source is prelude, then body, then main, so the body can use sourceAt, backdropAt
  // and the uniforms, and main can call filtered.
  explicit Program(const FilterShader& shader)
      : program("the filter " + std::string(shader.label),
                std::string(kTargetSpaceGlsl) + std::string(kFilterVertexShader),
                std::string(kFilterPrelude) + std::string(shader.fragmentBody) + std::string(kFilterMain)),
        targetSize(program.uniform("targetSize")),
        rowDirection(program.uniform("rowDirection")),
        sourceArea(program.uniform("sourceArea")),
        colour(program.uniform("colour")),
        width(program.uniform("width")),
        amount(program.uniform("amount")) {
    // The program is made current first because glUniform sets values on the current program.
    // Source samples unit 0 and backdrop unit 1, the units runPass and copyBackdrop bind.
    glUseProgram(program.name());
    glUniform1i(program.uniform("source"), 0);
    glUniform1i(program.uniform("backdrop"), 1);
  }

  GlProgram program;
  int targetSize;
  int rowDirection;
  int sourceArea;
  int colour;
  int width;
  int amount;
};

GlFilterPainter::GlFilterPainter() {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  vertexArray_ = vertexArray;
  vertexBuffer_ = vertexBuffer;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Room for 12 floats, six two-component vertices: the two triangles runPass uploads on each
  // pass.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(12 * sizeof(float)), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

GlFilterPainter::~GlFilterPainter() {
  const GLuint vertexBuffer = vertexBuffer_;
  const GLuint vertexArray = vertexArray_;
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

GlFilterPainter::Level::Level(int width, int height)
    : colour{GlTexture(width, height), GlTexture(width, height)},
      framebuffer{GlFramebuffer(colour[0].ref(), GlFramebuffer::Stencil::included),
                  GlFramebuffer(colour[1].ref(), GlFramebuffer::Stencil::none)} {}

GlFilterPainter::Level& GlFilterPainter::levelFor(std::size_t depth, int width, int height) {
  // Growing the vector fills the new slots with empty pointers, which are built below.
  if (levels_.size() <= depth) levels_.resize(depth + 1);
  std::unique_ptr<Level>& level = levels_[depth];
  // A level is kept while its size matches; otherwise it is rebuilt, dropping the old textures and
  // framebuffers.
  if (level && level->colour[0].width() == width && level->colour[0].height() == height) return *level;
  level = std::make_unique<Level>(width, height);
  // Checking each framebuffer binds it, so the last one checked stays bound; openLevel rebinds the
  // first afterwards.
  for (const GlFramebuffer& framebuffer : level->framebuffer) {
    if (!framebuffer.complete()) {
      throw Error("cannot make the offscreen target of filter level " + std::to_string(depth) + " (" +
                  std::to_string(width) + " x " + std::to_string(height) + ")");
    }
  }
  return *level;
}

GlFilterPainter::Program& GlFilterPainter::programFor(const FilterShader& shader) {
  std::unique_ptr<Program>& program = programs_[&shader];
  if (!program) program = std::make_unique<Program>(shader);
  return *program;
}

void GlFilterPainter::openLevel(std::size_t depth, int width, int height) {
  Level& level = levelFor(depth, width, height);
  // Drawing starts in texture 0, whose framebuffer has the stencil the subtree's masks need.
  level.current = 0;
  level.framebuffer[0].bind();
  glDisable(GL_STENCIL_TEST);
  // The stencil write mask is opened before clearing because glClear respects it.
  glStencilMask(0xff);
  glClearColor(0, 0, 0, 0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlFilterPainter::runLeadingPasses(std::size_t depth, std::span<const Filter* const> filters, float scale,
                                       const PixelArea& area, float rowDirection) {
  Level& level = *levels_[depth];
  glDisable(GL_STENCIL_TEST);
  // Leading passes overwrite rather than blend, because each writes a fresh result over the area.
  glDisable(GL_BLEND);
  // With n filters this runs n−1 passes. With three filters it reads texture 0 and then 1, leaving
  // current at 0. With one filter it runs none.
  for (std::size_t pass = 0; pass + 1 < filters.size(); ++pass) {
    const std::size_t into = 1 - level.current;
    level.framebuffer[into].bind();
    runPass(*filters[pass], level.colour[level.current], scale, area, rowDirection);
    level.current = into;
  }
}

void GlFilterPainter::paintLastPass(std::size_t depth, std::span<const Filter* const> filters, float scale,
                                    const PixelArea& area, float rowDirection) {
  const Level& level = *levels_[depth];
  const Filter& last = *filters.back();
  // The backdrop is copied before blending starts, so the filter sees the target as it was.
  if (last.shader->readsBackdrop) copyBackdrop(area, rowDirection);
  glEnable(GL_BLEND);
  // Premultiplied "over" blending, matching the premultiplied contents of the offscreen drawing.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  runPass(last, level.colour[level.current], scale, area, rowDirection);
}

// The target's pixels under the area, into a texture laid out like the target.
void GlFilterPainter::copyBackdrop(const PixelArea& area, float rowDirection) {
  // Sized like level 0's texture, which means openLevel must have made at least one level first.
  const GlTexture& sourceLevel = levels_.front()->colour[0];
  if (!backdrop_ || backdrop_->width() != sourceLevel.width() || backdrop_->height() != sourceLevel.height()) {
    backdrop_ = std::make_unique<GlTexture>(sourceLevel.width(), sourceLevel.height());
  }
  const int height = area.bottom - area.top;
  // With rows running upward the area is flipped: on a 600-pixel-high target, an area with bottom
  // 400 is copied from row 200.
  const int row = rowDirection < 0 ? backdrop_->height() - area.bottom : area.top;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, backdrop_->name());
  // Copies from the currently bound read framebuffer into the same place in the backdrop.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, area.left, row, area.left, row, area.right - area.left, height);
  glActiveTexture(GL_TEXTURE0);
}

void GlFilterPainter::runPass(const Filter& filter, const GlTexture& source, float scale, const PixelArea& area,
                              float rowDirection) {
  const Program& program = programFor(*filter.shader);
  glUseProgram(program.program.name());
  // The source texture has the target's size, because levels are made at the target size.
  glUniform2f(program.targetSize, static_cast<float>(source.width()), static_cast<float>(source.height()));
  glUniform1f(program.rowDirection, rowDirection);
  glUniform4f(program.sourceArea, static_cast<float>(area.left), static_cast<float>(area.top),
              static_cast<float>(area.right), static_cast<float>(area.bottom));
  glUniform4f(program.colour, filter.colour[0], filter.colour[1], filter.colour[2], filter.colour[3]);
  // Width is in game pixels and is scaled to target pixels by |scale|, so width 1 at scale −3
  // becomes 3.
  glUniform1f(program.width, filter.width * std::abs(scale));
  glUniform1f(program.amount, filter.amount);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.name());
  const auto left = static_cast<float>(area.left);
  const auto top = static_cast<float>(area.top);
  const auto right = static_cast<float>(area.right);
  const auto bottom = static_cast<float>(area.bottom);
  // Two triangles covering exactly the area, so the fragment shader runs only inside it.
  const std::array<float, 12> corners = {left, top, right, top, right, bottom, left, top, right, bottom, left, bottom};
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(corners)), corners.data());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
}

}  // namespace twinnel::render
