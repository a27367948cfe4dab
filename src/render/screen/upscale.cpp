/*
 * Fits the emulated screen into the window by a whole factor in device pixels. That factor is
 * split between the engine's upscale, capped lower with the CRT filter, and a CSS stretch that
 * covers the rest.
 */
#include "render/screen/upscale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace twinnel::render {

namespace {

constexpr int kMaximumUpscaleWithFilters = 6;
constexpr int kMaximumUpscaleWithoutFilters = 8;

// Dividing by a factor like 11/6 leaves noise in the last bits; it must not add a pixel.
constexpr double kRoundingNoise = 1e-9;

// So a quotient of 1100.0000000001 gives 1100, not 1101.
int ceilOf(double value) { return static_cast<int>(std::ceil(value - kRoundingNoise)); }

}  // namespace

int maximumCanvasUpscale(bool crtFilter) {
  return crtFilter ? kMaximumUpscaleWithFilters : kMaximumUpscaleWithoutFilters;
}

Upscale computeUpscale(const UpscaleInputs& inputs) {
  const EmulatedResolution& resolution = emulatedResolution(inputs.emulatedResolution);
  Upscale upscale;
  double areaWidth = inputs.areaWidth;
  double areaHeight = inputs.areaHeight;
  if (inputs.device != DeviceType::desktop && areaHeight > areaWidth) {
    std::swap(areaWidth, areaHeight);
    upscale.rotate90 = true;
  }
  const double deviceWidth = areaWidth * inputs.devicePixelRatio;
  const double deviceHeight = areaHeight * inputs.devicePixelRatio;
  // A 1280 × 800 area at ratio 1 on zxSpectrum gives min(5, 4.17), so 4; it is never below 1.
  const int whole = std::max(
      static_cast<int>(std::floor(std::min(deviceWidth / resolution.width, deviceHeight / resolution.height))), 1);
  upscale.gameEngineUpscale = std::min(inputs.maximumCanvasUpscale, whole);
  // With whole 8, cap 6 and ratio 2, CSS stretches by 8 / 6 / 2 ≈ 0.667.
  upscale.cssUpscale = static_cast<double>(whole) / upscale.gameEngineUpscale / inputs.devicePixelRatio;
  // The engine sees more than the nominal size: 1280 / 4 and 800 / 4 give 320 × 200.
  upscale.gameEngineScreenSize = {static_cast<int>(std::floor(deviceWidth / whole)),
                                  static_cast<int>(std::floor(deviceHeight / whole))};
  upscale.canvasSize = {ceilOf(areaWidth / upscale.cssUpscale), ceilOf(areaHeight / upscale.cssUpscale)};
  return upscale;
}

double totalUpscale(const Upscale& upscale) { return upscale.cssUpscale * upscale.gameEngineUpscale; }

ShownArea shownArea(const Upscale& upscale, double devicePixelRatio, PixelExtent drawable) {
  // Device pixels per emulated pixel: the whole factor the scale was computed with.
  const double factor = totalUpscale(upscale) * devicePixelRatio;
  // In the example 320 × 4 = 1280 wide, centred in the drawable by halving the leftover, rounding
  // toward zero.
  const int width = static_cast<int>(std::lround(upscale.gameEngineScreenSize.x * factor));
  const int height = static_cast<int>(std::lround(upscale.gameEngineScreenSize.y * factor));
  return {(drawable.x - width) / 2, (drawable.y - height) / 2, width, height};
}

}  // namespace twinnel::render
