#pragma once

#include <optional>
#include <string>

#include "scripted_controls.h"
#include "sim/loop/main_loop.h"
#include "world/campaign/campaign.h"
#include "world/game/current_room.h"
#include "world/game/make_game_state.h"

namespace twinnel::sim::testing {

// One display frame at 60 frames a second.
inline constexpr double kFrameMs = 1000.0 / 60;

// A game started afresh from a campaign, with its main loop, run at game speed 1 so that
// real and game milliseconds agree.
class TestGame {
 public:
  explicit TestGame(const world::Campaign& source, const world::GameOptions& options = {},
                    SimulationEvents* reportTo = nullptr)
      : campaign(source), events(reportTo) {
    world::makeGameState(campaign, options, nullptr, state);
    loop.emplace(state, controls, touches, events);
    loop->simulation().campaign = &campaign;
    loop->simulation().buildSettings = options.settings;
  }

  // Kept here: the rooms characters move into are built from it.
  const world::Campaign campaign;
  world::GameState state;
  ScriptedControls controls;
  TouchHandler* touches = nullptr;
  SimulationEvents* events = nullptr;
  std::optional<MainLoop> loop;

  world::LiveRoom& room() { return *world::currentRoom(state); }
  world::LiveItem& item(const std::string& id) {
    const world::ItemHandle handle = room().find(id);
    if (handle == world::kNoItem) throw std::runtime_error("no item " + id + " in the current room");
    return room().item(handle);
  }

  FrameOutcome frame(double elapsedMs, TopMenu menu = TopMenu::none) { return loop->frame(elapsedMs, {1, menu}); }

  // Frames of `frameMs` until `totalMs` have passed; the last one may be shorter.
  void run(double totalMs, double frameMs = 1000.0 / 60) {
    for (double done = 0; done < totalMs; done += frameMs) frame(std::min(frameMs, totalMs - done));
  }
};

}  // namespace twinnel::sim::testing
