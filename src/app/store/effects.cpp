/*
 * Maps some actions to follow-up actions dispatched on the same store, and reads the given state
 * to choose between them; every other action falls to the catch-all and gets no response.
 */
#include "app/store/effects.h"

#include <algorithm>

#include "app/store/overloaded.h"
#include "app/store/selectors.h"
#include "app/store/store.h"

namespace twinnel::app {

void respondToAction(Store& store, const Action& action, const StoreState& state) {
  std::visit(
      overloaded{
          [&](const actions::ScrollRead& a) { store.dispatch(actions::ScrollContentMenuShown{a}); },
          [&](const actions::CrownCollected&) {
            // all_of is true for an empty range, so with no planets listed, allCrowns is set.
            const bool allCrowns = std::ranges::all_of(state.gameInPlay.planetsLiberated,
                                                       [](const auto& planet) { return planet.second; });
            store.dispatch(actions::CrownsMenuShown{!booleanSetting(state, "soundSettings.mute"), allCrowns});
          },
          [&](const actions::GameStarted& a) { store.dispatch(actions::GameStartedMenusOpened{!a.noShowCrowns}); },
          [&](const actions::LostAllLives&) {
            // With a reincarnation point the player is offered reincarnation; without one, the
            // game ends at once.
            if (state.gameInPlay.reincarnationPoint) {
              store.dispatch(actions::GameEndedMenusOpened{true, false});
            } else {
              store.dispatch(actions::GameOver{false});
            }
          },
          [&](const actions::GameOver& a) {
            // The campaign is read before the next dispatch changes the state under us.
            const std::optional<world::CampaignLocator> campaign = state.gameInPlay.campaignLocator;
            store.dispatch(actions::GameEndedMenusOpened{false, a.reincarnationDeclined});
            // The removal comes after the menu dispatch and happens only when a campaign was set.
            if (campaign) store.dispatch(actions::SavedGameRemoved{*campaign});
          },
          [&](const actions::LostLife& a) { store.dispatch(actions::DeathDialogShown{a.deathMenuParam}); },
          [&](const actions::ReincarnationAccepted&) { store.dispatch(actions::ReincarnationRestartMenuShown{}); },
          [](const auto&) {},
      },
      action);
}

}  // namespace twinnel::app
