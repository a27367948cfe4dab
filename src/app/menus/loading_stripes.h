#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/menus/menu_theme.h"
#include "render/image/rgba_image.h"

// The loading stripes: horizontal bands of two colours, wobbling and scrolling down, that stand
// in for a dialog's border while anything loads, and frame the error dialog.

namespace twinnel::app::menus {

struct StripeBand {
  double y0 = 0;  // from the screen's top, in emulated pixels
  double y1 = 0;
  render::Rgba colour;
};

// At most: eight bands in each of the repeats that meet the screen.
inline constexpr std::size_t kMaxStripeBands = 8 * 10;

// The bands of one frame, top to bottom; made without allocating.
struct StripeBands {
  std::array<StripeBand, kMaxStripeBands> bands{};
  std::size_t count = 0;

  std::span<const StripeBand> view() const { return {bands.data(), count}; }
};

// The bands covering a screen `screenHeight` high at `timeMs`, in the theme's colour pairs.
StripeBands loadingStripes(double timeMs, double screenHeight, MenuTheme theme);

}  // namespace twinnel::app::menus
