#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/lifecycle/application.h"
#include "app/markdown/menu_sprite_sizes.h"
#include "app/menus/menu_sound_cues.h"
#include "host/launch_options.h"
#include "input/input_devices.h"
#include "world/asset_source.h"
#include "world/game/save_clock.h"

namespace twinnel::host {

// How saves are stamped: with the wall clock, as a player's are, or with the frame clock, so a
// scripted run writes the same saves every time.
enum class SaveTimes { wallClock, frameClock };

// The application as the host runs it, with the clock its saves are stamped with. Headless and
// windowed play drive it alike, one frame at a time.
class GameSession {
 public:
  // Settings and saves live in `dataDirectory`; none keeps them in memory for this run. Without
  // menus play starts at once and goes on past every dialog the game opens.
  GameSession(const LaunchOptions& launch, const world::AssetSource& assets,
              std::optional<std::filesystem::path> dataDirectory, SaveTimes saveTimes, std::ostream& log,
              bool showMenus);

  // One display frame: the devices as they stand at its start, the real milliseconds since the
  // previous frame and the time now. Answers what the menus ask of the host.
  app::menus::MenuRequests frame(const input::InputDevices& devices, double elapsedMs, double nowMs);

  app::Application& application() { return application_; }
  const app::Application& application() const { return application_; }
  nlohmann::json stateDump() const { return application_.stateDump(); }

 private:
  class SessionClock : public world::SaveClock {
   public:
    explicit SessionClock(SaveTimes times) : times_(times) {}
    double nowMs() const override;
    double frameNowMs = 0;

   private:
    SaveTimes times_;
  };

  // What the menus are laid out with: the game font and the sizes of the default art's sprites.
  struct MenuSupport {
    explicit MenuSupport(const world::AssetSource& assets);
    MenuSupport(const MenuSupport&) = delete;
    MenuSupport& operator=(const MenuSupport&) = delete;
    render::BitmapFont font;
    app::markdown::MenuSpriteSizes spriteSizes;
    app::menus::SilentMenu sounds;
    app::MenuResources resources;
  };

  SessionClock clock_;
  std::unique_ptr<MenuSupport> menus_;
  app::Application application_;
};

}  // namespace twinnel::host
