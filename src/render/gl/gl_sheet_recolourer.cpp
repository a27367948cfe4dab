/*
 * Builds a room's recoloured sheet on the GPU. draw() sizes or reuses the target texture, fills
 * the colour tables through fillLuts, and then copies each planned group's rectangles from the
 * loaded sheet into the target through drawGroup, passing them through at most three tables. The
 * target and the tables are kept between calls until contextLost drops them. The loaded sheet sits
 * on texture unit 0 and a group's tables on units 1 to 3. draw() turns blending, stencil and
 * scissor off for the copy and turns blending back on at the end.
 */
#include "render/gl/gl_sheet_recolourer.h"

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

#include "render/colour/colour_lut.h"
#include "render/gl/target_space_glsl.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// A group is drawn through at most this many tables: its own swap, then the room's two ambient ones.
constexpr std::size_t kMaxGroupLuts = 3;

// Positions are target pixels, which clipPositionOf turns into clip space; that function comes
// from the target-space GLSL the constructor puts in front of this source. The sheet position
// passes through unchanged, in pixels.
constexpr std::string_view kRecolourVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 sourcePosition;
out vec2 sourcePixel;
void main() {
  gl_Position = clipPositionOf(position);
  sourcePixel = sourcePosition;
}
)";

// Opaque pixels whose cell of a table is set take the cell's colour; the rest pass unchanged.
// Shadows of the two-tone look lose their grades after.
constexpr std::string_view kRecolourFragmentShader = R"(#version 330 core
in vec2 sourcePixel;
uniform sampler2D source;
uniform sampler2D luts[3];
uniform int lutCount;
uniform int hardening;
out vec4 fragmentColour;
vec4 throughLut(sampler2D lut, vec4 colour) {
  if (colour.a < 0.99) return colour;
  ivec3 steps = ivec3(floor(colour.rgb * 63.0 + 0.5));
  vec4 cell = texelFetch(lut, ivec2((steps.b % 8) * 64 + steps.r, (steps.b / 8) * 64 + steps.g), 0);
  return cell.a >= 0.004 ? vec4(cell.rgb, colour.a) : colour;
}
void main() {
  vec4 colour = texelFetch(source, ivec2(floor(sourcePixel)), 0);
  if (lutCount > 0) colour = throughLut(luts[0], colour);
  if (lutCount > 1) colour = throughLut(luts[1], colour);
  if (lutCount > 2) colour = throughLut(luts[2], colour);
  if (hardening == 1) colour.a = colour.a > 0.001 ? 1.0 : 0.0;
  if (hardening == 2) colour = step(vec4(0.999), colour);
  fragmentColour = colour;
}
)";

// Each rectangle becomes two triangles of six vertices with four floats each (target x, y, sheet
// x, y), which is the 24 floats per rect that drawGroup reserves. Target and sheet corners move by
// the same offsets, so the copy is one to one: a 16-wide rect at (10, 20) taken from (100, 0) has
// its top right corner at (26, 20, 116, 0).
void appendRect(std::vector<float>& vertices, const PlacedRect& rect) {
  const auto corner = [&](int dx, int dy) {
    vertices.insert(vertices.end(), {static_cast<float>(rect.x + dx), static_cast<float>(rect.y + dy),
                                     static_cast<float>(rect.sourceX + dx), static_cast<float>(rect.sourceY + dy)});
  };
  corner(0, 0);
  corner(rect.w, 0);
  corner(rect.w, rect.h);
  corner(0, 0);
  corner(rect.w, rect.h);
  corner(0, rect.h);
}

// Draws into one texture while it lives, and gives the window back after.
class RecolourFramebuffer {
 public:
  // The texture is the framebuffer's only colour attachment and it has no stencil. On failure the
  // constructor unbinds and deletes the name itself, because a destructor does not run for an
  // object whose constructor threw.
  explicit RecolourFramebuffer(const GlTexture& texture) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &name_);
      throw Error("cannot draw into the room sheet (" + std::to_string(texture.width()) + " x " +
                  std::to_string(texture.height()) + ")");
    }
  }
  // Binds the window again, so once draw() returns framebuffer 0 is bound.
  ~RecolourFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &name_);
  }
  RecolourFramebuffer(const RecolourFramebuffer&) = delete;
  RecolourFramebuffer& operator=(const RecolourFramebuffer&) = delete;

 private:
  GLuint name_ = 0;
};

}  // namespace

// The sampler units are set once: source on 0 and the tables on 1 to 3, matching the units that
// draw and drawGroup make active. The vertex array records two attributes interleaved in four
// floats.
GlSheetRecolourer::GlSheetRecolourer()
    : program_("the sheet recolouring", std::string(kTargetSpaceGlsl) + std::string(kRecolourVertexShader),
               kRecolourFragmentShader) {
  glUseProgram(program_.name());
  glUniform1i(program_.uniform("source"), 0);
  const std::array<GLint, kMaxGroupLuts> lutUnits{1, 2, 3};
  glUniform1iv(program_.uniform("luts"), static_cast<GLsizei>(lutUnits.size()), lutUnits.data());
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  vertexArray_ = vertexArray;
  vertexBuffer_ = vertexBuffer;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<const void*>(2 * sizeof(float)));  // GL takes offsets as pointers
  glBindVertexArray(0);
}

GlSheetRecolourer::~GlSheetRecolourer() {
  const GLuint vertexBuffer = vertexBuffer_;
  const GLuint vertexArray = vertexArray_;
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

TextureRef GlSheetRecolourer::draw(const TextureRef& loaded, const RoomSheetPlan& plan) {
  // The target is reused while its size matches the plan's; a new size replaces it, and the old
  // texture is deleted with its owner.
  if (!target_ || target_->width() != plan.width || target_->height() != plan.height) {
    target_ = std::make_unique<GlTexture>(plan.width, plan.height);
  }
  // The copy has to replace pixels rather than blend over them, and a stencil or scissor left on
  // by other drawing would cut the rectangles.
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  // Set before fillLuts, which clears the tables with it. An all-zero cell has alpha below 0.004,
  // so the shader passes that colour through unchanged.
  glClearColor(0, 0, 0, 0);
  // Filled before the target's framebuffer is made, because each table clear binds and then
  // unbinds a framebuffer of its own.
  fillLuts(plan.luts);

  const RecolourFramebuffer framebuffer(*target_);
  glViewport(0, 0, plan.width, plan.height);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_.name());
  glUniform2f(program_.uniform("targetSize"), static_cast<float>(plan.width), static_cast<float>(plan.height));
  // Rows run down, as in the batcher's textures (TargetRows::topDown).
  glUniform1f(program_.uniform("rowDirection"), 1.0f);
  glActiveTexture(GL_TEXTURE0);
  // The loaded sheet's ref id is used as its GL texture name.
  glBindTexture(GL_TEXTURE_2D, loaded.id);
  for (const PlannedGroup& group : plan.groups) drawGroup(group);
  // drawGroup leaves a table unit active; unit 0 is made active again for the drawing that
  // follows.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  return target_->ref();
}

// The shader reads each table as 8 by 8 tiles of 64 by 64 cells. A colour is rounded to 64 steps
// per channel; blue picks the tile, red and green the cell within it. For example (1.0, 0.0, 0.5)
// becomes steps (63, 0, 32), which is tile column 0 and row 4, so cell (63, 256).
void GlSheetRecolourer::fillLuts(const std::vector<LutSpec>& specs) {
  while (luts_.size() < specs.size()) luts_.emplace_back(kLutSize, kLutSize);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // With the row length set to the whole table, the skip values pick each patch's corner out of
  // the full table image, so only the patch's pixels are sent.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, kLutSize);
  for (std::size_t index = 0; index < specs.size(); ++index) {
    const PatchedLut lut = lutFor(specs[index]);
    {
      // The clear uses a framebuffer in its own scope, so the framebuffer is unbound before the
      // patches are sent.
      const RecolourFramebuffer clearing(luts_[index]);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindTexture(GL_TEXTURE_2D, luts_[index].name());
    for (const LutPatch& patch : lut.patches) {
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, patch.x);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, patch.y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.w, patch.h, GL_RGBA, GL_UNSIGNED_BYTE,
                      lut.image.pixels.data());
    }
  }
  // The unpack state is set back to its defaults so later uploads, such as GlTexture::upload, read
  // whole images from their start.
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlSheetRecolourer::drawGroup(const PlannedGroup& group) {
  // The shader declares three table samplers, so a larger group cannot be drawn.
  if (group.luts.size() > kMaxGroupLuts) {
    throw Error("a group of the room sheet has " + std::to_string(group.luts.size()) + " colour tables, more than " +
                std::to_string(kMaxGroupLuts));
  }
  for (std::size_t slot = 0; slot < group.luts.size(); ++slot) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + slot));
    // Group.luts indexes into luts_, which fillLuts has just filled for this plan.
    glBindTexture(GL_TEXTURE_2D, luts_[group.luts[slot]].name());
  }
  glUniform1i(program_.uniform("lutCount"), static_cast<GLint>(group.luts.size()));
  // Hardening 1 makes alpha 0 or 1; hardening 2 sets each channel to 1 from 0.999 upward and to 0
  // below it.
  glUniform1i(program_.uniform("hardening"), static_cast<GLint>(group.hardening));
  std::vector<float> vertices;
  vertices.reserve(group.rects.size() * 24);
  for (const PlacedRect& rect : group.rects) appendRect(vertices, rect);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STREAM_DRAW);
  // Four floats per vertex, so a group of 2 rects gives 48 floats and 12 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
  glBindVertexArray(0);
}

}  // namespace twinnel::render
