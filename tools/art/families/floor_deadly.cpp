#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "art/core/pixel_grid.h"
#include "art/families/floor_parts.h"
#include "art/families/floor_tile.h"

// The deadly floor: steel spikes every half block over glowing embers. It keeps its own colours
// in every room, so it reads as danger whatever the room's hue.

namespace twinnel::art {

namespace {

constexpr Ramp kEmbers{ink::lightBeige, ink::midRed, ink::redShadow, ink::shadow, ink::pureBlack};

FacePaint emberBed(FloorSpot spot) {
  if (spot.x % 8 == 4 || spot.y % 8 == 4) return {&kEmbers, Tone::deep};
  if (scattered(spot.x, spot.y, 61, 5)) return {&kEmbers, Tone::base};
  if (scattered(spot.x, spot.y, 62, 13)) return {&kEmbers, Tone::hi};
  return {&kEmbers, Tone::lo};
}

// A spike's foot sits on its point; it is drawn up from there.
constexpr int kSpikeWidth = 5;
constexpr int kSpikeHeight = 7;
constexpr std::array<std::string_view, kSpikeHeight> kSpike{
    "..k..",
    ".kWk.",
    ".kWsk",
    ".kWsk",
    "kWWsk",
    "kWWsk",
    ".kkk.",
};

// The feet of the spikes: every half block, as seen in the tile picture, back ones first.
constexpr std::array<std::pair<int, int>, 8> kSpikeFeet{{{0, 0}, {16, 0}, {8, 4}, {24, 4}, {0, 8}, {16, 8}, {8, 12}, {24, 12}}};

}  // namespace

RgbaImage deadlyFloorPicture(int darker) {
  RgbaImage picture = floorTilePicture(emberBed, darker);
  const Ramp& steel = ramp::steel;
  const Legend legend{{'k', ink::pureBlack}, {'W', shade(steel, Tone::hi, darker)}, {'s', shade(steel, Tone::lo, darker)}};
  // Every foot and its copies a tile away, so spikes crossing the picture's edges carry on
  // from the other side as the tiles repeat; drawn back to front.
  std::vector<std::pair<int, int>> feet;
  for (const auto& [footX, footY] : kSpikeFeet)
    for (const int shiftY : {-kFloorTileHeight, 0, kFloorTileHeight})
      for (const int shiftX : {-kFloorTileWidth, 0, kFloorTileWidth}) feet.emplace_back(footY + shiftY, footX + shiftX);
  std::sort(feet.begin(), feet.end());
  for (const auto& [footY, footX] : feet)
    for (int row = 0; row < kSpikeHeight; ++row)
      for (int column = 0; column < kSpikeWidth; ++column) {
        const char key = kSpike[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        const int x = footX + column - kSpikeWidth / 2;
        const int y = footY + row - (kSpikeHeight - 1);
        if (key != '.' && picture.contains(x, y)) picture.set(x, y, legend.at(key));
      }
  return picture;
}

}  // namespace twinnel::art
