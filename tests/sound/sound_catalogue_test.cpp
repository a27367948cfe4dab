/*
 * Checks the sound catalogue against kGameGroups, the game's own list of sounds by load group.
 * Tests cover the list's sizes, that the catalogue holds each listed name exactly once and nothing
 * more, and that each entry's groups match the list in both directions. They also cover how group
 * sets are named, and the Error for an unknown name.
 */
#include "sound/sounds/sound_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "world/error.h"

namespace twinnel::sound {
namespace {

// The game's sounds by the group it loads them in, as the game names them.
const std::map<LoadGroup, std::vector<std::string_view>> kGameGroups{
    {LoadGroup::requiredForGameplay,
     {"activate",
      "ballHit",
      "bubbleRobotLoop",
      "buttonOff",
      "buttonOn",
      "carry",
      "collectedItem",
      "collectedRabbit",
      "conveyorEnd",
      "conveyorLoop",
      "conveyorStart",
      "crownSparkle",
      "deactivate",
      "destroy",
      "detect",
      "door",
      "doughnutSplat",
      "drum",
      "elephantHoot",
      "emit",
      "fall",
      "glassClink",
      "glide",
      "glitchRobot",
      "zozoAccent",
      "zozoJumping",
      "zozoJumpStart",
      "twinnelAccent",
      "zozoWalk",
      "heavyScrape",
      "virozAccent",
      "virozJumping",
      "virozJumpStart",
      "virozWalk",
      "helicopter",
      "hooter",
      "hushPuppyVanish",
      "iceSlide",
      "jetpackLoop",
      "jetpackTurnaround",
      "loop",
      "lowerSmallMotorLoop",
      "lowHum",
      "metalClang",
      "mojoLoop",
      "mojoTurn",
      "monkeyTurn",
      "moonbaseDoor",
      "robotWhirLoop",
      "rollingBallLoop",
      "scrape",
      "servoLoop",
      "servoStart",
      "servoStop",
      "softBump",
      "springBoing",
      "switchClick",
      "teleportIn",
      "teleportOut",
      "teleportWarningSiren",
      "toasterPopUp",
      "toasterPushDown",
      "uhOh"}},
    {LoadGroup::loadForMenus,
     {"zozoWalk", "virozWalk", "menuSofter", "scrollOpen", "setting0", "setting1", "setting2", "setting3"}},
    {LoadGroup::soundsLoadOnDemand,
     {"ruradorari", "bookworld", "egyptus", "fanfare", "market", "moonbase", "penitentiary", "safari", "intro"}},
};

// Guards the list itself, so an edit to kGameGroups shows up here.
TEST(SoundCatalogue, GroupsHoldTheGamesCountsOfSounds) {
  EXPECT_EQ(kGameGroups.at(LoadGroup::requiredForGameplay).size(), 63u);
  EXPECT_EQ(kGameGroups.at(LoadGroup::loadForMenus).size(), 8u);
  EXPECT_EQ(kGameGroups.at(LoadGroup::soundsLoadOnDemand).size(), 9u);
}

TEST(SoundCatalogue, HoldsEveryGameSoundOnceAndNothingElse) {
  std::set<std::string_view> expected;
  // The set merges names listed in two groups: zozoWalk and virozWalk are in two groups each.
  for (const auto& [group, names] : kGameGroups) expected.insert(names.begin(), names.end());
  // A multiset, so a name catalogued twice is still counted twice.
  std::multiset<std::string_view> catalogued;
  for (const SoundEntry& sound : soundCatalogue()) catalogued.insert(sound.name);
  // 63 + 8 + 9 = 80 listed names, less the 2 listed twice, gives 78.
  EXPECT_EQ(catalogued.size(), 78u);
  EXPECT_EQ(std::set<std::string_view>(catalogued.begin(), catalogued.end()), expected);
  // Each expected name must appear exactly once.
  for (const std::string_view name : expected) EXPECT_EQ(catalogued.count(name), 1u) << name;
}

TEST(SoundCatalogue, PutsEverySoundInTheGamesGroups) {
  for (const SoundEntry& sound : soundCatalogue())
    for (const auto& [group, names] : kGameGroups) {
      // Checked both ways: a listed sound missing the group fails, and so does a sound holding a
      // group it is not listed in.
      const bool listed = std::find(names.begin(), names.end(), sound.name) != names.end();
      EXPECT_EQ(sound.groups.contains(group), listed) << sound.name << " in " << nameOf(group);
    }
}

TEST(SoundCatalogue, NamesGroupsAsTheGameDoes) {
  // Group names are joined with "+" when a sound is in more than one group.
  EXPECT_EQ(namesOf(soundNamed("zozoWalk").groups), "requiredForGameplay+loadForMenus");
  EXPECT_EQ(namesOf(soundNamed("intro").groups), "soundsLoadOnDemand");
}

TEST(SoundCatalogue, RefusesAnUnknownName) {
  try {
    // soundNamed throws Error for a name not in the catalogue. The message quotes the name.
    soundNamed("kazoo");
    FAIL() << "an unknown sound was found";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "no sound is named \"kazoo\"");
  }
}

}  // namespace
}  // namespace twinnel::sound
