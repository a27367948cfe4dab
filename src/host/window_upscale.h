#pragma once

#include <string>

#include "app/store/store.h"
#include "host/pixel_size.h"
#include "render/screen/upscale.h"

namespace twinnel::host {

// Keeps the store's upscale record in step with the window: recomputed when the window's
// logical or drawable size changes (a resize, fullscreen, a move to a denser display) or when the
// emulated resolution or the CRT filter setting changes, and dispatched only when a field of it
// differs. A desktop window is a desktop device, its pixel ratio the drawable's width over the
// window's.
class WindowUpscale {
 public:
  WindowUpscale(app::Store& store, PixelSize window, PixelSize drawable);

  // Each frame before drawing. A window of no size (minimised) keeps the last record.
  void update(PixelSize window, PixelSize drawable);

  const render::Upscale& upscale() const { return upscale_; }
  double devicePixelRatio() const { return devicePixelRatio_; }

 private:
  void readSettings(const app::StoreState& state);
  void recompute();

  app::Store& store_;
  app::Store::Subscription settingsWatch_;
  std::string resolution_;
  bool crtFilter_ = false;
  bool settingsChanged_ = false;
  PixelSize window_;
  PixelSize drawable_;
  double devicePixelRatio_ = 1;
  render::Upscale upscale_;
};

}  // namespace twinnel::host
