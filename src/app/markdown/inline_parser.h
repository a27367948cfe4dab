#pragma once

#include <string_view>

#include "app/markdown/markdown_tree.h"

namespace twinnel::app::markdown {

// The runs of a block's text: inline code between single backticks, images, links, emphasis
// ("*", "_") and strong ("**", "__", "~~") that pair up as they open and close, and backslash
// escapes of ASCII punctuation. A mark left without its partner, or a bracket or backtick left
// open, stays as written. Runs of white space become one space and the text is trimmed at
// both ends; non-breaking spaces are kept. Linear in the length of the text.
InlineRuns parseInline(std::string_view text);

}  // namespace twinnel::app::markdown
