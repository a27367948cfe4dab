/*
 * Exercises Store through dispatch and the selectors. Every test starts from
 * initialStoreState(false) with no storage behind it. Settings tests mostly read values back
 * through userSetting and booleanSetting, and some inspect the stored record itself to see what
 * would be kept. Progress and effect tests dispatch game events and check the saves, the
 * game-in-play slice and the menu stack that the store's own responses leave. Listener tests check
 * the order in which subscribers hear actions, including actions the store dispatches in response
 * to others, and that a subscription ends with its owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/selectors.h"
#include "app/store/settings_record.h"
#include "app/store/store.h"
#include "input/presets.h"
#include "world/error.h"
#include "world/game/campaign_key.h"

// The store as the rest of the game uses it: settings actions and how they read back, progress
// actions, and the store's fixed responses to game events.

namespace twinnel::app {
namespace {

using nlohmann::json;

// A store built from the initial state with nothing restored, so each test begins on defaults with
// only the main menu open.
Store freshStore() { return Store(initialStoreState(false)); }

// The ids of the open menus, top first, so stacks can be compared without their parameters.
std::vector<std::string> menuIds(const Store& store) {
  std::vector<std::string> ids;
  for (const MenuEntry& menu : store.state().openMenus) ids.push_back(menu.menuId);
  return ids;
}

// On a first start the stored record equals initialSettingsRecord, and each selector gives the
// built-in value, for example a game speed of 1.2 and the default input assignment under the
// preset named Default.
TEST(StoreSettings, AFirstStartReadsEveryDefault) {
  const Store store = freshStore();
  EXPECT_EQ(store.state().userSettings.userSettings, initialSettingsRecord());
  EXPECT_EQ(userSetting(store.state(), "gameSpeed"), 1.2);
  EXPECT_EQ(userSetting(store.state(), "displaySettings.emulatedResolution"), "zxSpectrum");
  EXPECT_EQ(userSetting(store.state(), "soundSettings.roomEntryTunes"), "sparse");
  EXPECT_FALSE(booleanSetting(store.state(), "soundSettings.mute"));
  EXPECT_EQ(inputAssignment(store.state()), input::defaultInputAssignment());
  EXPECT_EQ(currentInputPresetName(store.state()), "Default");
  EXPECT_EQ(menuIds(store), std::vector<std::string>{"mainMenu"});
}

// A toggle without a value flips the current reading. Mute reads false by default, so the first
// toggle stores true and the second stores an explicit false in the record. A toggle that carries
// a value sets it outright.
TEST(StoreSettings, ToggleNeverStoredTakesTheOppositeOfTheDefault) {
  Store store = freshStore();
  store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", std::nullopt});
  EXPECT_EQ(store.state().userSettings.userSettings["soundSettings"]["mute"], true);
  store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", std::nullopt});
  EXPECT_EQ(store.state().userSettings.userSettings["soundSettings"]["mute"], false);
  store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", false});
  EXPECT_FALSE(booleanSetting(store.state(), "soundSettings.mute"));
}

// One cycling action and the readings expected after each dispatch. The length of seen sets how
// many times the test dispatches.
struct CycleCase {
  std::string name;
  Action action;
  std::string path;
  std::vector<json> seen;  // after one dispatch each
};

class SettingCycle : public ::testing::TestWithParam<CycleCase> {};

// Dispatches the same action again and again from defaults and collects the reading after each
// one. A reading that repeats an earlier one shows the wrap.
TEST_P(SettingCycle, StepsThroughItsValuesAndWraps) {
  Store store = freshStore();
  std::vector<json> seen;
  for (std::size_t step = 0; step < GetParam().seen.size(); ++step) {
    store.dispatch(GetParam().action);
    seen.push_back(userSetting(store.state(), GetParam().path));
  }
  EXPECT_EQ(seen, GetParam().seen);
}

// Each cycle starts from the default reading, so the first expected value is the one after the
// default. For example, room-entry tunes go from sparse to never, always and back to sparse, and
// game speed goes from 1.2 to 1.5, 2, 1, 1.2 and 1.5. The sprites case moves from Korvel
// uncolourised to Mirel and then to Korvel coloured.
INSTANTIATE_TEST_SUITE_P(
    Store, SettingCycle,
    ::testing::Values(
        CycleCase{"resolution", actions::SetEmulatedResolution{}, "displaySettings.emulatedResolution",
                  {"handheld", "amigaHiResPal", "classicMac", "amigaLowResPal", "zxSpectrum", "handheld"}},
        CycleCase{"gameSpeed", actions::SetGameSpeed{}, "gameSpeed", {1.5, 2, 1, 1.2, 1.5}},
        CycleCase{"directionMode", actions::NextInputDirectionMode{}, "inputDirectionMode",
                  {"analogue", "4-way", "8-way"}},
        CycleCase{"roomEntryTunes", actions::NextRoomEntryTunes{}, "soundSettings.roomEntryTunes",
                  {"never", "always", "sparse"}},
        CycleCase{"relativeTo", actions::NextDirectionRelativeTo{}, "directionsRelativeTo",
                  {"world", "screen", "mixed"}},
        CycleCase{"sprites", actions::NextSpritesOption{false}, "displaySettings.sprites",
                  {{{"name", "Korvel"}, {"uncolourised", true}},
                   {{"name", "Mirel"}, {"uncolourised", false}},
                   {{"name", "Korvel"}, {"uncolourised", false}}}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// A name sets the resolution. The empty name removes the key from the stored record altogether,
// which is checked on the record itself, where it must read as null.
TEST(StoreSettings, ResolutionSetByNameAndClearedByTheEmptyName) {
  Store store = freshStore();
  store.dispatch(actions::SetEmulatedResolution{"classicMac"});
  EXPECT_EQ(userSetting(store.state(), "displaySettings.emulatedResolution"), "classicMac");
  store.dispatch(actions::SetEmulatedResolution{""});
  EXPECT_EQ(storedSetting(store.state().userSettings.userSettings, "displaySettings.emulatedResolution"), nullptr);
}

// A named type is added to the list or removed from it. With no type, true makes the list exactly
// all, and false empties it, whatever it held before.
TEST(StoreSettings, BoundingBoxTypesAreAddedRemovedOrAllAtOnce) {
  Store store = freshStore();
  store.dispatch(actions::SetShowBoundingBoxType{"monster", true});
  store.dispatch(actions::SetShowBoundingBoxType{"block", true});
  store.dispatch(actions::SetShowBoundingBoxType{"monster", false});
  EXPECT_EQ(userSetting(store.state(), "displaySettings.showBoundingBoxTypes"), json::array({"block"}));
  store.dispatch(actions::SetShowBoundingBoxType{std::nullopt, true});
  EXPECT_EQ(userSetting(store.state(), "displaySettings.showBoundingBoxTypes"), json::array({"all"}));
  store.dispatch(actions::SetShowBoundingBoxType{std::nullopt, false});
  EXPECT_EQ(userSetting(store.state(), "displaySettings.showBoundingBoxTypes"), json::array());
}

// Run overrides sit beside the stored record and never enter it. They win when settings are read,
// until the player sets that same setting. The explicit false then reads back, while the untouched
// gameSpeed override still gives 2.
TEST(StoreSettings, ARunsOverrideReadsFirstUntilThePlayerChangesThatSetting) {
  StoreState initial = initialStoreState(false);
  initial.userSettings.runOverrides = {{"soundSettings.mute", true}, {"gameSpeed", 2}};
  Store store(std::move(initial));
  EXPECT_TRUE(booleanSetting(store.state(), "soundSettings.mute"));
  EXPECT_EQ(store.state().userSettings.userSettings, initialSettingsRecord()) << "overrides are never stored";
  store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", false});
  EXPECT_FALSE(booleanSetting(store.state(), "soundSettings.mute"));
  EXPECT_EQ(userSetting(store.state(), "gameSpeed"), 2) << "the other override stays";
}

// Applying the second preset makes the current preset name match it. Reassigning jump to K through
// the start, add and done actions clears the assigning state and stores K as jump's only key. The
// assignment then matches no preset, so the preset name reads empty.
TEST(StoreSettings, APresetAndAReassignmentAreStored) {
  Store store = freshStore();
  store.dispatch(actions::KeyAssignmentPresetApplied{input::inputPresets()[1].assignment});
  EXPECT_EQ(currentInputPresetName(store.state()), input::inputPresets()[1].name);
  store.dispatch(actions::AssignInputStart{input::Action::jump});
  store.dispatch(actions::InputAddedDuringAssignment{input::RawInput::ofKey(input::keyNamed("K"))});
  store.dispatch(actions::DoneAssigningInput{});
  EXPECT_FALSE(store.state().userSettings.assigningInput.has_value());
  EXPECT_EQ(input::pressesOf(inputAssignment(store.state()), input::Action::jump).keys,
            std::vector<input::Key>{input::keyNamed("K")});
  EXPECT_FALSE(currentInputPresetName(store.state()).has_value());
}

// Finishing an assignment that was never started, and toggling an unknown path, both throw Error.
// A refused action reaches no listener and leaves the settings record as it was.
TEST(StoreSettings, ARefusedActionChangesNothingAndTellsNobody) {
  Store store = freshStore();
  int told = 0;
  const Store::Subscription listening = store.subscribe([&](const Action&, const StoreState&) { ++told; });
  EXPECT_THROW(store.dispatch(actions::DoneAssigningInput{}), Error);
  EXPECT_THROW(store.dispatch(actions::ToggleUserSetting{"no.such.setting", std::nullopt}), Error);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(store.state().userSettings.userSettings, initialSettingsRecord());
}

// A campaign other than the original, with version 3. The slot test raises its version to 4.
const world::CampaignLocator kCampaign{"someone", "tower", 3};

// A bare save with only a game time set, enough to tell saves apart. Its campaign comes with the
// action rather than with the save.
std::shared_ptr<const world::SavedGame> saveWithTime(double gameTime) {
  auto save = std::make_shared<world::SavedGame>();
  save->gameState.gameTime = gameTime;
  return save;
}

// The FAIL catches a second start that does not throw. The running game's campaign and its
// explored room must come through unchanged.
TEST(StoreProgress, AGameStartedWhileOneRunsIsRefusedAndChangesNothing) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  store.dispatch(actions::RoomExplored{"cell"});
  try {
    store.dispatch(actions::GameStarted{world::originalCampaignLocator(), true});
    FAIL() << "a second game was started";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "game is already running");
  }
  EXPECT_EQ(store.state().gameInPlay.campaignLocator, kCampaign);
  EXPECT_TRUE(store.state().gameInPlay.roomsExplored.contains("cell"));
}

// Saves share a slot per campaign whatever its version: the version-4 save replaces the version-3
// one, while lastSavedCampaignLocator keeps the full newer locator. Removing by the old locator
// still clears both the slot and the last-saved locator.
TEST(StoreProgress, SavesOfOneCampaignShareASlotWhateverTheirVersion) {
  Store store = freshStore();
  store.dispatch(actions::SaveGameRecorded{saveWithTime(1), kCampaign});
  world::CampaignLocator newer = kCampaign;
  newer.version = 4;
  store.dispatch(actions::SaveGameRecorded{saveWithTime(2), newer});
  ASSERT_EQ(store.state().savedGames.saves.size(), 1U);
  EXPECT_EQ(saveForCampaign(store.state(), kCampaign)->gameState.gameTime, 2);
  EXPECT_EQ(store.state().savedGames.lastSavedCampaignLocator, newer);
  store.dispatch(actions::SavedGameRemoved{kCampaign});
  EXPECT_TRUE(store.state().savedGames.saves.empty());
  EXPECT_FALSE(store.state().savedGames.lastSavedCampaignLocator.has_value());
}

// Only the manual scroll's id is recorded as read. Afterwards the stack holds only the inline
// scroll's page, and the main menu is gone as well.
TEST(StoreProgress, OnlyManualScrollsAreMarkedRead) {
  Store store = freshStore();
  store.dispatch(actions::ScrollRead{"manual", "zozo", std::nullopt});
  store.dispatch(actions::ScrollRead{"inline", std::nullopt, "a note"});
  EXPECT_EQ(store.state().gameInPlay.scrollsRead, world::IdSet{"zozo"});
  EXPECT_EQ(menuIds(store), std::vector<std::string>{"markdown/inline"});
}

// Starting with false opens the crowns menu in place of the main menu. After GameOver, starting
// again with true leaves no menu open.
TEST(StoreEffects, AGameStartOpensTheCrownsUnlessToldNot) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, false});
  EXPECT_EQ(menuIds(store), std::vector<std::string>{"crowns"});
  store.dispatch(actions::GameOver{true});
  store.dispatch(actions::GameStarted{kCampaign, true});
  EXPECT_TRUE(menuIds(store).empty());
}

// The first crown opens the crowns menu with music on. Once mute is set, the other four still open
// it, now with music off, and the fifth also puts proclaimEmperor on top. That makes five planets
// liberated in all.
TEST(StoreEffects, ACrownPlaysMusicUnlessMutedAndTheLastProclaimsTheEmperor) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  store.dispatch(actions::CrownCollected{world::Planet::safari});
  EXPECT_EQ(store.state().openMenus.front().menuParam, json({{"playMusic", true}}));
  store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", true});
  for (const world::Planet planet :
       {world::Planet::ruradorari, world::Planet::bookworld, world::Planet::egyptus, world::Planet::penitentiary}) {
    store.dispatch(actions::CrownCollected{planet});
  }
  EXPECT_EQ(menuIds(store), (std::vector<std::string>{"proclaimEmperor", "crowns"}));
  EXPECT_EQ(store.state().openMenus[1].menuParam, json({{"playMusic", false}}));
  EXPECT_EQ(liberatedPlanetCount(store.state()), 5);
}

// With no reincarnation point, losing all lives stops the game, deletes the campaign's save and
// shows the score over the main menu.
TEST(StoreEffects, LosingAllLivesWithoutAPointEndsTheGameAndRemovesItsSave) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  store.dispatch(actions::SaveGameRecorded{saveWithTime(1), kCampaign});
  store.dispatch(actions::LostAllLives{});
  EXPECT_FALSE(store.state().gameInPlay.gameRunning);
  EXPECT_TRUE(store.state().savedGames.saves.empty());
  EXPECT_EQ(menuIds(store), (std::vector<std::string>{"score", "mainMenu"}));
}

// Eating the fish stores a reincarnation point, so the game keeps running, and the score sits over
// the offer to reincarnate.
TEST(StoreEffects, LosingAllLivesWithAPointOffersReincarnation) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  store.dispatch(actions::ReincarnationFishEaten{saveWithTime(5)});
  store.dispatch(actions::LostAllLives{});
  EXPECT_TRUE(store.state().gameInPlay.gameRunning);
  EXPECT_EQ(menuIds(store), (std::vector<std::string>{"score", "offerReincarnation"}));
}

// The death notice carries the event's parameter unchanged and does not count as a pause. A hold
// press over it does nothing, matching the menu rule that hold acts only on an empty stack or the
// paused menu.
TEST(StoreEffects, ALostLifeShowsTheDeathNoticeWhichDoesNotPause) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  const json param{{"dyingCharacterName", "zozo"}, {"zozoLives", 3}, {"virozLives", "infinite"}};
  store.dispatch(actions::LostLife{"zozo", param});
  ASSERT_EQ(menuIds(store), std::vector<std::string>{"death"});
  EXPECT_EQ(store.state().openMenus.front().menuParam, param);
  EXPECT_FALSE(isPaused(store.state()));
  store.dispatch(actions::HoldPressed{actions::HoldRequest::toggle});
  EXPECT_EQ(menuIds(store), std::vector<std::string>{"death"}) << "hold does nothing over the death notice";
}

// An error dialog is opened first to show that ClearAllData replaces it as well. Afterwards the
// game is stopped, no saves remain, settings are back to defaults, and only the unclosable main
// menu is left.
TEST(StoreEffects, ClearingAllDataStopsTheGameAndLeavesOnlyTheMainMenu) {
  Store store = freshStore();
  store.dispatch(actions::GameStarted{kCampaign, true});
  store.dispatch(actions::SaveGameRecorded{saveWithTime(1), kCampaign});
  store.dispatch(actions::ToggleUserSetting{"showFps", std::nullopt});
  store.dispatch(actions::ErrorCaught{{{"broken", ""}}});
  EXPECT_TRUE(errorShown(store.state()));
  store.dispatch(actions::ClearAllData{});
  EXPECT_FALSE(store.state().gameInPlay.gameRunning);
  EXPECT_TRUE(store.state().savedGames.saves.empty());
  EXPECT_EQ(store.state().userSettings.userSettings, initialSettingsRecord());
  EXPECT_EQ(store.state().openMenus, MenuStack{unclosableMainMenu()});
}

// Each record pairs an action type with the number of open menus the listener sees. Closing all
// menus first empties the stack, so the counts begin at zero.
TEST(StoreListeners, RunAfterTheActionAndMayDispatchMore) {
  Store store = freshStore();
  std::vector<std::string> seen;
  const Store::Subscription first = store.subscribe([&](const Action& action, const StoreState& state) {
    seen.push_back(std::string(actionType(action)) + " " + std::to_string(state.openMenus.size()));
  });
  store.dispatch(actions::CloseAllMenus{});
  store.dispatch(actions::LostLife{"zozo", json::object()});
  // The store's own response to a lost life is told to everyone before the lost life has been
  // told to the listeners after it, and each reads the state as it is by then.
  EXPECT_EQ(seen, (std::vector<std::string>{"gameMenus/closeAllMenus 0", "gameMenus/deathDialogShown 1",
                                            "gameInPlay/lostLife 1"}));
}

// The Subscription owns the registration. Once it is destroyed at the end of the inner scope,
// later dispatches no longer reach the callback, so the count stays at one.
TEST(StoreListeners, StopWhenTheirSubscriptionGoes) {
  Store store = freshStore();
  int told = 0;
  {
    const Store::Subscription listening = store.subscribe([&](const Action&, const StoreState&) { ++told; });
    store.dispatch(actions::CloseAllMenus{});
  }
  store.dispatch(actions::CloseAllMenus{});
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace twinnel::app
