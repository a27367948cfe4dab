#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/gl/gl_filter_painter.h"
#include "render/gl/gl_program.h"
#include "render/scene/draw_sink.h"

namespace twinnel::render {

// Which way rows run in the target: the screen counts from its bottom row, a texture we draw
// into from its top row (so it reads back, and samples, like a decoded picture).
enum class TargetRows { bottomUp, topDown };

// Collects triangles and draws each run of one texture in a single draw call.
class GlSpriteBatcher final : public DrawSink {
 public:
  GlSpriteBatcher();
  ~GlSpriteBatcher() override;
  GlSpriteBatcher(const GlSpriteBatcher&) = delete;
  GlSpriteBatcher& operator=(const GlSpriteBatcher&) = delete;

  // Starts drawing into a target of this size; counts draw calls from zero.
  void begin(int targetWidth, int targetHeight, TargetRows rows);
  void triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) override;
  // Draws what is still collected.
  void flush();

  // Masks use the stencil buffer, which each target must have: a mask marks its shape by
  // raising the stencil one level inside the enclosing masks' shape.
  void beginMaskShape() override;
  void beginMaskedContent(bool inverse) override;
  void endMask() override;
  void finishMask() override;

  // A filtered subtree is drawn into an offscreen target, then painted through its filters.
  void beginFilters(std::span<const Filter* const> filters, float scale) override;
  void endFilters() override;

  int drawCalls() const { return drawCalls_; }

 private:
  GlProgram program_;
  int targetSizeUniform_ = -1;
  int rowDirectionUniform_ = -1;
  int discardBelowUniform_ = -1;
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertexBuffer_ = 0;
  std::vector<DrawVertex> pending_;
  TextureRef pendingTexture_;
  int drawCalls_ = 0;
  // Per open mask, whether it shows its content outside its shape.
  static constexpr std::size_t kDeepestMask = 16;
  std::array<bool, kDeepestMask> maskInverse_{};
  int maskDepth_ = 0;

  // Per open filter scope: its filters, the area its triangles covered, and what to restore.
  struct FilterScope {
    std::span<const Filter* const> filters;
    float scale = 1;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    int maskDepth = 0;
    std::uint32_t framebuffer = 0;
  };
  static constexpr std::size_t kDeepestFilter = 4;
  std::array<FilterScope, kDeepestFilter> filterScopes_{};
  std::size_t filterDepth_ = 0;
  GlFilterPainter filterPainter_;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  float rowDirection_ = 1;

  void useBatchProgram();
  void cover(float left, float top, float right, float bottom);
  PixelArea paintedArea(const FilterScope& scope) const;
  void markMaskShape(int level, unsigned stencilOperation);
  void showContentOfMasks();
};

}  // namespace twinnel::render
