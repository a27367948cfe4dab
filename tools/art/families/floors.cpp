#include <string>
#include <vector>

#include "art/families/floor_parts.h"
#include "art/families/floor_tile.h"
#include "art/families/korvel_art.h"

// The floors of the eight planets, one block of each as a tile the game repeats, in the room's
// colour; the deadly floor; and the floor's edges.

namespace twinnel::art {

namespace {

constexpr ArtSpec kFloorSpec{kFloorTileWidth, kFloorTileHeight, std::nullopt};
constexpr int kDarkFloorShade = 1;
constexpr Ramp kGrimFloor{ink::replaceLight, ink::replaceDark, ink::shadow, ink::pureBlack, ink::pureBlack};

FacePaint paint(const Ramp& colours, Tone tone) { return {&colours, tone}; }

bool onCorner(FloorSpot spot, int inset) {
  const int far = kBlockSide - 1 - inset;
  return (spot.x == inset || spot.x == far) && (spot.y == inset || spot.y == far);
}

// Four flagstones to the block, worn and pitted.
FacePaint castleFlagstones(FloorSpot spot) {
  if (spot.x % 8 == 0 || spot.y % 8 == 0) return paint(ramp::room, Tone::lo);
  if (spot.x % 8 == 7 || spot.y % 8 == 7) return paint(ramp::room, Tone::hi);
  return paint(ramp::room, scattered(spot.x, spot.y, 51, 11) ? Tone::lo : Tone::base);
}

// One slab to the block, bolted down at its corners.
FacePaint jailSlabs(FloorSpot spot) {
  if (spot.x == 0 || spot.y == 0) return paint(ramp::room, Tone::deep);
  if (onCorner(spot, 3)) return paint(ramp::steel, Tone::lo);
  if (spot.x == 1 || spot.y == 1) return paint(ramp::room, Tone::lo);
  return paint(ramp::room, scattered(spot.x, spot.y, 59, 19) ? Tone::lo : Tone::base);
}

// Tiles in two tones, chequered, with a glaze spot on each.
FacePaint marketChequers(FloorSpot spot) {
  const bool darkTile = (spot.x / 8 + spot.y / 8) % 2 == 1;
  if (spot.x % 8 == 3 && spot.y % 8 == 3) return paint(ramp::room, Tone::hi);
  return paint(ramp::room, darkTile ? Tone::lo : Tone::base);
}

// Deck plates with a grating in the middle and a rivet in each corner.
FacePaint moonbaseDeck(FloorSpot spot) {
  if (spot.x == 0 || spot.y == 0) return paint(ramp::room, Tone::deep);
  if (onCorner(spot, 2)) return paint(ramp::steel, Tone::hi);
  const bool grating = spot.x >= 5 && spot.x <= 10 && spot.y >= 5 && spot.y <= 10;
  if (grating) return paint(spot.x % 2 == 1 ? ramp::outline : ramp::steel, Tone::lo);
  if (spot.x == 1 || spot.y == 1) return paint(ramp::room, Tone::hi);
  return paint(ramp::room, Tone::base);
}

// Long sandstone slabs dusted with sand.
FacePaint egyptusSandstone(FloorSpot spot) {
  if (spot.y == 0 || (spot.x == 0 && spot.y < 8) || (spot.x == 8 && spot.y >= 8)) return paint(ramp::room, Tone::lo);
  if (scattered(spot.x, spot.y, 52, 7)) return paint(ramp::room, Tone::hi);
  if (scattered(spot.x, spot.y, 53, 9)) return paint(ramp::room, Tone::lo);
  return paint(ramp::room, Tone::base);
}

// Floorboards, four to the block, their ends staggered.
FacePaint bookworldBoards(FloorSpot spot) {
  const int board = spot.x / 4;
  if (spot.x % 4 == 0) return paint(ramp::room, Tone::lo);
  if (spot.y == (board * 7 + 3) % kBlockSide) return paint(ramp::room, Tone::lo);
  if (spot.x % 4 == 2 && scattered(board, spot.y / 3, 54, 3)) return paint(ramp::room, Tone::hi);
  return paint(ramp::room, Tone::base);
}

// Dark, cracked stone with a drain in the middle of every block.
FacePaint penitentiaryDrains(FloorSpot spot) {
  if (spot.x == 0 || spot.y == 0) return paint(kGrimFloor, Tone::deep);
  const bool drain = spot.x >= 6 && spot.x <= 9 && spot.y >= 6 && spot.y <= 9;
  if (drain) return paint((spot.x + spot.y) % 2 == 0 ? ramp::steel : ramp::outline, Tone::lo);
  const bool crack = (spot.x == 12 && spot.y > 2 && spot.y < 7) || (spot.y == 3 && spot.x > 11 && spot.x < 15);
  if (crack) return paint(kGrimFloor, Tone::lo);
  return paint(kGrimFloor, scattered(spot.x, spot.y, 55, 13) ? Tone::hi : Tone::base);
}

// Baked earth, cracked into plates, with a tuft of dry grass here and there.
FacePaint safariEarth(FloorSpot spot) {
  const bool tuft = (spot.x == 4 || spot.x == 5) && spot.y == 11;
  if (tuft || (spot.x == 12 && (spot.y == 4 || spot.y == 5))) return paint(ramp::leaf, Tone::base);
  const bool crack = (spot.y == (spot.x * 3 / 4 + 2) % kBlockSide && spot.x < 9) || (spot.x == 9 && spot.y > 8);
  if (crack) return paint(ramp::room, Tone::lo);
  return paint(ramp::room, scattered(spot.x, spot.y, 58, 23) ? Tone::hi : Tone::base);
}

struct PlanetFloor {
  const char* planet;
  FacePaint (*design)(FloorSpot);
  bool hasDarkForm;
};

const std::vector<PlanetFloor>& planetFloors() {
  static const std::vector<PlanetFloor> floors = {
      {"egyptus", egyptusSandstone, true},    {"moonbase", moonbaseDeck, true},
      {"bookworld", bookworldBoards, false},  {"jail", jailSlabs, false},
      {"ruradorari", castleFlagstones, true}, {"penitentiary", penitentiaryDrains, false},
      {"market", marketChequers, false},      {"safari", safariEarth, false},
  };
  return floors;
}

}  // namespace

void addFloorArt(ArtBook& book) {
  for (const PlanetFloor& floor : planetFloors()) {
    const FloorDesign design = floor.design;
    book.add(std::string(floor.planet) + ".floor", kFloorSpec,
             [design](const ArtSpec&) { return floorTilePicture(design, 0); });
    if (!floor.hasDarkForm) continue;
    book.add(std::string(floor.planet) + ".dark.floor", kFloorSpec,
             [design](const ArtSpec&) { return floorTilePicture(design, kDarkFloorShade); });
  }
  book.add("generic.floor.deadly", kFloorSpec, [](const ArtSpec&) { return deadlyFloorPicture(0); });
  book.add("generic.dark.floor.deadly", kFloorSpec, [](const ArtSpec&) { return deadlyFloorPicture(kDarkFloorShade); });
  addFloorEdgeArt(book);
}

}  // namespace twinnel::art
