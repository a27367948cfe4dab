#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/core/art_book.h"
#include "art/families/character_model.h"

// What the monsters share: they are sculpted like the heroes, from round parts and boxes in their
// own frame of reference (forward, to their left, up), so a creature that faces its way of walking
// turns to any direction from one description, and one that does not is drawn facing one way.

namespace twinnel::art {

inline constexpr ArtSpec kMonsterSpec{24, 24, std::nullopt};
inline constexpr ArtSpec kTallMonsterSpec{24, 32, std::nullopt};

// A monster's parts in one frame of its animation (0 for a still).
using MonsterDesign = std::function<std::vector<BodyPart>(int frame)>;

// The four directions the sheet draws, in radians from +x towards +y: left, away, right and
// towards, as the heroes' directions 0, 2, 4 and 6.
inline constexpr int kFourWayDirections[] = {0, 2, 4, 6};
double facingOfDirection(int directionNumber);

// The parts sculpted facing `facing`, rimmed in black.
Painter sculpted(std::vector<BodyPart> parts, double facing);
// Where shadows fall on the sculpture: all of it the camera sees.
Painter sculptedMask(std::vector<BodyPart> parts, double facing);

// `<name>.d0`, `.d2`, `.d4`, `.d6`, each the design turned to face its way.
void addFourWay(ArtBook& book, const std::string& name, const ArtSpec& spec, const std::vector<BodyPart>& parts);
// `<name>.1` to `.<count>`, one frame of the design each, all facing `facing`.
void addSequence(ArtBook& book, const std::string& name, int count, const MonsterDesign& design, double facing);
// The masks `shadowMask.<name>.d2` and `.d4`: the game mirrors them for d0 and d6.
void addFacingMasks(ArtBook& book, const std::string& name, const ArtSpec& spec, const std::vector<BodyPart>& parts);

// The families of monsters.
void addRobotMonsterArt(ArtBook& book);
void addBeastMonsterArt(ArtBook& book);
void addBubbleMonsterArt(ArtBook& book);

}  // namespace twinnel::art
