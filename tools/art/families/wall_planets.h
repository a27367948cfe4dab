#pragma once

#include <string_view>

#include "art/families/wall_face.h"

// Each planet's wall tiles, by tile name. Asking for a tile the planet does not have fails,
// naming it.

namespace twinnel::art {

WallFace ruradorariWall(std::string_view tile);
WallFace jailWall(std::string_view tile);
WallFace marketWall(std::string_view tile);
WallFace moonbaseWall(std::string_view tile);
WallFace egyptusWall(std::string_view tile);
WallFace bookworldWall(std::string_view tile);
WallFace penitentiaryWall(std::string_view tile);
WallFace safariWall(std::string_view tile);

// The moon base's rounded hull edge where a wall stops at a doorway.
WallFace moonbaseDoorTransition(WallSide side);
// The moon base's console screens and door transitions.
void addMoonbaseWallExtras(ArtBook& book);

// The failure for a tile a planet's walls do not have.
[[noreturn]] void failUnknownWallTile(std::string_view planet, std::string_view tile);

}  // namespace twinnel::art
