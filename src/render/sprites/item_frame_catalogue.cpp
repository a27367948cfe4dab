/*
 * Builds the catalogue of item, monster, effect, mask and shadow frames that every sprite option
 * lays out, as names paired with pixel sizes. itemFrameCatalogue appends five groups in a fixed
 * order: character effects, four-way subjects, numbered sequences, single items, then masks and
 * shadows. Most entries go through addSized with one of the shared FrameSize constants. The few
 * frames that need their own anchor are pushed directly with a FramePivot. Names are built by
 * joining a subject with direction suffixes or numbered frame names, so a subject's spelling here
 * must match the names the animations and option overrides use.
 */
#include <string>
#include <vector>

#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

namespace {

// A frame's width and height in pixels, shared by whole groups of names.
struct FrameSize {
  int w;
  int h;
};

// Each size is given as width then height, e.g. block items are 32 wide and 28 tall.
constexpr FrameSize kSmallItem{24, 24};
constexpr FrameSize kBlockItem{32, 28};
constexpr FrameSize kTallItem{24, 32};
constexpr FrameSize kParticle{9, 11};
constexpr FrameSize kLightBeam{16, 16};

// Several subjects drawn at one size, each expanded to its four direction frames.
struct SizedSubjects {
  std::vector<std::string> subjects;
  FrameSize size;
};

// One subject drawn as `count` numbered frames of one size.
struct NumberedSequence {
  std::string subject;
  int count;
  FrameSize size;
};

// Unpacks the size so group tables can pass one FrameSize value instead of two integers.
void addSized(FrameCatalogue& catalogue, const std::vector<std::string>& names, FrameSize size) {
  addSameSizeFrames(catalogue, names, size.w, size.h);
}

// Every playable character gets its own six-frame bubble and shine sequences, so both names in
// kPlayableCharacters must have these frames drawn.
void addCharacterEffects(FrameCatalogue& catalogue) {
  for (const std::string_view character : kPlayableCharacters) {
    addSized(catalogue, numberedFrameNames("bubbles." + std::string(character), 6), kSmallItem);
    addSized(catalogue, numberedFrameNames("shine." + std::string(character), 6), kBlockItem);
  }
  addSized(catalogue, {"blank"}, kBlockItem);
  addSized(catalogue, {"shadow.playable"}, kSmallItem);
}

// Subjects facing four ways, grouped by the size their art is drawn at.
void addFourWaySubjects(FrameCatalogue& catalogue) {
  const std::vector<SizedSubjects> fourWay = {
      {{"cyberman", "skiZozo.greenAndPink", "charles", "monkey", "computerBot", "elephant"}, kSmallItem},
      {{"skiZozo.starsAndStripes"}, kTallItem},
      {{"lamp.on", "lamp.off"}, kBlockItem},
  };
  // Each subject's directions are appended in the order d0, d2, d6, d4, and one group's size
  // applies to all of its subjects.
  for (const SizedSubjects& group : fourWay) {
    for (const std::string& subject : group.subjects) {
      addSized(catalogue, {subject + ".d0", subject + ".d2", subject + ".d6", subject + ".d4"}, group.size);
    }
  }
  // The book has only two directions, and the turtle has two numbered frames per direction instead
  // of one picture.
  addSized(catalogue, {"book.d0", "book.d2"}, kBlockItem);
  for (const char* direction : {".d0", ".d2", ".d6", ".d4"}) {
    addSized(catalogue, numberedFrameNames(std::string("turtle") + direction, 2), kSmallItem);
  }
}

// Animated subjects and how many numbered frames each has; the frame count must match what the
// animations name.
void addNumberedSequences(FrameCatalogue& catalogue) {
  const std::vector<NumberedSequence> sequences = {
      {"dalek", 2, kSmallItem},
      {"dalek.dark", 2, kSmallItem},
      {"headlessBase", 4, kSmallItem},
      {"helicopterBug", 4, kSmallItem},
      {"fish", 2, kSmallItem},
      {"bubbles.white", 3, kSmallItem},
      {"bubbles.taupe", 3, kSmallItem},
      {"bubbles.jetpack", 2, kSmallItem},
      {"bubbles.blueGreen", 2, kSmallItem},
      {"bubbles.cold", 2, kSmallItem},
      {"emperorsGuardian", 2, kSmallItem},
      {"lift", 4, kSmallItem},
      {"shadow.lift", 4, kSmallItem},
      {"portableTeleporter.flashing", 2, kSmallItem},
      {"spikyBall", 2, kSmallItem},
      {"particle.zozo", 4, kParticle},
      {"particle.viroz", 4, kParticle},
      {"lightBeam", 3, kLightBeam},
      {"lightBeam.terminus", 2, kLightBeam},
      {"teleporter.flashing", 2, kBlockItem},
      {"conveyor.d0", 7, kBlockItem},
      {"conveyor.d2", 7, kBlockItem},
      {"toaster", 2, kBlockItem},
      {"volcano", 2, kBlockItem},
  };
  // Expands each subject to its numbered names, e.g. "conveyor.d0" with count 7 gives seven
  // block-sized frames.
  for (const NumberedSequence& sequence : sequences) {
    addSized(catalogue, numberedFrameNames(sequence.subject, sequence.count), sequence.size);
  }
}

// Frames drawn only once, with no direction or frame number.
void addSingleItems(FrameCatalogue& catalogue) {
  addSized(catalogue,
           {"ball", "ball.uncolourised", "tower", "tower.moonbase", "sticks", "cube", "drum", "puck",
            "spring.released", "spring.compressed", "spring.moreCompressed", "fish.dead", "doughnuts", "hooter", "bag",
            "whiteRabbit.extra-life", "whiteRabbit.fast", "whiteRabbit.shield", "whiteRabbit.jumps",
            "crown.uncolourised", "buttonInGame", "buttonInGame.pressed", "switch.left", "switch.right",
            "lift.static", "portableTeleporter", "joystick.stick", "joystick.ball", "joystick.ball.active",
            "joystick.whole", "headlessBase.all", "thisIsABug",
            // The base with every light off, which its scan returns to between lights.
            "headlessBase"},
           kSmallItem);
  // Each planet adds both its planet picture and its crown at small-item size.
  for (const char* planet : {"ruradorari", "safari", "egyptus", "penitentiary", "bookworld"}) {
    addSized(catalogue, {std::string("planet.") + planet, std::string("crown.") + planet}, kSmallItem);
  }
  // Pushed directly so the frame can carry its own pivot instead of going through addSized; the
  // last field is left empty.
  catalogue.push_back({"scroll", 24, 24, FramePivot{17, 24}, std::nullopt});
  // The empty form gives the plain barriers and the other form their disappearing versions. The
  // two directions anchor at mirrored x positions: 18 and 6 in a 24-wide frame.
  for (const char* form : {"", ".disappearing"}) {
    catalogue.push_back({std::string("barrier.d0") + form, 24, 24, FramePivot{18, 23}, std::nullopt});
    catalogue.push_back({std::string("barrier.d2") + form, 24, 24, FramePivot{6, 23}, std::nullopt});
  }
  addSized(catalogue,
           {"block.organic", "block.organic.disappearing", "block.organic.dark", "block.organic.dark.disappearing",
            "block.artificial", "block.artificial.disappearing", "spikes", "stepStool", "hushPuppy", "sandwich",
            "button", "button.pressed", "button.surfaceMask", "toaster.disabled", "volcano.disabled", "teleporter",
            "mirror.d0", "mirror.d1", "mirror.d2", "mirror.d3", "mirror.d3.front", "mirror.top", "mirror.bottom"},
           kBlockItem);
}

// Masks and shadows for the items above, grouped by the item size they cover.
void addMasksAndShadows(FrameCatalogue& catalogue) {
  addSized(catalogue,
           {"shadowMask.ball", "shadowMask.barrier.d2", "shadowMask.buttonInGame", "shadowMask.charles.d2",
            "shadowMask.charles.d4", "shadowMask.dalek", "shadowMask.doughnuts", "shadowMask.drum",
            "shadowMask.joystick", "shadowMask.portableTeleporter", "shadowMask.portableTeleporter.flashing",
            "shadowMask.scroll", "shadowMask.smallBlock", "shadowMask.smallRound", "shadowMask.spring.released",
            "shadowMask.spring.compressed", "shadowMask.spring.moreCompressed", "shadowMask.switch",
            "shadowMask.tower", "shadowMask.turtle.d2", "shadowMask.turtle.d4", "shadowMask.whiteRabbit",
            "shadow.smallRound", "shadow.smallBlock", "shadow.scroll", "shadow.barrier.d2"},
           kSmallItem);
  addSized(catalogue, {"shadowMask.skiZozo.d2", "shadowMask.skiZozo.d4"}, kTallItem);
  addSized(catalogue,
           {"shadowMask.artificial", "shadowMask.book", "shadowMask.conveyor", "shadowMask.fullBlock",
            "shadowMask.hushPuppy", "shadowMask.lamp", "shadowMask.organic", "shadowMask.sandwich",
            "shadowMask.spikes", "shadowMask.stepStool", "shadowMask.teleporter", "shadowMask.teleporter.flashing",
            "shadowMask.toaster", "shadowMask.toaster.disabled", "shadowMask.volcano", "shadowMask.volcano.disabled",
            "shadow.fullBlock", "shadow.wallCorner"},
           kBlockItem);
  // The wall shadow has a size of its own, given inline as width 36 and height 16.
  addSized(catalogue, {"shadow.wall.d2"}, {36, 16});
  // Door shadows are larger than any item and carry their own anchors.
  catalogue.push_back({"shadow.doorFrame.top.d2", 36, 32, FramePivot{17, 31}, std::nullopt});
  catalogue.push_back({"shadow.door.floatingThreshold.double.d2", 42, 21, FramePivot{8, 20}, std::nullopt});
}

}  // namespace

// The group order fixes the order of entries in the returned catalogue.
FrameCatalogue itemFrameCatalogue() {
  FrameCatalogue catalogue;
  addCharacterEffects(catalogue);
  addFourWaySubjects(catalogue);
  addNumberedSequences(catalogue);
  addSingleItems(catalogue);
  addMasksAndShadows(catalogue);
  return catalogue;
}

}  // namespace twinnel::render
