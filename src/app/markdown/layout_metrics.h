#pragma once

#include <string_view>

// The measures of a laid-out page, in emulated pixels.

namespace twinnel::app::markdown {

// Gaps, margins and paddings are one block.
inline constexpr int kBlockPx = 8;
// Lines of running text; double-height lines of headings.
inline constexpr int kTextLinePx = 11;
inline constexpr int kDoubleHeightLinePx = 20;
// A rule's bar is half a block high.
inline constexpr int kRuleHeightPx = kBlockPx / 2;

// The sheet's picture for frames it lacks, drawn in place of a texture that does not exist.
inline constexpr std::string_view kMissingSpriteClass = "texture-thisIsABug";
// Its size, for a sheet without even that.
inline constexpr int kMissingSpriteSizePx = 24;

}  // namespace twinnel::app::markdown
