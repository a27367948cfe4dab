#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "render/colour/swop_map.h"
#include "render/sprites/sprite_option.h"
#include "world/catalogue/room_description.h"

// Which recolouring each picture of the sheet gets in a room: pictures fall into a few groups,
// and each group is drawn through its list of colour look-up tables.

namespace twinnel::render {

// What the room sheet is made for.
struct RoomLook {
  SpriteOption option;
  world::Planet planet = world::Planet::ruradorari;
  world::RoomColor colour;
};

// Rooms of one look share every colour of their sheet.
inline bool operator==(const RoomLook& a, const RoomLook& b) {
  return a.option == b.option && a.planet == b.planet && a.colour.hue == b.colour.hue &&
         a.colour.shade == b.colour.shade;
}

enum class SheetGroup : std::uint8_t {
  plain,  // copied as drawn
  ambient,
  shadow,
  shadowMask,
  lightDark,
  lightMid,
  midDark,
  rightEdge,
  towardsEdge,
  book,
  actionJump,
  actionFire,
  actionCarry,
  actionCarryAndJump,
  hueWhite,
  hueYellow,
  hueCyan,
  hueGreen,
  hueMagenta,
  deactivated,
  deactivatedZozo,
  deactivatedViroz,
  doughnutted,
  mirrorReflection,
  sceneryPlayer,
};

// The group of a base picture in the room.
SheetGroup baseGroupOf(std::string_view name, const RoomLook& look);

// The group of a variant picture; none when the option does not make that variant, so it shows
// the base picture.
std::optional<SheetGroup> variantGroupOf(std::string_view base, std::string_view suffix, const RoomLook& look);

enum class LutKind : std::uint8_t { sparse, voronoi };

struct LutSpec {
  LutKind kind = LutKind::sparse;
  SwopMap swops;
  friend bool operator==(const LutSpec&, const LutSpec&) = default;
};

// How shadows are hardened for the two-tone look after their colours.
enum class AlphaHardening : std::uint8_t { none, binariseAlpha, hardenChannels };

struct GroupFilters {
  std::vector<LutSpec> luts;  // in drawing order
  AlphaHardening hardening = AlphaHardening::none;
};

GroupFilters filtersOf(SheetGroup group, const RoomLook& look);

// The room's ambient swaps: what every ordinary picture is seen through.
std::vector<LutSpec> ambientLuts(const RoomLook& look);

}  // namespace twinnel::render
