/*
 * Chooses the style class a menu uses to show a character facing a named direction. Walking always
 * gives the animated walking class. Standing gives the idle animation where the direction both
 * blinks and can stand, otherwise a still frame. That still frame is the own standing frame, or
 * else a walking frame.
 */
#include "render/sprites/menu_character_picture.h"

#include "render/sprites/character_frame_names.h"
#include "world/error.h"
#include "world/geometry/directions.h"

namespace twinnel::render {

namespace {

// Where a direction has no standing pose, the picture stands on the middle walking frame.
constexpr int kFallbackStandingWalkingFrame = 2;

}  // namespace

std::string menuCharacterPictureClass(std::string_view character, std::string_view facingXy8,
                                      MenuCharacterAction action, const PlayableTable& playable) {
  // Unknown names throw before any table is read.
  const auto facing = world::directionXy8FromName(facingXy8);
  if (!facing) throw Error("Invalid facingXy8: " + std::string(facingXy8));
  const int number = world::directionNumber(*facing);
  const std::string c(character);
  const std::string d = directionPart(number);
  if (action == MenuCharacterAction::walking) return "texture-animated-" + c + "_walking_" + d;
  // The direction number indexes the eight rows of the character's poses.
  const PlayableDirection& poses = playable.directionsOf(character)[static_cast<std::size_t>(number)];
  // Blinking alone is not enough: without a standing pose there is nothing to idle on.
  if (poses.blinking && poses.standing) return "texture-animated-" + c + "_idle_" + d;
  if (poses.standing && poses.standing->ownFrame()) return "texture-" + c + "_standing_" + d;
  // Where there is no standing pose, e.g. korvel's zozo facing left, the class names walking frame
  // 2.
  const int walkingFrame = poses.standing ? poses.standing->walkingFrame : kFallbackStandingWalkingFrame;
  return "texture-" + c + "_walking_" + d + "_" + std::to_string(walkingFrame);
}

}  // namespace twinnel::render
