/*
 * Builds the fixed animation tables for items, monsters and effects, and for the moon base's wall
 * screens. Most entries are a numbered frame list at a speed in entries per 40 ms; a few lists
 * come from the helpers here, and the four turtle directions are added after the table is made.
 */
#include "render/sprites/item_animations.h"

#include <string>
#include <vector>

#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

namespace {

// Twenty poses of compressing and releasing, ending with four alternations of compressed and
// released; the shadow mask animation uses the same order under another prefix, so the two stay
// matched entry for entry.
std::vector<std::string> springBounceFrames(const std::string& prefix) {
  std::vector<std::string> frames;
  for (const char* pose : {"moreCompressed", "released", "compressed", "moreCompressed", "compressed", "released",
                           "compressed", "moreCompressed", "compressed", "released", "compressed", "moreCompressed",
                           "compressed", "released", "compressed", "released", "compressed", "released", "compressed",
                           "released"}) {
    frames.push_back(prefix + pose);
  }
  return frames;
}

// The lights run round the base one by one, then it rests and flashes once.
std::vector<std::string> headlessBaseScanFrames() {
  const std::string base = "headlessBase";
  // Lights 4, 3, 2, 1 each follow a plain base entry; then 4 plain entries, the all-lit frame and
  // 4 more plain entries, 16 in all, 2.56 s at 0.25.
  std::vector<std::string> frames = {base + ".4", base, base + ".3", base, base + ".2", base, base + ".1"};
  frames.insert(frames.end(), 4, base);
  frames.push_back(base + ".all");
  frames.insert(frames.end(), 4, base);
  return frames;
}

}  // namespace

AnimationTable itemAnimations() {
  // At 0.5 each entry shows for 80 ms, at 0.25 for 160 ms, at 3/16 for about 213 ms, and the
  // switch's 0.02 holds each side for 2 s. Some names play another subject's pictures:
  // bubbles.doughnut plays bubbles.taupe, lightBeam.d0 plays lightBeam, and bubbles.bounce.white
  // plays white bubbles 1, 2, 3, 2.
  AnimationTable animations = {
      {"teleporter.flashing", {numberedFrameNames("teleporter.flashing", {1, 2}), 0.5}},
      {"portableTeleporter.flashing", {numberedFrameNames("portableTeleporter.flashing", {1, 2}), 0.5}},
      {"fish", {numberedFrameNames("fish", {1, 2}), 0.25}},
      {"lift", {numberedFrameNames("lift", {1, 2, 3, 4}), 0.5}},
      {"shadow.lift", {numberedFrameNames("shadow.lift", {1, 2, 3, 4}), 0.5}},
      {"dalek", {numberedFrameNames("dalek", {1, 2}), 0.5}},
      {"dalek.dark", {numberedFrameNames("dalek.dark", {1, 2}), 0.5}},
      {"helicopterBug", {numberedFrameNames("helicopterBug", {1, 2, 3, 4}), 0.5}},
      {"bubbles.cold", {numberedFrameNames("bubbles.cold", {1, 2}), 0.25}},
      {"bubbles.blueGreen", {numberedFrameNames("bubbles.blueGreen", {1, 2}), 0.25}},
      {"emperorsGuardian", {numberedFrameNames("emperorsGuardian", {1, 2}), 0.25}},
      {"bubbles.white", {numberedFrameNames("bubbles.white", {1, 2, 3}), 0.5}},
      {"bubbles.bounce.white", {numberedFrameNames("bubbles.white", {1, 2, 3, 2}), 0.5}},
      {"bubbles.doughnut", {numberedFrameNames("bubbles.taupe", {1, 2}), 0.5}},
      {"bubbles.jetpack", {numberedFrameNames("bubbles.jetpack", {1, 2}), 0.25}},
      {"conveyor.d0", {numberedFrameNames("conveyor.d0", {1, 2, 3, 4, 5, 6, 7}), 0.5}},
      {"conveyor.d2", {numberedFrameNames("conveyor.d2", {1, 2, 3, 4, 5, 6, 7}), 0.5}},
      {"lightBeam.d0", {numberedFrameNames("lightBeam", {1, 2, 3}), 0.5}},
      {"lightBeam.terminus", {numberedFrameNames("lightBeam.terminus", {1, 2}), 0.5}},
      {"volcano", {numberedFrameNames("volcano", {1, 2}), 3.0 / 16}},
      {"toaster", {numberedFrameNames("toaster", {1, 2}), 3.0 / 16}},
      {"spring.bounce", {springBounceFrames("spring."), 0.75}},
      {"shadowMask.spring.bounce", {springBounceFrames("shadowMask.spring."), 0.75}},
      {"headlessBase.scan", {headlessBaseScanFrames(), 0.25}},
      {"headlessBase.flash", {{"headlessBase.all", "headlessBase"}, 0.5}},
      {"switch", {{"switch.left", "switch.right"}, 0.02}},
      {"particle.zozo.fade", {numberedFrameNames("particle.zozo", {1, 2, 3, 4}), 0.5}},
      {"particle.viroz.fade", {numberedFrameNames("particle.viroz", {1, 2, 3, 4}), 0.5}},
  };
  // Only the four even directions get a turtle animation, two frames each at 0.25.
  for (const char* direction : {"d0", "d2", "d4", "d6"}) {
    const std::string turtle = std::string("turtle.") + direction;
    animations[turtle] = {numberedFrameNames(turtle, {1, 2}), 0.25};
  }
  return animations;
}

// All three screens play at 1/16, so each entry shows for 640 ms; window2 repeats frame 1 to hold
// it twice as long, and window3 does the same with frame 4.
AnimationTable sceneryAnimations() {
  const std::string screen = "moonbase.wall.screen.";
  return {
      {screen + "window1.d2", {numberedFrameNames(screen + "window1.d2", {1, 2, 3}), 1.0 / 16}},
      {screen + "window2.d2", {numberedFrameNames(screen + "window2.d2", {1, 1, 2}), 1.0 / 16}},
      {screen + "window3.d2", {numberedFrameNames(screen + "window3.d2", {1, 2, 3, 4, 4}), 1.0 / 16}},
  };
}

}  // namespace twinnel::render
