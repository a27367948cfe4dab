/*
 * Checks that the hero art in the korvel book differs where it should: by facing, between walk
 * strides, between heroes and across the shine loop, and that blinks, shadow masks and frame edges
 * behave. heroPicture paints a named entry and pairs the image with its anchor.
 * heroPixelsDiffering lines two such pictures up on screen by those anchors and lists the
 * differing pixels in the first picture's coordinates. heroFrame builds the frame names that every
 * test feeds through these two helpers.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_pictures.h"
#include "art/core/inks.h"
#include "render/sprites/character_frame_names.h"
#include "render/sprites/option_tables.h"

namespace twinnel::art {
namespace {

using testing::entryOf;
using testing::korvelBook;
using testing::opaqueAt;
using testing::topRow;

// A painted frame kept with its anchor, so two frames of different sizes can be compared where
// they land on screen.
struct HeroPicture {
  RgbaImage image;
  ScreenPoint anchor;
};

HeroPicture heroPicture(const std::string& name) {
  const ArtEntry& entry = entryOf(name);
  // The entry paints itself from its own spec, and the anchor is taken from that same spec.
  return {entry.paint(entry.spec), anchorOf(entry.spec)};
}

// The pixels where two pictures differ, each pixel placed on screen by its picture's anchor.
std::vector<std::pair<int, int>> heroPixelsDiffering(const HeroPicture& a, const HeroPicture& b, bool shapeOnly) {
  // The shift maps a pixel of a onto the matching pixel of b. For example, if a's anchor x is 12
  // and b's is 13.4, shiftX is 1, so a's (5, y) is compared with b's (6, y).
  const int shiftX = static_cast<int>(std::lround(b.anchor.x - a.anchor.x));
  const int shiftY = static_cast<int>(std::lround(b.anchor.y - a.anchor.y));
  std::vector<std::pair<int, int>> differing;
  // The scan runs 2 pixels past each edge of a, so opaque pixels of b lying just outside a's frame
  // still count. Anything of b beyond that margin is not seen.
  for (int y = -2; y < a.image.height + 2; ++y)
    for (int x = -2; x < a.image.width + 2; ++x) {
      const bool inA = opaqueAt(a.image, x, y);
      const bool inB = opaqueAt(b.image, x + shiftX, y + shiftY);
      // With shapeOnly, only the outlines are compared. Otherwise pixels that are opaque in both
      // pictures must also match in colour.
      const bool differs = inA != inB || (!shapeOnly && inA && a.image.at(x, y) != b.image.at(x + shiftX, y + shiftY));
      if (differs) differing.emplace_back(x, y);
    }
  return differing;
}

constexpr const char* kHeroes[] = {"zozo", "viroz"};

// For example, heroFrame("zozo", "walking", 3, ".2") gives "zozo.walking." followed by
// directionPart(3) and ".2".
std::string heroFrame(const std::string& hero, const std::string& pose, int direction, const std::string& suffix = "") {
  return hero + "." + pose + "." + render::directionPart(direction) + suffix;
}

// Every one of the 28 pairs of the 8 facings is compared, for the middle walk stride and for the
// falling pose, colour included.
TEST(CharacterArt, EachDirectionOfAPoseIsItsOwnPicture) {
  for (const std::string hero : kHeroes)
    for (const auto& [pose, suffix] : {std::pair{"walking", ".2"}, std::pair{"falling", ""}})
      for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
          EXPECT_FALSE(heroPixelsDiffering(heroPicture(heroFrame(hero, pose, a, suffix)),
                                       heroPicture(heroFrame(hero, pose, b, suffix)), false)
                           .empty())
              << hero << " " << pose << " looks the same facing " << a << " and " << b;
}

// The walk moves the feet between the strides and lifts the body as the legs pass.
TEST(CharacterArt, TheWalkStridesAndBobs) {
  for (const std::string hero : kHeroes)
    for (int d = 0; d < 8; ++d) {
      const HeroPicture one = heroPicture(heroFrame(hero, "walking", d, ".1"));
      const HeroPicture passing = heroPicture(heroFrame(hero, "walking", d, ".2"));
      const HeroPicture three = heroPicture(heroFrame(hero, "walking", d, ".3"));
      // Strides 1 and 3 are compared by outline only. A difference at row 16 or below of stride 1
      // counts as the feet moving.
      const auto strides = heroPixelsDiffering(one, three, true);
      const bool feetMove = std::any_of(strides.begin(), strides.end(), [](const auto& p) { return p.second >= 16; });
      EXPECT_TRUE(feetMove) << hero << " facing " << d << " does not move its feet";
      // A smaller top row is higher on screen, so the passing stride must reach above both other
      // strides.
      EXPECT_LT(topRow(passing.image), std::min(topRow(one.image), topRow(three.image)))
          << hero << " facing " << d << " does not bob";
    }
}

// A blink closes the eyes of the standing pose and changes nothing else.
TEST(CharacterArt, BlinkingClosesOnlyTheEyes) {
  const render::PlayableTable playable = render::korvelPlayable();
  for (const std::string hero : kHeroes)
    for (int d = 0; d < 8; ++d) {
      const render::PlayableDirection& poses = playable.directionsOf(hero)[static_cast<std::size_t>(d)];
      // Facings that have no blink or no standing pose in the table are skipped.
      if (!poses.blinking || !poses.standing) continue;
      // A standing pose may have no frame of its own; it then reuses the walk stride the table
      // names.
      const std::string standing = poses.standing->ownFrame()
                                       ? heroFrame(hero, "standing", d)
                                       : heroFrame(hero, "walking", d) + '.' + std::to_string(poses.standing->walkingFrame);
      const auto changed = heroPixelsDiffering(heroPicture(standing), heroPicture(heroFrame(hero, "blinking", d)), false);
      ASSERT_FALSE(changed.empty()) << hero << " facing " << d << " does not blink";
      // These starting bounds are always replaced, because the assert above guarantees at least
      // one changed pixel.
      int left = 99, right = -99, top = 99, bottom = -99;
      for (const auto& [x, y] : changed) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      // Spans of at most 11 and 4 allow a box of 12 columns by 5 rows, which must also end above
      // row 16.
      EXPECT_LE(right - left, 11) << hero << " facing " << d << " changes more than its eyes when blinking";
      EXPECT_LE(bottom - top, 4) << hero << " facing " << d << " changes more than its eyes when blinking";
      EXPECT_LT(bottom, 16) << hero << " facing " << d << " blinks below its head";
    }
}

// Comparing outlines of the middle stride, at least 40 pixels must differ between the two heroes
// in every facing.
TEST(CharacterArt, TheHeroesHaveDifferentSilhouettes) {
  for (int d = 0; d < 8; ++d)
    EXPECT_GE(heroPixelsDiffering(heroPicture(heroFrame("zozo", "walking", d, ".2")),
                              heroPicture(heroFrame("viroz", "walking", d, ".2")), true)
                  .size(),
              40u)
        << "Zide and Zevur have nearly the same outline facing " << d;
}

// A shadow mask marks exactly where the hero stands on screen, whatever anchors the frames have.
TEST(CharacterArt, ShadowMasksCoverTheirPoseExactly) {
  for (const auto& [name, entry] : korvelBook().entries()) {
    // The book holds the other things' masks too.
    if (!name.starts_with("shadowMask.zozo.") && !name.starts_with("shadowMask.viroz.")) continue;
    // For a name such as "shadowMask.viroz.d3", rest is "viroz.d3", hero is "viroz", direction is
    // "d3" and the pose is "viroz.walking.d3.2". A name containing ".falling." is matched with the
    // falling frame instead.
    const std::string rest = name.substr(std::string("shadowMask.").size());
    const std::string hero = rest.substr(0, rest.find('.'));
    const bool falling = rest.find(".falling.") != std::string::npos;
    const std::string direction = rest.substr(rest.rfind('.') + 1);
    const std::string pose = hero + (falling ? ".falling." + direction : ".walking." + direction + ".2");
    const HeroPicture mask = heroPicture(name);
    // The comparison is by outline and aligned by anchor, so it passes only when the mask and the
    // pose are opaque at exactly the same screen pixels.
    EXPECT_TRUE(heroPixelsDiffering(mask, heroPicture(pose), true).empty()) << name << " does not cover " << pose;
    for (int y = 0; y < mask.image.height; ++y)
      for (int x = 0; x < mask.image.width; ++x)
        if (mask.image.at(x, y).a != 0) {
          ASSERT_EQ(mask.image.at(x, y), ink::kMaskInk) << name << " is not all mask ink";
        }
  }
}

// A hero reaching the top or the sides of its frame would be cut off in play.
TEST(CharacterArt, NoHeroIsCutByItsFrame) {
  for (const auto& [name, entry] : korvelBook().entries()) {
    // The prefixes keep only hero frames; masks, bubbles and shine start otherwise and are left
    // out.
    if (!name.starts_with("zozo.") && !name.starts_with("viroz.")) continue;
    const RgbaImage image = entry.paint(entry.spec);
    // Only the top row and the two side columns are checked, so the bottom row may be touched.
    for (int x = 0; x < image.width; ++x) EXPECT_FALSE(opaqueAt(image, x, 0)) << name << " touches the top";
    for (int y = 0; y < image.height; ++y)
      EXPECT_FALSE(opaqueAt(image, 0, y) || opaqueAt(image, image.width - 1, y)) << name << " touches a side";
  }
}

TEST(CharacterArt, TheShineMovesEveryFrame) {
  for (const std::string hero : kHeroes)
    for (int frame = 1; frame <= 6; ++frame) {
      // next wraps 6 back to 1, so the loop from the last frame to the first is checked too.
      const int next = frame % 6 + 1;
      EXPECT_FALSE(heroPixelsDiffering(heroPicture("shine." + hero + "." + std::to_string(frame)),
                                   heroPicture("shine." + hero + "." + std::to_string(next)), false)
                       .empty())
          << "shine." << hero << " stands still from frame " << frame << " to " << next;
    }
}

}  // namespace
}  // namespace twinnel::art
