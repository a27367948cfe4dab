/*
 * Applies actions to saved games, the game in play, asset loading, upscale and spritesheet
 * overrides, and defines the store's full reducer and its first state. Game progress changes are
 * handed to world functions that work on state.gameInPlay. Saves are held by campaign key, with a
 * separate record of the campaign saved last. reduce passes the same action to the settings,
 * progress and menu reducers in turn, so one action such as ClearAllData can reset all three.
 */
#include "app/store/overloaded.h"
#include "app/store/settings_record.h"
#include "app/store/reducers.h"
#include "world/game/campaign_key.h"

namespace twinnel::app {

namespace {

// False when no campaign was saved last; otherwise two locators match when their campaign keys are
// equal.
bool sameCampaign(const std::optional<world::CampaignLocator>& a, const world::CampaignLocator& b) {
  return a && world::campaignKey(*a) == world::campaignKey(b);
}

}  // namespace

void reduceProgressAndData(StoreState& state, const Action& action) {
  world::GameInPlay& progress = state.gameInPlay;
  std::visit(
      overloaded{
          [&](const actions::UpscaleToWindow& a) {
            if (state.upscale != a.upscale) state.upscale = a.upscale;
          },
          [&](const actions::SetSpritesheetOverride& a) { state.spritesheetOverrides[a.spriteOptionName] = a.dataUrl; },
          [&](const actions::ClearSpritesheetOverride& a) {
            if (const auto found = state.spritesheetOverrides.find(a.spriteOptionName);
                found != state.spritesheetOverrides.end()) {
              state.spritesheetOverrides.erase(found);
            }
          },
          [&](const actions::SaveGameRecorded& a) {
            // A new save for a campaign replaces any earlier one under the same key and marks that
            // campaign as the one saved last.
            state.savedGames.saves[world::campaignKey(a.campaignLocator)] = a.save;
            state.savedGames.lastSavedCampaignLocator = a.campaignLocator;
          },
          [&](const actions::SavedGameRemoved& a) {
            // Removing a campaign that has no save leaves the saves as they are.
            if (const auto found = state.savedGames.saves.find(world::campaignKey(a.campaignLocator));
                found != state.savedGames.saves.end()) {
              state.savedGames.saves.erase(found);
            }
            // The last-saved marker is cleared only when it names the removed campaign, so
            // removing another campaign's save keeps it.
            if (sameCampaign(state.savedGames.lastSavedCampaignLocator, a.campaignLocator)) {
              state.savedGames.lastSavedCampaignLocator.reset();
            }
          },
          [&](const actions::SavedGameLoadedOnAppLoad& a) { world::gameRestoreFromSave(progress, a.gameInPlay); },
          [&](const actions::GameStarted& a) { world::gameStarted(progress, a.campaignLocator); },
          [&](const actions::GameRestoreFromSave& a) { world::gameRestoreFromSave(progress, a.gameInPlay); },
          [&](const actions::GameOver&) { world::gameOver(progress); },
          [&](const actions::RoomExplored& a) { world::roomExplored(progress, a.roomId); },
          [&](const actions::ReincarnationFishEaten& a) { world::reincarnationFishEaten(progress, a.point); },
          [&](const actions::CrownCollected& a) { world::crownCollected(progress, a.planet); },
          [&](const actions::CharacterReachesFreedom& a) { world::characterReachesFreedom(progress, a.character); },
          [&](const actions::ScrollRead& a) {
            // Only pages of the manual can be marked: a scroll's own text has no name.
            if (a.source == "manual" && a.page) progress.scrollsRead.insert(*a.page);
          },
          [&](const actions::AssetsLoadingStarted&) { ++state.assetsLoading; },
          [&](const actions::AssetsLoadingFinished&) { state.assetsLoading = std::max(0, state.assetsLoading - 1); },
          [&](const actions::ClearAllData&) {
            // Fresh values come from a new first state built with the current cheatsOn, so
            // cheatsOn itself survives. User settings and open menus are reset by their own
            // reducers answering the same action.
            const StoreState initial = initialStoreState(state.cheatsOn);
            state.upscale = initial.upscale;
            state.spritesheetOverrides.clear();
            state.savedGames = {};
            state.gameInPlay = initial.gameInPlay;
            // Loads still counted are forgotten, and the counter restarts at zero.
            state.assetsLoading = 0;
            state.campaignsApi.clear();
            state.githubApi.clear();
          },
          [](const auto&) {},
      },
      action);
}

// Settings go first, then progress and data, then menus.
void reduce(StoreState& state, const Action& action) {
  // Each reducer refuses before it changes anything, and no action that can be refused concerns
  // more than one slice: a refused action leaves the state whole.
  reduceUserSettings(state.userSettings, action);
  reduceProgressAndData(state, action);
  reduceGameMenus(state.openMenus, action);
}

StoreState initialStoreState(bool cheatsOn) {
  StoreState state;
  // The record starts with its three groups empty, so every setting reads as its default.
  state.userSettings.userSettings = initialSettingsRecord();
  state.gameInPlay = world::initialGameInPlay();
  // A first start opens on the main menu that cannot be closed.
  state.openMenus = {unclosableMainMenu()};
  state.cheatsOn = cheatsOn;
  return state;
}

}  // namespace twinnel::app
