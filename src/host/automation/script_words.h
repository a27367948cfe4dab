#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of script text that the reader and its messages share.

namespace twinnel::host {

// The words of a line, split at blanks, up to a word starting with `#`, which begins a comment.
// A `#` inside a word, as in `key:#`, is part of it.
std::vector<std::string_view> wordsOf(std::string_view line);

// A word as a message quotes it.
std::string inQuotes(std::string_view word);

}  // namespace twinnel::host
