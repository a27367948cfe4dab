#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// The words of one line of a room source: split at spaces, except inside a quoted string or a
// JSON list or object, and ending at a `#` outside a string. Fails with a twinnel::Error on an
// unclosed string or bracket.
std::vector<std::string> sourceLineWords(std::string_view line);

// A written value: the JSON it spells (number, true, false, null, string, list or object), or
// else the word itself as a string.
nlohmann::json sourceValue(std::string_view word);

// A number written in blocks, which must be a whole number of eighths. Fails naming `what`.
double blockNumber(std::string_view word, std::string_view what);

// A position or size as descriptions write numbers: whole numbers as integers.
nlohmann::json blockNumberJson(double blocks);

}  // namespace twinnel::world
