#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "render/gl/gl_framebuffer.h"
#include "render/gl/gl_program.h"
#include "render/gl/gl_texture.h"
#include "render/scene/filter.h"

namespace twinnel::render {

// A rectangle of the target in whole pixels, y down.
struct PixelArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
};

// Paints filtered subtrees. Each nesting level of filters draws its subtree into an offscreen
// target of its own, the size of the real target; its filters then run one after another, the
// last one painting into the target beneath. Needs the GL context for its whole life.
class GlFilterPainter {
 public:
  GlFilterPainter();
  ~GlFilterPainter();
  GlFilterPainter(const GlFilterPainter&) = delete;
  GlFilterPainter& operator=(const GlFilterPainter&) = delete;

  // Binds the level's offscreen target, cleared to transparent with a clear stencil.
  void openLevel(std::size_t depth, int width, int height);

  // Runs all filters but the last over the level's drawing, within `area`, in its own targets.
  void runLeadingPasses(std::size_t depth, std::span<const Filter* const> filters, float scale,
                        const PixelArea& area, float rowDirection);
  // Paints the level's drawing through the last filter into the framebuffer now bound, blending
  // over it. Reads what that framebuffer holds first when the filter wants its backdrop.
  void paintLastPass(std::size_t depth, std::span<const Filter* const> filters, float scale, const PixelArea& area,
                     float rowDirection);

 private:
  struct Level {
    Level(int width, int height);
    std::array<GlTexture, 2> colour;
    // Masks inside the filtered subtree need a stencil; the passes after it do not.
    std::array<GlFramebuffer, 2> framebuffer;
    std::size_t current = 0;  // which colour texture holds the latest result
  };
  struct Program;

  Level& levelFor(std::size_t depth, int width, int height);
  Program& programFor(const FilterShader& shader);
  void copyBackdrop(const PixelArea& area, float rowDirection);
  void runPass(const Filter& filter, const GlTexture& source, float scale, const PixelArea& area, float rowDirection);

  std::vector<std::unique_ptr<Level>> levels_;
  std::unordered_map<const FilterShader*, std::unique_ptr<Program>> programs_;
  std::unique_ptr<GlTexture> backdrop_;
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertexBuffer_ = 0;
};

}  // namespace twinnel::render
