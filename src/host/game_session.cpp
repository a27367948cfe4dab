#include "host/game_session.h"

#include <chrono>

#include "host/command_line.h"

namespace twinnel::host {

double GameSession::SessionClock::nowMs() const {
  if (times_ == SaveTimes::frameClock) return frameNowMs;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

GameSession::GameSession(const LaunchOptions& launch, const world::AssetSource& assets,
                         std::optional<std::filesystem::path> dataDirectory, SaveTimes saveTimes, std::ostream& log)
    : clock_(saveTimes),
      application_(launch.game, app::StorageOptions{std::move(dataDirectory)},
                   app::Application::Services{world::CampaignSources{assets}, clock_, log, versionLine()}) {}

void GameSession::frame(const input::InputDevices& devices, double elapsedMs, double nowMs) {
  clock_.frameNowMs = nowMs;
  application_.frame(devices, elapsedMs, nowMs);
}

}  // namespace twinnel::host
