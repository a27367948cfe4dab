/*
 * Turns lists of body parts into named entries in the art book. Each helper wraps a sculpting call
 * in a Painter closure that keeps the parts and a facing angle, so the picture is drawn only when
 * that Painter is called with a spec. The adders below name entries by direction or by frame, and
 * addMonsterArt runs the three families' adders in turn.
 */
#include "art/families/monster_art.h"

#include <numbers>
#include <utility>

#include "art/core/inks.h"
#include "art/core/model_painters.h"
#include "art/families/korvel_art.h"

namespace twinnel::art {

// Each step is an eighth of a turn: direction 2 gives pi/2, about 1.57, and 6 gives 3pi/2.
double facingOfDirection(int directionNumber) { return directionNumber * std::numbers::pi / 4; }

Painter sculpted(std::vector<BodyPart> parts, double facing) {
  return [parts = std::move(parts), facing](const ArtSpec& spec) { return characterPicture(parts, facing, spec); };
}

Painter sculptedMask(std::vector<BodyPart> parts, double facing) {
  return [parts = std::move(parts), facing](const ArtSpec& spec) {
    // The mask comes from the full sculpted picture, so it has the same outline as sculpted() at
    // that facing.
    return silhouetteOf(characterPicture(parts, facing, spec), ink::kMaskInk);
  };
}

void addFourWay(ArtBook& book, const std::string& name, const ArtSpec& spec, const std::vector<BodyPart>& parts) {
  for (const int direction : kFourWayDirections)
    book.add(name + ".d" + std::to_string(direction), spec, sculpted(parts, facingOfDirection(direction)));
}

void addSequence(ArtBook& book, const std::string& name, int count, const MonsterDesign& design, double facing) {
  // Designs take 0-based frames but names start at 1: a count of 2 gives `.1` from design(0) and
  // `.2` from design(1). Every frame uses kMonsterSpec, whatever size the monster is.
  for (int frame = 0; frame < count; ++frame)
    book.add(name + "." + std::to_string(frame + 1), kMonsterSpec, sculpted(design(frame), facing));
}

void addFacingMasks(ArtBook& book, const std::string& name, const ArtSpec& spec, const std::vector<BodyPart>& parts) {
  for (const int direction : {2, 4})
    book.add("shadowMask." + name + ".d" + std::to_string(direction), spec,
             sculptedMask(parts, facingOfDirection(direction)));
}

void addMonsterArt(ArtBook& book) {
  addRobotMonsterArt(book);
  addBeastMonsterArt(book);
  addBubbleMonsterArt(book);
}

}  // namespace twinnel::art
