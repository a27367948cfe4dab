#pragma once

#include "art/core/art_book.h"
#include "art/core/voxel_model.h"

// A doorway's pieces. Drawn for a door across a wall that runs along y (the d2 forms; the game
// mirrors them for the other wall): two posts and a lintel eight pixels deep at the room side
// of the door, and, for doors above the floor, legs down to it.

namespace twinnel::art {

// How one style of door is built: its faces take the destination room's hue where the game
// recolours them.
struct DoorStyle {
  Material body;     // posts, lintel and legs
  Material joint;    // joints between blocks, and the inner edge of the opening
  Material trim;     // the keystone or lamp over the opening, and the threshold's sill
};

// door.frame.<style>.d2 with .whole, .far, .near and .top.
void addDoorFrameArt(ArtBook& book, const char* style, const DoorStyle& doorStyle);
// <style>.door.legs.threshold, .pillar and .base, d2.
void addDoorLegsArt(ArtBook& book, const char* style, const DoorStyle& doorStyle);
// The floating threshold of raised doors on a near floor edge, and the doors' shadow masks.
void addFloatingThresholdArt(ArtBook& book, const DoorStyle& doorStyle);

}  // namespace twinnel::art
