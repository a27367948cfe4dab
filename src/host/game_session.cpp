/*
 * Builds the application with its save clock, its campaign sources and, only when menus are shown,
 * the font, sprite sizes and host facts they are laid out with; without menus the application gets
 * a null resource pointer. The clock stamps saves either with wall-clock milliseconds or with the
 * time of the frame being run, which frame stores before handing the frame to the application.
 */
#include "host/game_session.h"

#include <chrono>

#include "app/markdown/manual_pages.h"
#include "host/command_line.h"
#include "host/game_font.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::host {

double GameSession::SessionClock::nowMs() const {
  // frameNowMs is the time frame stored for the frame being run; before the first frame it is 0.
  if (times_ == SaveTimes::frameClock) return frameNowMs;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Whole milliseconds since the system clock's epoch, as a double.
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

namespace {

// The desktop host can end the program; the manual index lists every page by its title.
app::menus::HostFacts desktopFacts(const world::AssetSource& assets) {
  app::menus::HostFacts facts;
  facts.canExit = true;
  for (const std::string_view page : app::markdown::kIndexedManualPages) {
    const std::optional<std::string> markdown = assets.read(app::markdown::manualPagePath(page));
    // A page missing from the assets is still listed, under kNoTitle.
    const std::string title = markdown ? app::markdown::pageTitle(*markdown) : std::string(app::markdown::kNoTitle);
    facts.manualPages.push_back({std::string(page), title});
  }
  // Captures assets by reference, so the asset source must outlive the facts and every page read
  // through them.
  facts.readManualPage = [&assets](std::string_view page) { return assets.read(app::markdown::manualPagePath(page)); };
  return facts;
}

}  // namespace

// font, spriteSizes and sounds are declared before resources, so they exist when it is built. Its
// size lookup captures this, so a copy would still read the original's spriteSizes; copying is
// deleted and the support lives behind a unique_ptr.
GameSession::MenuSupport::MenuSupport(const world::AssetSource& assets)
    : font(loadGameFont(assets)),
      spriteSizes(render::spriteTablesFor(render::metadataFor(render::defaultSpriteOption()))),
      resources{font, [this](std::string_view textureClass) { return spriteSizes.find(textureClass); }, sounds,
                desktopFacts(assets)} {}

// clock_ and menus_ are declared before application_, so both are built before the application
// receives the clock and the resource pointer.
GameSession::GameSession(const LaunchOptions& launch, const world::AssetSource& assets,
                         std::optional<std::filesystem::path> dataDirectory, SaveTimes saveTimes, std::ostream& log,
                         bool showMenus)
    : clock_(saveTimes),
      menus_(showMenus ? std::make_unique<MenuSupport>(assets) : nullptr),
      application_(launch.game, app::StorageOptions{std::move(dataDirectory)},
                   app::Application::Services{world::CampaignSources{assets}, clock_, log, versionLine(),
                                              menus_ ? &menus_->resources : nullptr}) {}

app::menus::MenuRequests GameSession::frame(const input::InputDevices& devices, double elapsedMs, double nowMs) {
  // Stored before the frame runs, so any save written during this frame is stamped with this
  // frame's time.
  clock_.frameNowMs = nowMs;
  return application_.frame(devices, elapsedMs, nowMs);
}

}  // namespace twinnel::host
