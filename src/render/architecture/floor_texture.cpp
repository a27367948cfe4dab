/*
 * Picks the tile frame name: "generic" with "floor.deadly" for deadly floors, or the scenery
 * planet with "floor" for standable ones. Any other type throws. The name "<owner>.dark.<name>" is
 * used only when the room is dimmed and the sheet has that frame.
 */
#include "render/architecture/floor_texture.h"

#include "world/catalogue/named_enum.h"
#include "world/error.h"

namespace twinnel::render {

std::string floorTextureId(world::FloorType floorType, world::Planet scenery, bool dimmed, const SpriteTables& sheet) {
  std::string owner;
  std::string name;
  switch (floorType) {
    case world::FloorType::deadly:
      owner = "generic";
      name = "floor.deadly";
      break;
    case world::FloorType::standable:
      owner = std::string(world::nameOf(scenery));
      name = "floor";
      break;
    default:
      throw Error("floorTextureId called with floorType \"" + std::string(world::nameOf(floorType)) + "\"");
  }
  std::string dark = owner + ".dark." + name;
  if (dimmed && sheet.frames.contains(dark)) return dark;
  return owner + "." + name;
}

}  // namespace twinnel::render
