#pragma once

namespace twinnel::host {

// SDL with its video subsystem, for as long as this object lives. Video belongs to the main
// thread, so create it there.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace twinnel::host
