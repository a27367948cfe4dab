// Mutates inputs that are JSON as JSON. Changing bytes of a large JSON document nearly always
// breaks its syntax, so the readers behind the parser would rarely see anything new: here a
// value is replaced, dropped, copied from elsewhere in the document or nudged, and the result
// is always JSON. Every other mutation, and every input that is not JSON, goes to libFuzzer's
// own byte-level mutations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/campaign/bounded_json.h"
#include "world/error.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::json;
using Random = std::minstd_rand;

// Values that readers tend to treat specially: absent, the wrong type, empty, zero, negative,
// fractional, beyond 32 and 53 bits, and far beyond any sensible size.
const std::array<Json, 15> kTellingValues{nullptr, true,  false, 0,  -1, 1, 0.5, -0.0, 4294967296.0, 9007199254740993u,
                                          1e308,   -1e308, "",    Json::array(), Json::object()};

// Every value of the document, each container before its elements.
void collectValues(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& element : value) collectValues(element, values);
}

std::size_t below(Random& random, std::size_t bound) {
  return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

void dropAMember(Json& container, Random& random) {
  if (container.empty()) return;
  const std::size_t index = below(random, container.size());
  if (container.is_array()) {
    container.erase(index);
  } else {
    auto member = container.begin();
    std::advance(member, static_cast<std::ptrdiff_t>(index));
    container.erase(member);
  }
}

void nudgeNumber(Json& number, Random& random) {
  constexpr std::array<double, 6> kFactors{-1, 2, 0.5, 1000, 1e-9, 3.0 / 8};
  number = number.get<double>() * kFactors[below(random, kFactors.size())];
}

void mutateValue(std::vector<Json*>& values, Random& random) {
  Json& target = *values[below(random, values.size())];
  switch (below(random, 4)) {
    case 0:
      target = kTellingValues[below(random, kTellingValues.size())];
      break;
    case 1:
      if (target.is_structured()) dropAMember(target, random);
      break;
    case 2: {
      // Copied before the assignment: the source may lie inside the target.
      const Json source = *values[below(random, values.size())];
      target = source;
      break;
    }
    default:
      if (target.is_number()) nudgeNumber(target, random);
      if (target.is_array() && !target.empty()) target.push_back(Json(target[below(random, target.size())]));
      break;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  Random random(seed);
  if (below(random, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  Json document;
  try {
    document = twinnel::world::parseUntrustedJson(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const twinnel::Error&) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::vector<Json*> values;
  collectValues(document, values);
  mutateValue(values, random);
  const std::string mutated = document.dump();
  if (mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, mutated.data(), mutated.size());
  return mutated.size();
}
