#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/core/inks.h"
#include "art/art_pictures.h"
#include "art/families/monster_art.h"

namespace twinnel::art {
namespace {

using testing::countOf;
using testing::meanBrightness;
using testing::meanColumn;
using testing::opaqueAt;
using testing::opaqueCount;
using testing::pictureOf;

std::vector<std::string> fourWay(const std::string& subject) {
  return {subject + ".d0", subject + ".d2", subject + ".d4", subject + ".d6"};
}

// Every picture of every monster, grouped as the game shows them one after another: the four
// views of a creature, or the frames of an animation.
const std::vector<std::vector<std::string>>& monsterGroups() {
  static const std::vector<std::vector<std::string>> groups = [] {
    std::vector<std::vector<std::string>> all;
    for (const char* subject : {"cyberman", "charles", "monkey", "computerBot", "elephant", "skiZozo.greenAndPink",
                                "skiZozo.starsAndStripes"})
      all.push_back(fourWay(subject));
    for (const char* direction : {"d0", "d2", "d4", "d6"})
      all.push_back({std::string("turtle.") + direction + ".1", std::string("turtle.") + direction + ".2"});
    all.push_back({"turtle.d0.1", "turtle.d2.1", "turtle.d4.1", "turtle.d6.1"});
    all.push_back({"dalek.1", "dalek.2"});
    all.push_back({"dalek.dark.1", "dalek.dark.2"});
    all.push_back({"helicopterBug.1", "helicopterBug.2", "helicopterBug.3", "helicopterBug.4"});
    all.push_back({"headlessBase", "headlessBase.1", "headlessBase.2", "headlessBase.3", "headlessBase.4",
                   "headlessBase.all"});
    all.push_back({"bubbles.white.1", "bubbles.white.2", "bubbles.white.3"});
    all.push_back({"bubbles.taupe.1", "bubbles.taupe.2", "bubbles.taupe.3"});
    for (const char* pair : {"bubbles.jetpack", "bubbles.blueGreen", "bubbles.cold", "emperorsGuardian"})
      all.push_back({std::string(pair) + ".1", std::string(pair) + ".2"});
    return all;
  }();
  return groups;
}

// A picture with next to nothing in it is a model drawn outside its frame; one touching the
// frame's top is cut off there.
TEST(MonsterArt, EveryMonsterIsWhollyInsideItsFrameAndFillsAFairPartOfIt) {
  for (const auto& group : monsterGroups())
    for (const std::string& name : group) {
      const RgbaImage picture = pictureOf(name);
      EXPECT_GT(opaqueCount(picture), picture.width * picture.height / 16) << name;
      for (int x = 0; x < picture.width; ++x) EXPECT_FALSE(opaqueAt(picture, x, 0)) << name << " is cut off at the top";
    }
}

// Views that looked alike would leave a creature facing one way while it walks another, and
// animation frames that matched would freeze it.
TEST(MonsterArt, EachViewAndAnimationFrameDiffersFromTheOthersOfItsGroup) {
  for (const auto& group : monsterGroups())
    for (std::size_t i = 0; i < group.size(); ++i)
      for (std::size_t j = i + 1; j < group.size(); ++j)
        EXPECT_NE(pictureOf(group[i]).pixels, pictureOf(group[j]).pixels) << group[i] << " " << group[j];
}

// Walking left or towards the viewer goes to the screen's left; right or away, to its right. A
// creature whose head, trunk or claws reach out front must lean that way from the frame's middle.
TEST(MonsterArt, CreaturesLeanTheWayTheyFace) {
  const std::vector<std::string> subjects{"cyberman", "computerBot", "elephant", "monkey", "turtle"};
  for (const std::string& subject : subjects) {
    const std::string suffix = subject == "turtle" ? ".1" : "";
    const auto lean = [&](const char* direction) { return meanColumn(pictureOf(subject + direction + suffix)); };
    EXPECT_LT(lean(".d0"), lean(".d2")) << subject;
    EXPECT_LT(lean(".d6"), lean(".d4")) << subject;
    constexpr double kMiddleColumn = 11.5;
    EXPECT_LT(lean(".d0"), kMiddleColumn) << subject;
    EXPECT_GT(lean(".d4"), kMiddleColumn) << subject;
  }
}

// The scan runs across the base's lamps from the screen's left to its right.
TEST(MonsterArt, TheBaseLightsOneLampAtATimeFromLeftToRight) {
  const Rgba glow = ink::swop_yellow;
  EXPECT_EQ(countOf(pictureOf("headlessBase"), glow), 0);
  double previous = -1;
  for (int lamp = 1; lamp <= 4; ++lamp) {
    const double column = meanColumn(pictureOf("headlessBase." + std::to_string(lamp)), glow);
    ASSERT_FALSE(std::isnan(column)) << "lamp " << lamp << " does not glow";
    EXPECT_GT(column, previous) << "lamp " << lamp;
    previous = column;
  }
  EXPECT_GT(countOf(pictureOf("headlessBase.all"), glow), 3 * countOf(pictureOf("headlessBase.1"), glow));
}

TEST(MonsterArt, TheDarkPepperPotIsDarkerThanTheLitOne) {
  EXPECT_LT(meanBrightness(pictureOf("dalek.dark.1")), meanBrightness(pictureOf("dalek.1")) - 30);
}

// The pepper-pot's dome and the base's body take the room's hue.
TEST(MonsterArt, BodiesThatTakeTheRoomsHueAreDrawnInItsKeyColours) {
  for (const char* name : {"dalek.1", "headlessBase"}) {
    const RgbaImage picture = pictureOf(name);
    EXPECT_GT(countOf(picture, ink::replaceLight) + countOf(picture, ink::replaceDark), 20) << name;
  }
}

// A mask that missed part of its monster would let shadows stop short on it.
TEST(MonsterArt, MasksCoverTheirMonsters) {
  const std::vector<std::pair<std::string, std::string>> masked{
      {"shadowMask.dalek", "dalek.1"},
      {"shadowMask.dalek", "dalek.2"},
      {"shadowMask.charles.d2", "charles.d2"},
      {"shadowMask.charles.d4", "charles.d4"},
      {"shadowMask.turtle.d2", "turtle.d2.1"},
      {"shadowMask.turtle.d4", "turtle.d4.1"},
      {"shadowMask.skiZozo.d2", "skiZozo.starsAndStripes.d2"},
      {"shadowMask.skiZozo.d4", "skiZozo.starsAndStripes.d4"},
  };
  for (const auto& [maskName, monsterName] : masked) {
    const RgbaImage mask = pictureOf(maskName);
    const RgbaImage monster = pictureOf(monsterName);
    ASSERT_EQ(mask.width, monster.width) << maskName;
    ASSERT_EQ(mask.height, monster.height) << maskName;
    int uncovered = 0;
    for (int y = 0; y < monster.height; ++y)
      for (int x = 0; x < monster.width; ++x) uncovered += opaqueAt(monster, x, y) && !opaqueAt(mask, x, y);
    EXPECT_EQ(uncovered, 0) << maskName << " over " << monsterName;
  }
}

// The machines are boxes: a box must show its top and both faces the camera sees, each in its own
// shade, whichever of the four ways it is turned, and rounding its edges must only trim it, down
// towards the ball that fits inside it.
TEST(MonsterArt, BoxesShowThreeShadedFacesAndRoundingOnlyTrimsThem) {
  const Material tones{ink::white, ink::midGrey, ink::shadow};
  const BodyPoint centre{0, 0, 5};
  const BodyPoint halfSize{3, 4, 3};
  for (const int direction : {0, 2, 4, 6}) {
    const double facing = direction * std::numbers::pi / 4;
    const RgbaImage sharp = characterPicture({box(centre, halfSize, 0, tones)}, facing, kMonsterSpec);
    for (const Rgba tone : {tones.top, tones.left, tones.right})
      EXPECT_GT(countOf(sharp, tone), 8) << "facing d" << direction;
    const int rounded = opaqueCount(characterPicture({box(centre, halfSize, 1.5, tones)}, facing, kMonsterSpec));
    const int inscribed = opaqueCount(characterPicture({ball(centre, halfSize, tones)}, facing, kMonsterSpec));
    EXPECT_LT(rounded, opaqueCount(sharp)) << "facing d" << direction;
    EXPECT_GT(rounded, inscribed) << "facing d" << direction;
  }
}

}  // namespace
}  // namespace twinnel::art
