#pragma once

#include <string>

#include "app/markdown/markdown_tree.h"

namespace twinnel::app::markdown {

// A markdown tree as text, one block a line, children indented by two spaces:
//   heading 2: "Title"
//   paragraph: strong "a", " b ", em "c", code "x", image texture-fish float-left,
//              link "https://…" ("text")
//   rule / code "sh": "line" "line" / bullets / numbers / quote
// so that a failing case shows the whole tree it made.
std::string describeTree(const Document& document);

}  // namespace twinnel::app::markdown
