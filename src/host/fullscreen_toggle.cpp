#include "host/fullscreen_toggle.h"

namespace twinnel::host {

void FullscreenToggle::setFullscreen(bool fullscreen) {
  if (fullscreen == window_.isFullscreen()) return;
  if (fullscreen) {
    windowed_ = window_.placement();
    window_.showFullscreen(true);
    return;
  }
  window_.showFullscreen(false);
  // Unknown when the window went fullscreen some other way; then the window system decides.
  if (windowed_) window_.place(*windowed_);
}

}  // namespace twinnel::host
