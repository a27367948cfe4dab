#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_pictures.h"
#include "art/core/voxel_render.h"

namespace twinnel::art {
namespace {

using testing::entryOf;
using testing::opaqueAt;
using testing::pictureOf;
using testing::silhouetteMismatch;

// Draws a picture onto a canvas with its pivot (or bottom centre, or the given anchor) at the
// given point.
void placeOnCanvas(RgbaImage& canvas, const std::string& name, int pointX, int pointY,
                   std::optional<ScreenPoint> anchorInPicture = std::nullopt) {
  const ArtEntry& entry = entryOf(name);
  const RgbaImage picture = entry.paint(entry.spec);
  const ScreenPoint anchor = anchorInPicture.value_or(anchorOf(entry.spec));
  const int left = pointX - static_cast<int>(anchor.x);
  const int top = pointY - static_cast<int>(anchor.y);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (opaqueAt(picture, x, y) && canvas.contains(left + x, top + y)) canvas.set(left + x, top + y, picture.at(x, y));
}

const std::vector<std::string> kArchitecturePlanets{"egyptus", "moonbase", "bookworld", "jail",
                                                    "ruradorari", "penitentiary", "market", "safari"};

const std::vector<std::pair<std::string, std::vector<std::string>>> kWallCycles{
    {"egyptus", {"hieroglyphics", "sarcophagus"}},
    {"moonbase", {"coil", "window3", "window2", "window1", "window-clear"}},
    {"bookworld", {"book", "cowboy"}},
    {"jail", {"bars"}},
    {"ruradorari", {"plain", "shield", "armour"}},
    {"penitentiary", {"skeleton", "loop"}},
    {"market", {"more-fruits", "fruits", "passage"}},
    {"safari", {"wall", "shield", "window"}},
};

// The game repeats a floor tile in rows and columns; blocks lie on a diagonal grid, so the
// tile must look the same shifted by half its width and half its height, and have no holes.
TEST(ArchitectureArt, FloorTilesCoverTheFloorAndRepeatOnTheBlockGrid) {
  std::vector<std::string> floors{"generic.floor.deadly", "generic.dark.floor.deadly"};
  for (const std::string& planet : kArchitecturePlanets) floors.push_back(planet + ".floor");
  for (const char* planet : {"egyptus", "moonbase", "ruradorari"}) floors.push_back(std::string(planet) + ".dark.floor");
  for (const std::string& name : floors) {
    const RgbaImage tile = pictureOf(name);
    int holes = 0;
    int offGrid = 0;
    for (int y = 0; y < tile.height; ++y)
      for (int x = 0; x < tile.width; ++x) {
        if (tile.at(x, y).a == 0) ++holes;
        const Rgba shifted = tile.at((x + tile.width / 2) % tile.width, (y + tile.height / 2) % tile.height);
        if (!(shifted == tile.at(x, y))) ++offGrid;
      }
    EXPECT_EQ(holes, 0) << name << " leaves gaps between its tiles";
    EXPECT_EQ(offGrid, 0) << name << " does not sit on the block grid, so its seams double or break";
  }
}

TEST(ArchitectureArt, EachPlanetHasAFloorOfItsOwn) {
  for (std::size_t first = 0; first < kArchitecturePlanets.size(); ++first)
    for (std::size_t second = first + 1; second < kArchitecturePlanets.size(); ++second) {
      const RgbaImage a = pictureOf(kArchitecturePlanets[first] + ".floor");
      const RgbaImage b = pictureOf(kArchitecturePlanets[second] + ".floor");
      int differing = 0;
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          if (!(a.at(x, y) == b.at(x, y))) ++differing;
      EXPECT_GT(differing, a.width * a.height / 8)
          << kArchitecturePlanets[first] << " and " << kArchitecturePlanets[second] << " floors look alike";
    }
}

// A wall of every tile of the cycle, twice round, laid as the game lays them: tile e at e
// blocks along the wall, d2 walls running up to the left and d0 up to the right. Every column
// must be solid from the wall's foot up to its top.
TEST(ArchitectureArt, WallTilesJoinWithoutGaps) {
  for (const auto& [planet, tiles] : kWallCycles)
    for (const bool runsLeft : {true, false}) {
      const std::string side = runsLeft ? ".d2" : ".d0";
      const int count = static_cast<int>(tiles.size()) * 2;
      RgbaImage canvas(16 * count + 32, 8 * count + 80);
      const int startX = runsLeft ? canvas.width - 16 : 16;
      const int startY = canvas.height - 8;
      for (int e = 0; e < count; ++e) {
        const std::string name = planet + ".wall." + tiles[static_cast<std::size_t>(e) % tiles.size()] + side;
        // The game hangs a tile from the foot of its near end.
        const ScreenPoint foot{runsLeft ? 16.0 : 0.0, 56.0};
        placeOnCanvas(canvas, name, startX + (runsLeft ? -16 : 16) * e, startY - 8 * e, foot);
      }
      const int firstColumn = runsLeft ? startX - 16 * count : startX;
      for (int x = firstColumn; x < firstColumn + 16 * count; ++x) {
        // The foot: the last row whose pixel centre lies above the line the wall stands on,
        // rising a pixel every two columns from the first tile's position.
        const int foot = runsLeft ? startY - 1 - (startX - x) / 2 : startY - 1 - (x - startX + 1) / 2;
        int top = foot;
        while (opaqueAt(canvas, x, top - 1)) --top;
        EXPECT_TRUE(opaqueAt(canvas, x, foot)) << planet << side << ": column " << x - firstColumn << " does not reach the foot";
        EXPECT_FALSE(opaqueAt(canvas, x, foot + 1)) << planet << side << ": column " << x - firstColumn << " sinks below the foot";
        EXPECT_GE(foot - top + 1, 40) << planet << side << ": column " << x - firstColumn << " has a hole or a missing top";
      }
    }
}

// The game mirrors d2 art for the other wall at odd camera quarters: the two sides must have
// mirrored outlines so rooms look alike from every quarter.
TEST(ArchitectureArt, WallSidesAreMirroredInLayout) {
  for (const auto& [planet, tiles] : kWallCycles)
    for (const std::string& tile : tiles) {
      const RgbaImage d0 = pictureOf(planet + ".wall." + tile + ".d0");
      const RgbaImage d2 = pictureOf(planet + ".wall." + tile + ".d2");
      EXPECT_EQ(silhouetteMismatch(d0, mirrored(d2)), 0) << planet << " " << tile;
    }
}

// The posts and lintel are separate items; placed as the game places them they must rebuild
// the whole frame, no pixel missing or drawn twice.
TEST(ArchitectureArt, DoorFramePartsRebuildTheWholeFrame) {
  for (const char* style : {"generic", "moonbase", "moonbase.dark"}) {
    const std::string prefix = std::string("door.frame.") + style + ".d2.";
    RgbaImage parts(120, 120);
    RgbaImage whole(120, 120);
    constexpr int cornerX = 40;
    constexpr int cornerY = 100;
    placeOnCanvas(whole, prefix + "whole", cornerX, cornerY);
    placeOnCanvas(parts, prefix + "near", cornerX, cornerY);
    placeOnCanvas(parts, prefix + "top", cornerX + 9, cornerY - 28);
    placeOnCanvas(parts, prefix + "far", cornerX + 24, cornerY - 12);
    int mismatched = 0;
    for (int y = cornerY - 63; y <= cornerY; ++y)
      for (int x = cornerX - 9; x < cornerX + 31; ++x)
        if (!(parts.at(x, y) == whole.at(x, y))) ++mismatched;
    EXPECT_EQ(mismatched, 0) << style;
  }
}

// Legs are stacked twelve pixels a level: base, pillars, threshold. At any height the stack
// must be solid between the threshold and the floor.
TEST(ArchitectureArt, DoorLegsStackSolidlyAtEveryHeight) {
  for (const char* style : {"generic", "moonbase", "moonbase.dark"})
    for (int height = 1; height <= 4; ++height) {
      const std::string prefix = std::string(style) + ".door.legs.";
      RgbaImage canvas(80, 140);
      constexpr int cornerX = 20;
      constexpr int cornerY = 130;
      placeOnCanvas(canvas, prefix + "base.d2", cornerX, cornerY);
      for (int level = 1; level < height; ++level) placeOnCanvas(canvas, prefix + "pillar.d2", cornerX, cornerY - 12 * level);
      placeOnCanvas(canvas, prefix + "threshold.d2", cornerX, cornerY - 12 * height);
      for (int x = cornerX - 7; x < cornerX + 32; ++x) {
        int first = 0;
        while (first < canvas.height && !opaqueAt(canvas, x, first)) ++first;
        int last = canvas.height - 1;
        while (last > first && !opaqueAt(canvas, x, last)) --last;
        int holes = 0;
        for (int y = first; y <= last; ++y)
          if (!opaqueAt(canvas, x, y)) ++holes;
        EXPECT_EQ(holes, 0) << style << " legs " << height << " high, column " << x - cornerX;
        EXPECT_GE(last - first, 12 * height) << style << " legs " << height << " high, column " << x - cornerX;
      }
    }
}

TEST(ArchitectureArt, MoonbaseDoorTransitionMasksCoverTheirEdgesAndMirror) {
  const RgbaImage maskD0 = pictureOf("moonbase.wallDoorTransition.d0.mask");
  const RgbaImage maskD2 = pictureOf("moonbase.wallDoorTransition.d2.mask");
  for (const char* side : {"d0", "d2"}) {
    const RgbaImage edge = pictureOf(std::string("moonbase.wallDoorTransition.") + side);
    const RgbaImage& mask = std::string(side) == "d0" ? maskD0 : maskD2;
    EXPECT_EQ(silhouetteMismatch(edge, mask), 0) << side;
  }
  EXPECT_EQ(silhouetteMismatch(maskD0, mirrored(maskD2)), 0);
}

}  // namespace
}  // namespace twinnel::art
