/*
 * Splits a line into blank-separated views into the line itself, stopping at the first word that
 * begins with #. It also quotes words for messages.
 */
#include "host/automation/script_words.h"

#include <algorithm>

namespace twinnel::host {

std::vector<std::string_view> wordsOf(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  std::vector<std::string_view> words;
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos && line[start] != '#') {
    // For the last word, find_first_of gives npos, which min turns into the line's end.
    const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string inQuotes(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace twinnel::host
