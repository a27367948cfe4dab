#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/lifecycle/application.h"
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
  // Settings and saves live in `dataDirectory`; none keeps them in memory for this run.
  GameSession(const LaunchOptions& launch, const world::AssetSource& assets,
              std::optional<std::filesystem::path> dataDirectory, SaveTimes saveTimes, std::ostream& log);

  // One display frame: the devices as they stand at its start, the real milliseconds since the
  // previous frame and the time now.
  void frame(const input::InputDevices& devices, double elapsedMs, double nowMs);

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

  SessionClock clock_;
  app::Application application_;
};

}  // namespace twinnel::host
