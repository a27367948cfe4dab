#pragma once

#include <string_view>

#include "app/markdown/markdown_tree.h"

namespace twinnel::app::markdown {

// Quotes inside quotes deeper than this are read as text, which bounds the recursion.
inline constexpr int kMaxQuoteDepth = 8;

// Reads the manual's markdown dialect, line by line:
// - "# " to "###### " start headings of levels 1 to 6; a line underlined by three or more "="
//   or "-" is a level-1 heading;
// - three or more "-" with no paragraph above them, or three or more "*" separated by spaces,
//   make a rule;
// - a fence of three backticks, with an optional language after it, opens a code block that the
//   next fence (or the end of the text) closes; lines indented by a tab or three spaces outside
//   a paragraph or list item are code too;
// - "* ", "+ " and "- " start items of a bulleted list, a number with ". " items of a numbered
//   one; each item's text is read for inline markup;
// - lines starting with ">" form a quote, read again as blocks;
// - everything else is paragraphs, which a blank line or two spaces at a line's end close.
// Any bytes are accepted; the work and the tree grow in step with the text.
Document parseMarkdown(std::string_view text);

}  // namespace twinnel::app::markdown
