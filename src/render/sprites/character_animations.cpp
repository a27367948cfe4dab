/*
 * Builds the characters' animation table: for each playable character, a four-entry walking cycle
 * in each of eight directions and an idle animation for each direction whose poses allow one, then
 * the direction illustrations, fade-outs, shines and the alternating shines used while joined. An
 * idle animation starts as a fixed-length list of the standing pose; the character's script
 * overwrites ranges with look and blink poses and may then put a lead-in in front. Frame names
 * follow character.pose.dN, built with directionPart.
 */
#include "render/sprites/character_animations.h"

#include <string>
#include <vector>

#include "render/sprites/character_frame_names.h"
#include "render/sprites/frame_catalogue.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Half an entry per 40 ms, so each entry shows for 80 ms.
constexpr double kCharacterAnimationSpeed = 0.5;

struct EntryRange {
  int from;
  int to;
};

// Entry positions, counted from 0, of the idle lists before any lead-in is put in front.
struct IdleScript {
  int length;
  EntryRange looking1;
  EntryRange looking2;
  int blinkWhileLooking;
  std::vector<EntryRange> blinks;
  bool leadInPerLook;  // 20 more entries of the standing pose in front per kind of look
};

const IdleScript& idleScriptOf(std::string_view character) {
  // Zozo blinks twice near the end of every four seconds; Zevur closes his eyes for longer.
  static const IdleScript zozoScript{50, {7, 16}, {17, 26}, 17, {{47, 47}, {49, 49}}, true};
  // Any character other than the first playable one gets this script: 100 entries, eight seconds,
  // with the eyes shut from entry 80 to 99, 1.6 s.
  static const IdleScript virozScript{100, {40, 54}, {55, 69}, 55, {{80, 99}}, false};
  return character == kPlayableCharacters[0] ? zozoScript : virozScript;
}

// Inclusive at both ends; the range must lie inside the list, as the indexing is unchecked.
void fillEntries(std::vector<std::string>& entries, EntryRange range, const std::string& frame) {
  for (int entry = range.from; entry <= range.to; ++entry) entries[static_cast<std::size_t>(entry)] = frame;
}

std::string walkingFrameName(std::string_view character, int direction, int frame) {
  return std::string(character) + ".walking." + directionPart(direction) + "." + std::to_string(frame);
}

void addWalking(AnimationTable& animations, std::string_view character) {
  for (int direction = 0; direction < 8; ++direction) {
    std::vector<std::string> frames;
    // Frames 1, 2, 3, 2 make a back-and-forth stride from three pictures.
    for (const int frame : {1, 2, 3, 2}) frames.push_back(walkingFrameName(character, direction, frame));
    animations[std::string(character) + ".walking." + directionPart(direction)] = {frames, kCharacterAnimationSpeed};
  }
}

void addIdles(AnimationTable& animations, std::string_view character, const PlayableDirections& directions) {
  for (int direction = 0; direction < 8; ++direction) {
    const PlayableDirection& poses = directions[static_cast<std::size_t>(direction)];
    // Directions lacking a blinking or a standing pose get no idle animation, so idleAnimation's
    // standing check cannot fail when called from here.
    if (!poses.blinking || !poses.standing) continue;
    animations[std::string(character) + ".idle." + directionPart(direction)] =
        idleAnimation(character, direction, poses);
  }
}

// Zevur's walking frame 2, turned to each direction in turn: the pictures of the direction options.
void addDirectionIllustrations(AnimationTable& animations) {
  struct Illustration {
    const char* name;
    std::vector<int> directions;
    double speed;
  };
  const std::vector<Illustration> illustrations = {
      {"viroz.screenDirections", {5, 7, 1, 3}, 1.0 / 16},
      {"viroz.worldDirections", {6, 0, 2, 4}, 1.0 / 16},
      {"viroz.mixedDirections", {5, 6, 7, 0, 1, 2, 3, 4}, 1.0 / 8},
  };
  for (const Illustration& illustration : illustrations) {
    std::vector<std::string> frames;
    for (const int direction : illustration.directions) frames.push_back(walkingFrameName("viroz", direction, 2));
    animations[illustration.name] = {frames, illustration.speed};
  }
}

void addFadeOutsAndShines(AnimationTable& animations) {
  for (const std::string_view character : kPlayableCharacters) {
    const std::string c(character);
    // Bubble pictures play in the listed order with repeats, giving 9 entries from 6 pictures.
    animations[c + ".fadeOut"] = {numberedFrameNames("bubbles." + c, {1, 2, 4, 3, 4, 6, 5, 6, 5}), kCharacterAnimationSpeed};
    animations["shine." + c] = {numberedFrameNames("shine." + c, {1, 2, 3, 4, 5, 6}), kCharacterAnimationSpeed};
  }
  // While joined the two shines take turns: each plays while the other shows blanks.
  const std::vector<std::string> blanks(3, "blank");
  // Zozo shines for 3 entries, waits through 6 blanks while Viroz's 6 shine entries play, then
  // shines 3 more; Viroz's list is 3 blanks, 6 shine frames, 3 blanks, so both are 12 entries long
  // and stay in step.
  std::vector<std::string> zozoInSymbio = numberedFrameNames("shine.zozo", {1, 2, 3});
  zozoInSymbio.insert(zozoInSymbio.end(), 6, "blank");
  for (const std::string& frame : numberedFrameNames("shine.zozo", {4, 5, 6})) zozoInSymbio.push_back(frame);
  std::vector<std::string> virozInSymbio = blanks;
  for (const std::string& frame : numberedFrameNames("shine.viroz", {1, 2, 3, 4, 5, 6})) virozInSymbio.push_back(frame);
  virozInSymbio.insert(virozInSymbio.end(), blanks.begin(), blanks.end());
  animations["shine.zozoInSymbio"] = {zozoInSymbio, kCharacterAnimationSpeed};
  animations["shine.virozInSymbio"] = {virozInSymbio, kCharacterAnimationSpeed};
}

}  // namespace

Animation idleAnimation(std::string_view character, int directionNumber, const PlayableDirection& poses) {
  const std::string c(character);
  const std::string d = directionPart(directionNumber);
  if (!poses.standing) throw Error("no standing defined for " + c + "." + d);
  // A standing pose with no frame of its own reuses that direction's walking frame.
  const std::string standingPose =
      poses.standing->ownFrame() ? c + ".standing." + d : walkingFrameName(character, directionNumber, poses.standing->walkingFrame);
  const IdleScript& script = idleScriptOf(character);
  std::vector<std::string> entries(static_cast<std::size_t>(script.length), standingPose);
  if (poses.looking1) fillEntries(entries, script.looking1, c + ".looking1." + d);
  if (poses.looking2) fillEntries(entries, script.looking2, c + ".looking2." + d);
  if (poses.blinking) {
    const std::string blinking = c + ".blinking." + d;
    // Placed only when both looks exist; in both scripts this entry is the first of looking2, so
    // it replaces that look's first entry.
    if (poses.looking1 && poses.looking2) entries[static_cast<std::size_t>(script.blinkWhileLooking)] = blinking;
    for (const EntryRange range : script.blinks) fillEntries(entries, range, blinking);
  }
  // Comes after the fills because script positions are counted before the lead-in; Zozo with both
  // looks gets 40 standing entries in front of the 50, 90 entries or 7.2 s.
  if (script.leadInPerLook) {
    const int looks = (poses.looking1 ? 1 : 0) + (poses.looking2 ? 1 : 0);
    entries.insert(entries.begin(), static_cast<std::size_t>(20 * looks), standingPose);
  }
  return {entries, kCharacterAnimationSpeed};
}

AnimationTable characterAnimations(const PlayableTable& playable) {
  AnimationTable animations;
  for (const std::string_view character : kPlayableCharacters) {
    addWalking(animations, character);
    addIdles(animations, character, playable.directionsOf(character));
  }
  addDirectionIllustrations(animations);
  addFadeOutsAndShines(animations);
  return animations;
}

}  // namespace twinnel::render
