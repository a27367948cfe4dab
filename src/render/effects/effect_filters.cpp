/*
 * Makes the outline, one-colour and see-through filters from three fixed shader bodies, and caches
 * one filter per kind and colour. The make functions turn a 0xRRGGBB colour into opaque float
 * channels. FilterCache writes a text key into key_ and looks it up. On a miss it stores a heap
 * copy, so references it has already returned stay valid as the map grows.
 */
#include "render/effects/effect_filters.h"

#include <cmath>
#include <cstdio>

namespace twinnel::render {

namespace {

// Each transparent pixel takes the outline colour as far as its nearest neighbours one width
// away are covered.
constexpr std::string_view kOutlineBody = R"(
vec4 filtered() {
  vec4 own = sourceAt(vec2(0.0));
  float around = max(max(sourceAt(vec2(width, 0.0)).a, sourceAt(vec2(-width, 0.0)).a),
                     max(sourceAt(vec2(0.0, width)).a, sourceAt(vec2(0.0, -width)).a));
  float towardsOutline = (1.0 - own.a) * around;
  return own * (1.0 - towardsOutline) + vec4(colour.rgb, 1.0) * towardsOutline;
}
)";

// Un-premultiplies the pixel, mixes it toward the filter colour by its own alpha, then
// premultiplies again. Opaque pixels become exactly the colour, and fully transparent ones stay
// all zero.
constexpr std::string_view kOneColourBody = R"(
vec4 filtered() {
  vec4 own = sourceAt(vec2(0.0));
  vec3 straight = own.a > 0.0 ? own.rgb / own.a : vec3(0.0);
  return vec4(mix(straight, colour.rgb, own.a) * own.a, own.a);
}
)";

constexpr std::string_view kAlphaBody = R"(
vec4 filtered() { return sourceAt(vec2(0.0)) * amount; }
)";

// Example: 0xff8000 gives red 1, green 128/255 ≈ 0.502, blue 0 and alpha 1.
std::array<float, 4> opaque(std::uint32_t colour) {
  const auto channel = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xffu) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

void appendHex(std::string& key, std::uint32_t colour) {
  char hex[8];
  // Prints only the low 24 bits, zero-padded to six digits, so 0xabc becomes "000abc"; the 8-byte
  // buffer holds the six digits and the terminator.
  std::snprintf(hex, sizeof hex, "%06x", colour & 0xffffffu);
  key += hex;
}

}  // namespace

const FilterShader kOutlineShader{"outline-filter", kOutlineBody};
const FilterShader kOneColourShader{"oneColour-filter", kOneColourBody};
const FilterShader kAlphaShader{"alpha-filter", kAlphaBody};

Filter outlineFilter(std::uint32_t colour, float width) {
  Filter filter{&kOutlineShader, opaque(colour)};
  filter.width = width;
  // The padding is the width rounded up, so a width of 1.5 pads by 2.
  filter.padding = std::ceil(width);
  return filter;
}

Filter oneColourFilter(std::uint32_t colour) { return Filter{&kOneColourShader, opaque(colour)}; }

Filter alphaFilter(float opacity) {
  Filter filter{&kAlphaShader};
  filter.amount = opacity;
  return filter;
}

// The caller builds `made` even when the key is found; it is copied only on a miss.
const Filter& FilterCache::cached(const Filter& made) {
  const auto found = filters_.find(key_);
  if (found != filters_.end()) return *found->second;
  return *filters_.emplace(key_, std::make_unique<Filter>(made)).first->second;
}

const Filter& FilterCache::outline(std::uint32_t colour) {
  key_.assign("outline(");
  appendHex(key_, colour);
  key_ += ')';
  return cached(outlineFilter(colour));
}

const Filter& FilterCache::oneColour(std::uint32_t colour) {
  key_.assign("oneColour(");
  appendHex(key_, colour);
  key_ += ')';
  return cached(oneColourFilter(colour));
}

const Filter& FilterCache::alpha66() {
  key_.assign("alpha(0.66)");
  return cached(alphaFilter(0.66f));
}

}  // namespace twinnel::render
