#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_pictures.h"
#include "art/core/inks.h"

namespace twinnel::art {
namespace {

using testing::bottomRow;
using testing::countOf;
using testing::inkAt;
using testing::meanColumn;
using testing::numbered;
using testing::opaqueAt;
using testing::pictureOf;
using testing::samePixels;
using testing::topRow;

// A state the player must read from the picture alone: each pair must look different.
TEST(MechanismArt, EachStateLooksDifferent) {
  const std::vector<std::pair<std::string, std::string>> states{
      {"switch.left", "switch.right"},
      {"buttonInGame", "buttonInGame.pressed"},
      {"button", "button.pressed"},
      {"teleporter", "teleporter.flashing.1"},
      {"teleporter.flashing.1", "teleporter.flashing.2"},
      {"portableTeleporter", "portableTeleporter.flashing.1"},
      {"portableTeleporter.flashing.1", "portableTeleporter.flashing.2"},
      {"joystick.ball", "joystick.ball.active"},
  };
  for (const auto& [first, second] : states)
    EXPECT_FALSE(samePixels(pictureOf(first), pictureOf(second))) << first << " / " << second;
}

// An animation whose frames repeat within its loop stutters or stands still.
TEST(MechanismArt, NoFrameOfALoopRepeatsAnother) {
  const std::vector<std::vector<std::string>> loops{numbered("conveyor.d0", 7), numbered("conveyor.d2", 7),
                                                    numbered("lift", 4), numbered("shadow.lift", 4)};
  for (const std::vector<std::string>& loop : loops)
    for (std::size_t i = 0; i < loop.size(); ++i)
      for (std::size_t j = i + 1; j < loop.size(); ++j)
        EXPECT_FALSE(samePixels(pictureOf(loop[i]), pictureOf(loop[j]))) << loop[i] << " / " << loop[j];
}

// How many ridge pixels of `next` lie where those of `previous` were, moved `dx` columns.
int ridgesFollowing(const RgbaImage& previous, const RgbaImage& next, int dx) {
  int count = 0;
  for (int y = 0; y < next.height; ++y)
    for (int x = 0; x < next.width; ++x)
      if (inkAt(next, x, y, ink::lightGrey) && inkAt(previous, x - dx, y, ink::lightGrey)) ++count;
  return count;
}

// A belt along x carries things up the screen to the left, one along y up to the right. A ridge
// lying across the belt moves a cell along it each frame, which along any row of the picture is
// two pixels left (x) or right (y); from frame to frame, and from the last round to the first.
TEST(MechanismArt, EachBeltsRidgesTravelItsOwnWay) {
  const std::vector<std::pair<std::string, int>> belts{{"conveyor.d0", -2}, {"conveyor.d2", 2}};
  for (const auto& [belt, screenStep] : belts) {
    const std::vector<std::string> frames = numbered(belt, 7);
    int withTheBelt = 0;
    int againstIt = 0;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      const RgbaImage previous = pictureOf(frames[frame]);
      const RgbaImage next = pictureOf(frames[(frame + 1) % frames.size()]);
      withTheBelt += ridgesFollowing(previous, next, screenStep);
      againstIt += ridgesFollowing(previous, next, -screenStep);
    }
    EXPECT_GT(withTheBelt, 2 * againstIt) << belt;
  }
}

TEST(MechanismArt, TheLeverLeansToTheSideItsSettingNames) {
  const RgbaImage left = pictureOf("switch.left");
  const RgbaImage right = pictureOf("switch.right");
  const double middle = left.width / 2.0;
  EXPECT_LT(meanColumn(left, ink::midRed), middle - 1);
  EXPECT_GT(meanColumn(right, ink::midRed), middle + 1);
}

// A pressed floor button sinks into its plate: nothing of it shows outside the raised one.
TEST(MechanismArt, APressedFloorButtonSinksIntoItsPlate) {
  const RgbaImage up = pictureOf("buttonInGame");
  const RgbaImage pressed = pictureOf("buttonInGame.pressed");
  int outside = 0;
  int uncovered = 0;
  for (int y = 0; y < up.height; ++y)
    for (int x = 0; x < up.width; ++x) {
      if (opaqueAt(pressed, x, y) && !opaqueAt(up, x, y)) ++outside;
      if (opaqueAt(up, x, y) && !opaqueAt(pressed, x, y)) ++uncovered;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(uncovered, 0);
}

// The on-screen button is drawn a pixel lower while pressed, its label clipped to the same
// mask: the pressed picture keeps the cap's top in place and sits a row higher at the bottom,
// so the bezel stays still on screen and the cap sinks into it.
TEST(MechanismArt, APressedArcadeButtonKeepsItsCapTopAndRaisesItsBezel) {
  const RgbaImage up = pictureOf("button");
  const RgbaImage pressed = pictureOf("button.pressed");
  EXPECT_EQ(topRow(pressed), topRow(up));
  EXPECT_EQ(bottomRow(pressed), bottomRow(up) - 1);
}

// A mask reaching past its item would let shadows, or a button's label, show in the air.
TEST(MechanismArt, MasksLieWithinTheirItem) {
  const std::vector<std::pair<std::string, std::string>> masked{
      {"shadowMask.conveyor", "conveyor.d0.1"},
      {"shadowMask.teleporter", "teleporter"},
      {"shadowMask.teleporter.flashing", "teleporter.flashing.1"},
      {"shadowMask.portableTeleporter", "portableTeleporter"},
      {"shadowMask.portableTeleporter.flashing", "portableTeleporter.flashing.1"},
      {"shadowMask.switch", "switch.left"},
      {"shadowMask.switch", "switch.right"},
      {"shadowMask.buttonInGame", "buttonInGame"},
      {"shadowMask.joystick", "joystick.stick"},
      {"button.surfaceMask", "button"},
      {"button.surfaceMask", "button.pressed"},
  };
  for (const auto& [maskName, itemName] : masked) {
    const RgbaImage mask = pictureOf(maskName);
    const RgbaImage item = pictureOf(itemName);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        if (opaqueAt(mask, x, y)) ++(opaqueAt(item, x, y) ? inside : outside);
    EXPECT_GT(inside, 0) << maskName;
    EXPECT_EQ(outside, 0) << maskName << " over " << itemName;
  }
}

// A blazing pad washes out shadows: its mask is the idle one without the pad.
TEST(MechanismArt, ABlazingPadTakesNoShadow) {
  for (const std::string teleporter : {"shadowMask.teleporter", "shadowMask.portableTeleporter"}) {
    const RgbaImage idle = pictureOf(teleporter);
    const RgbaImage blazing = pictureOf(teleporter + ".flashing");
    int kept = 0;
    int left = 0;
    int added = 0;
    for (int y = 0; y < idle.height; ++y)
      for (int x = 0; x < idle.width; ++x) {
        if (opaqueAt(blazing, x, y)) ++(opaqueAt(idle, x, y) ? kept : added);
        else if (opaqueAt(idle, x, y)) ++left;
      }
    EXPECT_EQ(added, 0) << teleporter;
    EXPECT_GT(left, kept / 2) << teleporter;
  }
}

TEST(MechanismArt, MechanismsTakeTheRoomsHue) {
  for (const std::string name : {"conveyor.d0.1", "conveyor.d2.1", "lift.static", "teleporter", "portableTeleporter",
                                  "switch.left", "buttonInGame", "joystick.stick", "button"})
    EXPECT_GT(countOf(pictureOf(name), ink::replaceLight), 0) << name;
}

// The missing-frame picture must never pass for a thing in the room: it fills its whole frame.
TEST(MechanismArt, TheMissingFramePictureFillsItsFrame) {
  const RgbaImage bug = pictureOf("thisIsABug");
  for (int y = 0; y < bug.height; ++y)
    for (int x = 0; x < bug.width; ++x) ASSERT_TRUE(opaqueAt(bug, x, y)) << x << ", " << y;
}

TEST(MechanismArt, EachRoomShapeIconDiffers) {
  const std::vector<std::string> shapes{"single",      "corridor", "double", "triple.line", "triple.^",
                                        "quad.square", "quad.s",   "quad.31", "quad.t",     "5.x"};
  for (std::size_t i = 0; i < shapes.size(); ++i)
    for (std::size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_FALSE(samePixels(pictureOf("editor.addRoom." + shapes[i]), pictureOf("editor.addRoom." + shapes[j])))
          << shapes[i] << " / " << shapes[j];
}

}  // namespace
}  // namespace twinnel::art
