#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "app/store/store_state.h"
#include "world/campaign/campaign_locator.h"

// Everything outside the menu stack that decides what a dialog shows.

namespace twinnel::app::menus {

enum class DeviceKind : std::uint8_t { desktop, tablet, phone };

// A manual page as the index lists it.
struct ManualPageEntry {
  std::string name;
  std::string title;
};

// What the host knows and the store does not.
struct HostFacts {
  DeviceKind device = DeviceKind::desktop;
  bool canExit = false;            // runs in the desktop host, which can end the process
  bool exitArmed = false;          // Exit was selected once and reads "Again to exit"
  bool errorReportCopied = false;  // the report went to the clipboard under 2000 ms ago
  std::string deployment = "desktop-host";
  std::string userAgent;
  std::optional<world::CampaignLocator> loadedCampaign;  // of the running game, once loaded
  std::vector<std::string> holdKeyLabels;
  std::vector<std::string> mapKeyLabels;
  std::vector<ManualPageEntry> manualPages;  // in any order
  // The markdown of a manual page by its name, any page a scroll may name; none for no page.
  std::function<std::optional<std::string>(std::string_view name)> readManualPage;
};

struct MenuContext {
  bool gameRunning = false;
  bool reincarnationPointExists = false;
  bool handheldResolution = false;
  HostFacts host;

  bool touchDevice() const { return host.device != DeviceKind::desktop; }
  bool phone() const { return host.device == DeviceKind::phone; }
};

MenuContext menuContextFrom(const StoreState& state, HostFacts host);

}  // namespace twinnel::app::menus
