/*
 * Builds a far wall's sprites for the current camera quarter, with positions taken from the layout
 * functions. Items without a wall config draw nothing, and neither do near walls. Otherwise each
 * tile gets one still, named from the planet, the tile, an optional dark prefix and the mirrored
 * art number. On the moon base each tile may also get an animated screen, and the tile last on
 * screen gets a doorway-edge still unless it is a coil or another wall stands beyond it. buildWall
 * is registered with quarterKey in kWallAppearance.
 */
#include <algorithm>
#include <cmath>

#include "render/appearance/appearance_kinds.h"
#include "render/architecture/side_facing.h"
#include "render/architecture/wall_layout.h"
#include "render/depth/fixed_z_index.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/boxes.h"
#include "world/geometry/direction_vectors.h"
#include "world/room/box_overlap.h"

// Far walls: a row of the planet's tiles, with the moon base's screens playing over its windows.

namespace twinnel::render {

namespace {

// Added once per tile index to the item's hash and wrapped into [0, 1), so neighbouring screens
// start at different frames: with hash 0.5, tile 1 starts at phase 0.118 (1.118 wrapped).
constexpr double kWallScreenPhaseStep = 0.618033988749895;

// An explicit tile list fixes the count; otherwise the wall's length along its width axis is cut
// into 16-pixel tiles, rounded half away from zero, so a 40-pixel run gives lround(2.5) = 3 tiles.
int wallTileCount(const world::LiveItem& wall, const SideFacing& facing, const world::WallConfig& config) {
  if (config.tiles) return static_cast<int>(config.tiles->size());
  return static_cast<int>(std::lround(world::boxExtent(wall.box(), facing.width) / 16));
}

void addMoonbaseScreen(AppearanceBuilder& builder, std::string_view tile, int index, const PlacedPicture& placed,
                       int unmirroredArt) {
  // A sheet with no screen animation for this tile name adds nothing, so plain tiles can go
  // without screens.
  if (!builder.sheetHasAnimation({"moonbase.wall.screen.", tile, ".d2"})) return;
  SpriteDescriptor& screen = builder.animation({"moonbase.wall.screen.", tile, ".d2"});
  screen.startFramePhase = std::fmod(builder.item().hash + index * kWallScreenPhaseStep, 1.0);
  screen.paused = builder.context().paused;
  // Only unmirrored art number 2 leaves the screen unflipped, and wallScreenOffset chooses its
  // side with the same test.
  screen.flipX = unmirroredArt != 2;
  const world::Xy offset = wallScreenOffset(unmirroredArt);
  screen.x = placed.position.x + offset.x;
  screen.y = placed.position.y + offset.y;
  screen.label = "wallAnimations";
}

// Each candidate the spatial index returns for the column counts only if it is a wall and its box
// really overlaps the column.
bool wallStandsIn(const world::LiveRoom& room, const world::Box& column, world::ItemHandle self) {
  world::Neighbourhood neighbourhood;
  room.spatialIndex().getCuboidNeighbourhood(column, self, neighbourhood);
  return std::any_of(neighbourhood.begin(), neighbourhood.end(), [&](world::ItemHandle handle) {
    const world::LiveItem& item = room.item(handle);
    return item.type == world::ItemType::wall && world::boxesOverlap(item.box(), column);
  });
}

// A moon-base wall row that ends at a doorway shows the doorway's edge over its last tile.
void addDoorTransition(AppearanceBuilder& builder, const SideFacing& facing, std::string_view art, int unmirroredArt,
                       const PlacedPicture& placed) {
  const AppearanceContext& context = builder.context();
  const world::Box probe = doorwayProbe(builder.item().box(), facing, unmirroredArt, context.quarter);
  // The wall's own handle is looked up by id so the neighbourhood query can be given it alongside
  // the probe.
  const world::ItemHandle self = context.room.find(builder.item().id);
  // A wall standing in the probe column means the row turns a corner rather than ending at a
  // doorway, so no transition is drawn.
  if (wallStandsIn(context.room, probe, self)) return;
  SpriteDescriptor& transition =
      builder.still({"moonbase.wallDoorTransition.d", art, context.dimmed ? ".dark" : ""});
  transition.x = placed.position.x;
  transition.y = placed.position.y;
  transition.pivot = placed.pivot;
  transition.flipX = placed.flipX;
  transition.label = "wallDoorTransition";
}

void buildWall(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::LiveItem& wall = builder.item();
  const AppearanceContext& context = builder.context();
  const auto* config = configOf<world::WallConfig>(wall);
  if (config == nullptr || isNearWall(wall, context.quarter)) return;
  const SideFacing facing = SideFacing::of(world::unitVectorOf(config->direction));
  const std::string_view planet = world::nameOf(context.room.planet);
  // The art number picks the sheet frame and is mirrored at flipping quarters. The unmirrored
  // number below keeps the wall's true turned direction, which the screen's side and the doorway
  // probe's diagonal depend on.
  const std::string_view art = directionDigit(wallArtNumber(facing, context.quarter));
  const int unmirroredArt = turnedFourWayNumber(facing.vector, context.quarter);
  // The wall's thickness along the axis it faces, which wallTilePlacement uses to push tiles
  // outward on the negative side.
  const double depth = world::boxExtent(wall.box(), facing.direction);
  const int count = wallTileCount(wall, facing, *config);
  for (int index = 0; index < count; ++index) {
    const std::string_view tile =
        config->tiles ? world::nameOf((*config->tiles)[static_cast<std::size_t>(index)]) : std::string_view{"plain"};
    const PlacedPicture placed = wallTilePlacement(facing, depth, index, context.quarter);
    // Dimmed rooms use the dark frame only where the sheet has one for this tile and art;
    // otherwise the normal frame is drawn.
    const bool dark = context.dimmed && builder.sheetHasFrame({planet, ".dark.wall.", tile, ".d", art});
    SpriteDescriptor& sprite = builder.still({planet, dark ? ".dark" : "", ".wall.", tile, ".d", art});
    sprite.x = placed.position.x;
    sprite.y = placed.position.y;
    sprite.pivot = placed.pivot;
    sprite.flipX = placed.flipX;
    sprite.label = "wallAppearance";
    // Screens and doorway transitions exist only on the moon base, so other planets stop after the
    // tile still.
    if (context.room.planet != world::Planet::moonbase) continue;
    addMoonbaseScreen(builder, tile, index, placed, unmirroredArt);
    const bool coil = config->tiles && (*config->tiles)[static_cast<std::size_t>(index)] == world::WallTile::coil;
    // A coil tile gets no doorway edge even when it is last on screen.
    if (index == lastTileOnScreen(facing, count, context.quarter) && !coil) {
      addDoorTransition(builder, facing, art, unmirroredArt, placed);
    }
  }
}

}  // namespace

const AppearanceKind kWallAppearance{quarterKey, buildWall, nullptr};

}  // namespace twinnel::render
