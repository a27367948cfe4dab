#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "render/scene/filter.h"

// The small effects drawn over items: outlines, one-colour silhouettes and see-through.

namespace twinnel::render {

extern const FilterShader kOutlineShader;
extern const FilterShader kOneColourShader;
extern const FilterShader kAlphaShader;

// An outline `width` game pixels wide in the colour (0xRRGGBB) around the opaque pixels.
Filter outlineFilter(std::uint32_t colour, float width = 1);
// Every pixel in the colour, keeping its coverage: a silhouette.
Filter oneColourFilter(std::uint32_t colour);
// The whole drawing at this opacity.
Filter alphaFilter(float opacity);

// One filter per kind and colour for a room, made on first use and kept until the room view
// goes. Nodes hold pointers into it, so filters never move.
class FilterCache {
 public:
  // Keyed "outline(<rrggbb>)", "oneColour(<rrggbb>)" and "alpha(0.66)".
  const Filter& outline(std::uint32_t colour);
  const Filter& oneColour(std::uint32_t colour);
  const Filter& alpha66();

  std::size_t size() const { return filters_.size(); }

 private:
  // The filter under the key in `key_`, made from `made` the first time.
  const Filter& cached(const Filter& made);

  std::map<std::string, std::unique_ptr<Filter>, std::less<>> filters_;
  std::string key_;
};

}  // namespace twinnel::render
