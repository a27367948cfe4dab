#pragma once

#include <string_view>

#include "render/screen/emulated_resolution.h"

// How the emulated screen fills the window: the renderer draws every emulated pixel as a square
// of `gameEngineUpscale` device pixels, and what is left of the whole factor that fits (capped so
// filters stay affordable) is applied when the picture is shown, sampled nearest-neighbour.

namespace twinnel::render {

// A width and height in whole pixels.
struct PixelExtent {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelExtent&, const PixelExtent&) = default;
};

// The upscale record, as the store keeps it.
struct Upscale {
  int gameEngineUpscale = 1;
  // The remaining factor when the picture is shown, in logical pixels per canvas pixel.
  double cssUpscale = 1;
  PixelExtent gameEngineScreenSize;  // emulated pixels: where the room, HUD and effects lay out
  PixelExtent canvasSize;            // logical pixels before `cssUpscale`
  bool rotate90 = false;             // portrait touch devices show the game turned
  friend bool operator==(const Upscale&, const Upscale&) = default;
};

// What the scale is computed from.
struct UpscaleInputs {
  // The game's area in logical pixels (the window's inner size on a desktop).
  double areaWidth = 0;
  double areaHeight = 0;
  std::string_view emulatedResolution;  // a key of kEmulatedResolutions
  double devicePixelRatio = 1;          // device pixels per logical pixel
  DeviceType device = DeviceType::desktop;
  int maximumCanvasUpscale = 8;
};

// The screen filters cost per device pixel, so with them on the renderer draws at most 6 times
// the emulated size; without, up to 8.
int maximumCanvasUpscale(bool crtFilter);

// The largest whole factor at which the emulated resolution fits the area (at least 1), split
// into the engine's share and the rest. Fails naming an unknown resolution.
Upscale computeUpscale(const UpscaleInputs& inputs);

// Emulated pixels to logical pixels: `cssUpscale` × `gameEngineUpscale`.
double totalUpscale(const Upscale& upscale);

// A rectangle of the window in device pixels, y down.
struct ShownArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ShownArea&, const ShownArea&) = default;
};

// Where the engine's picture lands in a window of `drawable` device pixels: the emulated screen
// at the whole factor, centred, so the unused sliver (less than one emulated pixel) is shared
// by both sides. A desktop window is never turned.
ShownArea shownArea(const Upscale& upscale, double devicePixelRatio, PixelExtent drawable);

}  // namespace twinnel::render
