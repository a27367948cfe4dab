// Restores saved games from arbitrary text the way the game starts from a campaign's save: reads
// the saved game, brings its rooms to the current form and makes the game state, then plays a
// few frames of what restored in the built-in campaign. A save that cannot be played must fail
// with a twinnel::Error; a game that starts must play those frames without failing, and the save
// the game then makes must restore in its turn.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "finding.h"
#include "sim/loop/main_loop.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"
#include "world/error.h"
#include "world/game/build_save.h"
#include "world/game/game_in_play.h"
#include "world/game/make_game_state.h"
#include "world/game/saved_game.h"

namespace {

using namespace twinnel;

// Half a second of play: enough to walk, jump, land and collide, and to pass a door one stands in.
constexpr int kFramesPlayed = 30;
constexpr double kFrameMs = 1000.0 / 60;

world::Campaign readBuiltInCampaign() {
  std::ifstream file(TWINNEL_BUILT_CAMPAIGN, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return world::decodeColumnar(world::parseUntrustedJson(text.str()));
  } catch (const Error& error) {
    reportFinding("cannot read the built-in campaign " TWINNEL_BUILT_CAMPAIGN ":\n" + renderErrorChain(error));
  }
}

const world::Campaign& builtInCampaign() {
  static const world::Campaign campaign = readBuiltInCampaign();
  return campaign;
}

// Walks on a diagonal and jumps whenever it can, so that the restored characters move.
class WalkingControls : public sim::PlayerControls {
 public:
  sim::Press press(sim::PlayAction action) const override {
    return action == sim::PlayAction::jump ? sim::Press::tap : sim::Press::released;
  }
  const world::Xyz& direction() const override { return direction_; }
  void handled(sim::PlayAction, double) override {}

 private:
  world::Xyz direction_{0.6, 0.8, 0};
};

// False when the game refuses to start, with nobody to play: an error, as it should be.
bool playFrames(world::GameState& state, const world::GameInPlay& gameInPlay) {
  WalkingControls controls;
  std::optional<sim::MainLoop> loop;
  try {
    loop.emplace(state, controls);
  } catch (const Error&) {
    return false;
  }
  loop->simulation().campaign = &builtInCampaign();
  loop->simulation().gameInPlay = &gameInPlay;
  for (int frame = 0; frame < kFramesPlayed && !loop->failure(); ++frame) loop->frame(kFrameMs, {});
  if (loop->failure()) reportFinding("a restored game fails as it plays:\n" + renderErrorChain(*loop->failure()));
  return true;
}

// The game saves at every room change; what it saves must restore.
void requireSaveRestores(const world::GameState& state, const world::GameInPlay& gameInPlay, double saveTime) {
  try {
    const std::string text = world::savedGameText(world::buildSave(state, gameInPlay, saveTime));
    const world::SavedGame save = world::savedGameFromJson(world::parseUntrustedJson(text));
    world::GameState restored;
    world::makeGameState(builtInCampaign(), {}, &save, restored);
  } catch (const Error& error) {
    reportFinding("a save of a restored game does not restore:\n" + renderErrorChain(error));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  builtInCampaign();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  world::SavedGame save;
  world::GameState state;
  try {
    save = world::savedGameFromJson(world::parseUntrustedJson(text));
    world::makeGameState(builtInCampaign(), {}, &save, state);
  } catch (const Error&) {
    return 0;  // Refusing a save that cannot be restored is the expected outcome.
  }
  world::GameInPlay gameInPlay = world::initialGameInPlay();
  world::gameRestoreFromSave(gameInPlay, save.gameInPlay);
  if (playFrames(state, gameInPlay)) requireSaveRestores(state, gameInPlay, save.saveTime);
  return 0;
}
