#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "interaction_fixtures.h"
#include "sim/characters/character_payload.h"
#include "sim/loop/main_loop.h"
#include "world/game/current_room.h"
#include "world/game/make_game_state.h"
#include "world/game_fixtures.h"

namespace twinnel::sim::testing {

// Keys the test holds down or lets go. A key the game has handled reads released until its
// timeout passes on the game's clock or the test lets it go, as real input does, so that held
// keys repeat at the game's own pace.
class HeldKeys : public PlayerControls {
 public:
  explicit HeldKeys(const world::GameState& game) : game_(game) {}

  Press press(PlayAction action) const override {
    const std::size_t key = static_cast<std::size_t>(action);
    return game_.gameTime < quietUntil_[key] ? Press::released : presses_[key];
  }
  const world::Xyz& direction() const override { return walk_; }
  void handled(PlayAction action, double timeoutMs) override {
    quietUntil_[static_cast<std::size_t>(action)] = game_.gameTime + timeoutMs;
  }

  void set(PlayAction action, Press state) {
    const std::size_t key = static_cast<std::size_t>(action);
    presses_[key] = state;
    if (state == Press::released) quietUntil_[key] = kNotQuiet;
  }

 private:
  static constexpr double kNotQuiet = -std::numeric_limits<double>::infinity();
  static constexpr std::size_t kKeys = 6;

  const world::GameState& game_;
  std::array<Press, kKeys> presses_{Press::released, Press::released, Press::released,
                                    Press::released, Press::released, Press::released};
  std::array<double, kKeys> quietUntil_{kNotQuiet, kNotQuiet, kNotQuiet, kNotQuiet, kNotQuiet, kNotQuiet};
  world::Xyz walk_;
};

// A game run at game speed 1 by keys the test holds, recording what it reports.
class TeamworkGame {
 public:
  TeamworkGame(const world::Campaign& campaign, const world::GameOptions& options) : controls(state) {
    world::makeGameState(campaign, options, nullptr, state);
    loop.emplace(state, controls, nullptr, &events);
  }

  world::GameState state;
  HeldKeys controls;
  RecordedEvents events;
  std::optional<MainLoop> loop;

  world::LiveRoom& room() { return *world::currentRoom(state); }
  bool has(const std::string& id) { return room().find(id) != world::kNoItem; }
  world::LiveItem& item(const std::string& id) {
    const world::ItemHandle handle = room().find(id);
    if (handle == world::kNoItem) throw std::runtime_error("no item " + id + " in the current room");
    return room().item(handle);
  }
  world::CharacterPayload& character(const std::string& id) { return characterPayload(item(id)); }

  void frame() { loop->frame(kFrameMs, {1, TopMenu::none}); }
  void run(double totalMs) {
    for (double done = 0; done < totalMs; done += kFrameMs) frame();
  }
  // A tap lasts one frame; the key is let go after it.
  void tap(PlayAction action) {
    controls.set(action, Press::tap);
    frame();
    controls.set(action, Press::released);
  }
};

// One room holding the items, played as `character` (zozo or viroz).
inline TeamworkGame teamworkGame(const std::string& character, nlohmann::json items) {
  world::GameOptions options;
  options.playAsViroz = character == "viroz";
  return TeamworkGame(world::testing::campaignOf({world::testing::gameRoom("room", std::move(items))}), options);
}

}  // namespace twinnel::sim::testing
