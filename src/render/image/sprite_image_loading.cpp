/*
 * Picks the profile stripper and decoder by content type, PNG or WebP, and wraps any failure in an
 * Error that names the address.
 */
#include "render/image/sprite_image_loading.h"

#include "render/image/colour_profile_stripping.h"
#include "render/image/image_codecs.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

RgbaImage decodeWithoutProfile(std::span<const std::uint8_t> bytes, std::string_view contentType) {
  // The stripped copy is a temporary that lives until decodePng returns, which is all the span
  // needs.
  if (contentType == kPngContentType) return decodePng(stripPngColourProfiles(bytes));
  if (contentType == kWebpContentType) return decodeWebp(stripWebpColourProfiles(bytes));
  throw Error("unsupported image content type \"" + std::string(contentType) + "\"");
}

}  // namespace

RgbaImage loadSpriteImage(const std::string& address, std::span<const std::uint8_t> bytes,
                          std::string_view contentType) {
  try {
    return decodeWithoutProfile(bytes, contentType);
  } catch (const std::exception& cause) {
    throw Error("failed to load spritesheet from " + address, cause);
  }
}

}  // namespace twinnel::render
