/*
 * Handles the small tokens of the room source format: splitting a line into words, reading a word
 * as a JSON value, and reading and writing numbers in blocks.
 */
#include "world/authoring/source_tokens.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "world/campaign/json_text_scanner.h"
#include "world/error.h"

namespace twinnel::world {

std::vector<std::string> sourceLineWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  JsonTextScanner scanner;
  for (const char c : line) {
    // A '#' inside a string is kept. Outside strings it ends the line, even inside brackets, which
    // then fails as an unclosed bracket.
    if (!scanner.inString() && c == '#') break;
    // Spaces split words only at the top level, so {"a": 1} stays one word.
    if (scanner.atTopLevel() && (c == ' ' || c == '\t' || c == '\r')) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      continue;
    }
    // take refuses only a closing bracket that has no opening one.
    if (!scanner.take(c)) throw Error(std::string("a closing ") + c + " has no opening bracket");
    word += c;
  }
  if (scanner.inString()) throw Error("a quoted string is not closed");
  if (scanner.depth() > 0) throw Error("a bracket is not closed");
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

nlohmann::json sourceValue(std::string_view word) {
  // Parses without throwing; for example "3" gives 3, "\"3\"" gives the string "3", and hall,
  // which is not JSON, gives the string "hall".
  nlohmann::json value = nlohmann::json::parse(word, nullptr, false);
  if (value.is_discarded()) return std::string(word);
  return value;
}

double blockNumber(std::string_view word, std::string_view what) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be the number: "2x" fails, and inf or nan are refused as not finite.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    throw Error(std::string(what) + " must be a number, not \"" + std::string(word) + "\"");
  }
  // 0.125 times 8 is 1, so it passes; 0.1 times 8 is 0.8, so it fails.
  if (std::trunc(value * 8) != value * 8) {
    throw Error(std::string(what) + " must be a whole number of eighths of a block, not " + std::string(word));
  }
  return value;
}

nlohmann::json blockNumberJson(double blocks) {
  // 2.0 is written as the integer 2; 2.5 stays a double.
  if (std::trunc(blocks) == blocks) return static_cast<std::int64_t>(blocks);
  return blocks;
}

}  // namespace twinnel::world
