/*
 * Keeps the store's upscale record fitted to the window. A store subscription rereads the
 * resolution and CRT settings after settings actions or a data wipe, and marks them changed.
 * update recomputes on the next frame when the sizes, the settings or an emptied record call for
 * it. recompute derives the pixel ratio, computes the upscale and dispatches it only when it
 * differs from the stored record.
 */
#include "host/window_upscale.h"

#include "app/store/selectors.h"
#include "render/screen/upscale_json.h"

namespace twinnel::host {

namespace {

constexpr std::string_view kResolutionPath = "displaySettings.emulatedResolution";
constexpr std::string_view kCrtFilterPath = "displaySettings.crtFilter";

bool changesSettings(const app::Action& action) {
  return app::actionType(action).starts_with("userSettings/") ||
         std::holds_alternative<app::actions::ClearAllData>(action);
}

}  // namespace

WindowUpscale::WindowUpscale(app::Store& store, PixelSize window, PixelSize drawable)
    : store_(store), window_(window), drawable_(drawable) {
  // The subscription only records new settings; the recompute waits for the next update call.
  settingsWatch_ = store_.subscribe([this](const app::Action& action, const app::StoreState& state) {
    if (changesSettings(action)) readSettings(state);
  });
  readSettings(store_.state());
  // This recompute also clears the changed flag that the first read set.
  recompute();
}

void WindowUpscale::update(PixelSize window, PixelSize drawable) {
  if (window.width <= 0 || window.height <= 0 || drawable.width <= 0 || drawable.height <= 0) return;
  // Clearing all data empties the record; the window still has its size.
  const bool recordLost = store_.state().upscale.empty();
  if (window == window_ && drawable == drawable_ && !settingsChanged_ && !recordLost) return;
  window_ = window;
  drawable_ = drawable;
  recompute();
}

// Only a changed value matters; the settings change far more often than these two.
void WindowUpscale::readSettings(const app::StoreState& state) {
  const nlohmann::json resolution = app::userSetting(state, kResolutionPath);
  const bool crtFilter = app::booleanSetting(state, kCrtFilterPath);
  if (resolution == resolution_ && crtFilter == crtFilter_) return;
  resolution_ = resolution.get<std::string>();
  crtFilter_ = crtFilter;
  settingsChanged_ = true;
}

void WindowUpscale::recompute() {
  settingsChanged_ = false;
  if (window_.width > 0 && drawable_.width > 0) {
    // Example: a drawable 2560 wide in a window 1280 wide gives 2.0. A zero width keeps the
    // previous ratio, which starts at 1.
    devicePixelRatio_ = static_cast<double>(drawable_.width) / window_.width;
  }
  upscale_ = render::computeUpscale({static_cast<double>(window_.width), static_cast<double>(window_.height),
                                     resolution_, devicePixelRatio_, render::DeviceType::desktop,
                                     render::maximumCanvasUpscale(crtFilter_)});
  const nlohmann::json record = upscale_;
  // An unchanged record dispatches nothing, so steady frames leave the store alone.
  if (record != store_.state().upscale) store_.dispatch(app::actions::UpscaleToWindow{record});
}

}  // namespace twinnel::host
