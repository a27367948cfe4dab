#include "render/text/text_sprite_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace twinnel::render {

namespace {

constexpr int kVisibleTextRows = kTextBaselineY + 1;

// Coverage below 70% vanishes and above it becomes solid, so smoothed edges turn into pixels.
std::uint8_t hardenedTextAlpha(std::uint8_t coverage) {
  const double alpha = std::clamp(static_cast<double>(coverage) - 178.5, 0.0, 1.0);
  return static_cast<std::uint8_t>(std::lround(alpha * 255));
}

// Each pixel is mixed towards opaque black by its transparency times the strongest alpha among
// its four neighbours, so ink gains a one-pixel black rim and keeps its own colour.
void outlineInBlack(RgbaImage& picture) {
  std::vector<std::uint8_t> alphas;
  alphas.reserve(picture.pixels.size() / 4);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) alphas.push_back(picture.at(x, y).a);
  }
  const auto alphaAt = [&](int x, int y) -> double {
    if (!picture.contains(x, y)) return 0;
    return alphas[static_cast<std::size_t>(y * picture.width + x)] / 255.0;
  };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const double own = alphaAt(x, y);
      const double neighbours =
          std::max({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)});
      const double towardsBlack = (1 - own) * neighbours;
      if (towardsBlack == 0) continue;
      const double alpha = own * (1 - towardsBlack) + towardsBlack;
      const Rgba colour = picture.at(x, y);
      // Mixed with premultiplied colours, then back to straight alpha.
      const auto keep = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel * own * (1 - towardsBlack) / alpha));
      };
      picture.set(x, y, {keep(colour.r), keep(colour.g), keep(colour.b),
                         static_cast<std::uint8_t>(std::lround(alpha * 255))});
    }
  }
}

}  // namespace

TextSpritePicture textSpritePicture(const BitmapFont& font, std::string_view text, TextStyle style) {
  const RgbaImage canvas = font.rasterise(text);
  const int xScale = style.doubleWidth ? 2 : 1;
  const int yScale = style.doubleHeight ? 2 : 1;
  // Text pixel (x, y) is picture pixel (x + 1, y + 1).
  TextSpritePicture sprite{RgbaImage((canvas.width + 1) * xScale + 1, kVisibleTextRows * yScale + 1)};
  for (int y = 0; y < kVisibleTextRows * yScale; ++y) {
    for (int x = 0; x < canvas.width * xScale; ++x) {
      const std::uint8_t alpha = hardenedTextAlpha(canvas.at(x / xScale, y / yScale).a);
      if (alpha != 0) sprite.image.set(x + 1, y + 1, {255, 255, 255, alpha});
    }
  }
  if (style.outline) outlineInBlack(sprite.image);
  sprite.offsetX = -sprite.image.width / 2.0;
  sprite.offsetY = -(kTextBaselineY * yScale + 1);
  return sprite;
}

}  // namespace twinnel::render
