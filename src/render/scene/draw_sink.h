#pragma once

#include <cstdint>
#include <span>

#include "render/scene/filter.h"

namespace twinnel::render {

// A texture as the scene sees it: the backend's name for it and its size in pixels.
struct TextureRef {
  std::uint32_t id = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

// One corner of a drawn triangle: where it lands (in target pixels, y down), where it samples
// its texture (normalised), and the colour it is multiplied by (RGBA, straight alpha).
struct DrawVertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  std::uint32_t rgba = 0xffffffff;  // red in the lowest byte, as the GPU reads four bytes
};

// Where the scene's drawables send their triangles, in drawing order. The GL backend batches
// them; tests record them.
class DrawSink {
 public:
  virtual ~DrawSink() = default;
  // Triangles in groups of three vertices, all from one texture.
  virtual void triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) = 0;

  // Masks nest. Between `beginMaskShape` and `beginMaskedContent` the triangles draw nothing but
  // mark the mask's shape; until `endMask` the triangles then show only inside that shape (or
  // only outside it, for an inverse mask), and always inside every enclosing mask. The shape is
  // sent again between `endMask` and `finishMask`, to unmark it.
  virtual void beginMaskShape() = 0;
  virtual void beginMaskedContent(bool inverse) = 0;
  virtual void endMask() = 0;
  virtual void finishMask() = 0;

  // Filters nest like masks. Between the two calls the triangles are what the filters work on;
  // `scale` turns the filters' game pixels into target pixels. A sink that cannot filter draws
  // the triangles as they come.
  virtual void beginFilters(std::span<const Filter* const> /*filters*/, float /*scale*/) {}
  virtual void endFilters() {}
};

}  // namespace twinnel::render
