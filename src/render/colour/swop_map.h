#pragma once

#include <span>
#include <vector>

#include "render/colour/option_colours.h"
#include "render/image/rgba_image.h"

namespace twinnel::render {

struct ColourSwop {
  Rgba from;
  Rgba to;
  friend bool operator==(const ColourSwop&, const ColourSwop&) = default;
};

// Colour replacements, one per source colour: setting a source again replaces its target, so a
// later rule wins over an earlier one.
class SwopMap {
 public:
  void set(Rgba from, Rgba to);
  std::span<const ColourSwop> swops() const { return swops_; }
  friend bool operator==(const SwopMap&, const SwopMap&) = default;

 private:
  std::vector<ColourSwop> swops_;
};

// Each named source colour of the art's palette to the named colour of the option's palette.
SwopMap makeSwopMap(const OptionColours& colours, const NamedSwops& swops, bool dimmed);

// A colour with each 8-bit channel multiplied by the factor, fractions dropped.
Rgba darkened(Rgba colour, double factor);

}  // namespace twinnel::render
