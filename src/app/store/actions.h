/*
 * Declares every store action as a plain aggregate and gathers them all into the Action variant,
 * which the store dispatches and respondToAction visits. actionType reads kType from every
 * alternative, so a struct added to the variant without one fails to compile. A
 * default-constructed Action holds the variant's first alternative, a SetEmulatedResolution with
 * no name. Saved games travel as shared_ptr to const, so copying an action shares the save rather
 * than copying the record.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/action.h"
#include "input/input_assignment.h"
#include "input/raw_input.h"
#include "render/sprites/sprite_option.h"
#include "world/campaign/campaign_locator.h"
#include "world/catalogue/room_enums.h"
#include "world/game/character_name.h"
#include "world/game/game_in_play.h"
#include "world/game/saved_game.h"

// Every change to the store is one of these records, named `slice/action` as the store's log and
// tests name them. A record carries its payload; reducers and effect listeners read it.

namespace twinnel::app {

namespace actions {

// userSettings
struct SetEmulatedResolution {
  static constexpr std::string_view kType = "userSettings/setEmulatedResolution";
  // None: the next resolution in the cycle. The empty name: back to the default.
  std::optional<std::string> name;
};
struct SetGameSpeed {
  static constexpr std::string_view kType = "userSettings/setGameSpeed";
  std::optional<double> speed;  // none: the next speed in the cycle
};
struct NextInputDirectionMode {
  static constexpr std::string_view kType = "userSettings/nextInputDirectionMode";
};
struct NextRoomEntryTunes {
  static constexpr std::string_view kType = "userSettings/nextRoomEntryTunes";
};
struct NextDirectionRelativeTo {
  static constexpr std::string_view kType = "userSettings/nextDirectionRelativeTo";
};
struct SetShowBoundingBoxType {
  static constexpr std::string_view kType = "userSettings/setShowBoundingBoxType";
  std::optional<std::string> itemType;  // none: every type, or none at all
  bool value = false;
};
struct SetShowShadowMasks {
  static constexpr std::string_view kType = "userSettings/setShowShadowMasks";
  bool value = false;
};
struct NextSpritesOption {
  static constexpr std::string_view kType = "userSettings/nextSpritesOption";
  bool includeDebug = false;
};
struct SetSpritesOption {
  static constexpr std::string_view kType = "userSettings/setSpritesOption";
  render::SpriteOption option;
};
struct ToggleUserSetting {
  static constexpr std::string_view kType = "userSettings/toggleUserSetting";
  std::string path;
  std::optional<bool> value;  // none: the opposite of the current value, default included
};
struct AssignInputStart {
  static constexpr std::string_view kType = "userSettings/assignInputStart";
  input::Action action = input::Action::jump;
};
struct InputAddedDuringAssignment {
  static constexpr std::string_view kType = "userSettings/inputAddedDuringAssignment";
  input::RawInput input;
};
struct DoneAssigningInput {
  static constexpr std::string_view kType = "userSettings/doneAssigningInput";
};
struct KeyAssignmentPresetApplied {
  static constexpr std::string_view kType = "userSettings/keyAssignmentPresetApplied";
  input::InputAssignment assignment;
};

// upscale
struct UpscaleToWindow {
  static constexpr std::string_view kType = "upscale/upscaleToWindow";
  nlohmann::json upscale;  // the scaling result for the window as it now measures
};

// spritesheetOverride
struct SetSpritesheetOverride {
  static constexpr std::string_view kType = "spritesheetOverride/setSpritesheetOverride";
  std::string spriteOptionName;
  std::string dataUrl;
};
struct ClearSpritesheetOverride {
  static constexpr std::string_view kType = "spritesheetOverride/clearSpritesheetOverride";
  std::string spriteOptionName;
};

// savedGames
struct SaveGameRecorded {
  static constexpr std::string_view kType = "savedGames/saveGameRecorded";
  // Every copy of this action and every other holder of the pointer refer to the same record,
  // which cannot be changed through it.
  std::shared_ptr<const world::SavedGame> save;
  world::CampaignLocator campaignLocator;
};
struct SavedGameRemoved {
  static constexpr std::string_view kType = "savedGames/savedGameRemoved";
  // respondToAction dispatches this after GameOver, with the campaign of the game that ended, when
  // one was set.
  world::CampaignLocator campaignLocator;
};
struct SavedGameLoadedOnAppLoad {
  static constexpr std::string_view kType = "savedGames/savedGameLoadedOnAppLoad";
  world::GameInPlay gameInPlay;
};

// gameInPlay
struct GameStarted {
  static constexpr std::string_view kType = "gameInPlay/gameStarted";
  world::CampaignLocator campaignLocator;
  // respondToAction opens the start menus with showCrowns set to the opposite of this flag.
  bool noShowCrowns = false;
};
struct GameRestoreFromSave {
  static constexpr std::string_view kType = "gameInPlay/gameRestoreFromSave";
  world::GameInPlay gameInPlay;
};
struct GameOver {
  static constexpr std::string_view kType = "gameInPlay/gameOver";
  // respondToAction passes this on as scoreAlreadyShown of GameEndedMenusOpened, and it dispatches
  // GameOver itself with false when all lives are lost and there is no reincarnation point.
  bool reincarnationDeclined = false;
};
struct RoomExplored {
  static constexpr std::string_view kType = "gameInPlay/roomExplored";
  std::string roomId;
};
struct ReincarnationFishEaten {
  static constexpr std::string_view kType = "gameInPlay/reincarnationFishEaten";
  // Shared in the same way as SaveGameRecorded's save.
  std::shared_ptr<const world::SavedGame> point;
};
struct CrownCollected {
  static constexpr std::string_view kType = "gameInPlay/crownCollected";
  world::Planet planet = world::Planet::ruradorari;
};
struct CharacterReachesFreedom {
  static constexpr std::string_view kType = "gameInPlay/characterReachesFreedom";
  world::CharacterName character = world::CharacterName::zozo;
};
// A scroll read in play: a manual page by name, or its own text.
struct ScrollRead {
  static constexpr std::string_view kType = "gameInPlay/scrollRead";
  // respondToAction carries the whole record on, unchanged, inside ScrollContentMenuShown.
  std::string source;  // "manual" for a page
  std::optional<std::string> page;
  std::optional<std::string> markdown;
};
// The signals below change no state of their own; listeners act on them.
struct LostLife {
  static constexpr std::string_view kType = "gameInPlay/lostLife";
  std::string characterLosingLifeItem;
  // respondToAction hands this value unchanged to DeathDialogShown.
  nlohmann::json deathMenuParam;  // dyingCharacterName, zozoLives, virozLives
};
struct CharacterRoomChange {
  static constexpr std::string_view kType = "gameInPlay/characterRoomChange";
  world::CharacterName character = world::CharacterName::zozo;
  std::string roomId;
};
struct ReincarnationAccepted {
  // respondToAction answers this with ReincarnationRestartMenuShown.
  static constexpr std::string_view kType = "gameInPlay/reincarnationAccepted";
};
struct LostAllLives {
  // respondToAction answers with GameEndedMenusOpened offering reincarnation when the game holds a
  // reincarnation point, and with GameOver otherwise.
  static constexpr std::string_view kType = "gameInPlay/lostAllLives";
};

// gameMenus
struct MenuOpenOrExitPressed {
  static constexpr std::string_view kType = "gameMenus/menuOpenOrExitPressed";
  bool openMainIfEmpty = false;
};
struct GoToSubmenu {
  static constexpr std::string_view kType = "gameMenus/goToSubmenu";
  std::string menuId;
  // Defaults to an empty object rather than null.
  nlohmann::json menuParam = nlohmann::json::object();
};
struct BackToParentMenu {
  static constexpr std::string_view kType = "gameMenus/backToParentMenu";
};
struct CloseAllMenus {
  static constexpr std::string_view kType = "gameMenus/closeAllMenus";
};
struct SetFocussedMenuItemId {
  static constexpr std::string_view kType = "gameMenus/setFocussedMenuItemId";
  std::string focussedItemId;
  bool scrollableSelection = false;
};
// Stored in one byte; a HoldPressed built without a request toggles.
enum class HoldRequest : std::uint8_t { toggle, hold, unhold };
struct HoldPressed {
  static constexpr std::string_view kType = "gameMenus/holdPressed";
  HoldRequest request = HoldRequest::toggle;
};
struct MapPressed {
  static constexpr std::string_view kType = "gameMenus/mapPressed";
};
// One caught error and its causes, outermost first.
struct CaughtError {
  std::string message;
  std::string stack;
  // The defaulted equality compares message, then stack.
  friend bool operator==(const CaughtError&, const CaughtError&) = default;
};
struct ErrorCaught {
  static constexpr std::string_view kType = "gameMenus/errorCaught";
  std::vector<CaughtError> errors;
};
struct ErrorDismissed {
  static constexpr std::string_view kType = "gameMenus/errorDismissed";
};
struct DeathDialogShown {
  static constexpr std::string_view kType = "gameMenus/deathDialogShown";
  nlohmann::json deathMenuParam;
};
struct CrownsMenuShown {
  static constexpr std::string_view kType = "gameMenus/crownsMenuShown";
  // respondToAction builds this positionally, as playMusic then allCrowns, so reordering these
  // fields would silently swap them. playMusic is the negation of the soundSettings.mute setting.
  bool playMusic = false;
  bool allCrowns = false;
};
struct GameStartedMenusOpened {
  static constexpr std::string_view kType = "gameMenus/gameStartedMenusOpened";
  bool showCrowns = false;
};
struct GameEndedMenusOpened {
  static constexpr std::string_view kType = "gameMenus/gameEndedMenusOpened";
  // Also built positionally: offerReincarnation true with scoreAlreadyShown false when
  // reincarnation is offered, and offerReincarnation false with the GameOver's
  // reincarnationDeclined after a game over.
  bool offerReincarnation = false;
  bool scoreAlreadyShown = false;
};
struct ScrollContentMenuShown {
  static constexpr std::string_view kType = "gameMenus/scrollContentMenuShown";
  // Holds a full copy of the ScrollRead that led to it.
  ScrollRead scroll;
};
struct ReincarnationRestartMenuShown {
  static constexpr std::string_view kType = "gameMenus/reincarnationRestartMenuShown";
};

// assetsLoading
struct AssetsLoadingStarted {
  static constexpr std::string_view kType = "assetsLoading/assetsLoadingStarted";
};
struct AssetsLoadingFinished {
  static constexpr std::string_view kType = "assetsLoading/assetsLoadingFinished";
};

// global
struct ClearAllData {
  static constexpr std::string_view kType = "global/clearAllData";
};

}  // namespace actions

using Action = std::variant<
    actions::SetEmulatedResolution, actions::SetGameSpeed, actions::NextInputDirectionMode,
    actions::NextRoomEntryTunes, actions::NextDirectionRelativeTo, actions::SetShowBoundingBoxType,
    actions::SetShowShadowMasks, actions::NextSpritesOption, actions::SetSpritesOption, actions::ToggleUserSetting,
    actions::AssignInputStart, actions::InputAddedDuringAssignment, actions::DoneAssigningInput,
    actions::KeyAssignmentPresetApplied, actions::UpscaleToWindow, actions::SetSpritesheetOverride,
    actions::ClearSpritesheetOverride, actions::SaveGameRecorded, actions::SavedGameRemoved,
    actions::SavedGameLoadedOnAppLoad, actions::GameStarted, actions::GameRestoreFromSave, actions::GameOver,
    actions::RoomExplored, actions::ReincarnationFishEaten, actions::CrownCollected,
    actions::CharacterReachesFreedom, actions::ScrollRead, actions::LostLife, actions::CharacterRoomChange,
    actions::ReincarnationAccepted, actions::LostAllLives, actions::MenuOpenOrExitPressed, actions::GoToSubmenu,
    actions::BackToParentMenu, actions::CloseAllMenus, actions::SetFocussedMenuItemId, actions::HoldPressed,
    actions::MapPressed, actions::ErrorCaught, actions::ErrorDismissed, actions::DeathDialogShown,
    actions::CrownsMenuShown, actions::GameStartedMenusOpened, actions::GameEndedMenusOpened,
    actions::ScrollContentMenuShown, actions::ReincarnationRestartMenuShown, actions::AssetsLoadingStarted,
    actions::AssetsLoadingFinished, actions::ClearAllData>;

// The action's `slice/action` name.
std::string_view actionType(const Action& action);

}  // namespace twinnel::app
