// Reads the store's persisted entries from arbitrary storage the way start-up does: the old
// combined entry split, each slice's entry parsed, migrated and checked, and every save that
// comes through restored into a game state. Nothing may crash or hang: what cannot be read is
// reported and left out, and a save that cannot be restored fails with a twinnel::Error.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/persistence/persisted_entries.h"
#include "app/store/settings_record.h"
#include "world/error.h"
#include "world/game/restore_game.h"

namespace {

using namespace twinnel;

constexpr std::string_view kKeys[] = {app::kUserSettingsKey, app::kSavedGamesKey, app::kSpritesheetOverrideKey,
                                      app::kLegacyCombinedKey};

// The input is entries separated by NUL bytes; each entry's first byte chooses its key and
// whether storage holds it as text.
app::StoredEntries entriesFrom(std::string_view input) {
  app::StoredEntries entries;
  while (!input.empty()) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view entry = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    if (entry.empty()) continue;
    const auto choice = static_cast<unsigned char>(entry.front());
    const bool isText = (choice & 0x80U) == 0;
    entries[std::string(kKeys[choice % std::size(kKeys)])] = {isText, std::string(entry.substr(1))};
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::StoredEntries entries = entriesFrom({reinterpret_cast<const char*>(data), size});
  for (auto& [key, text] : app::legacySplit(entries)) {
    if (text) {
      entries[key] = {true, *text};
    } else {
      entries.erase(key);
    }
  }
  const app::RestoredSlices restored = app::restoreSlices(entries);
  if (restored.userSettings) {
    // A record that came through reads at every path without failing.
    for (const char* path : {"inputAssignment", "gameSpeed", "displaySettings.sprites", "soundSettings.mute",
                             "displaySettings.emulatedResolution", "inputDirectionMode"}) {
      (void)app::effectiveSetting(*restored.userSettings, path);
    }
  }
  if (restored.savedGames) {
    for (const auto& [campaign, save] : restored.savedGames->saves) {
      try {
        (void)world::restoredGameState(*save);
      } catch (const Error&) {
        // A save that cannot be restored is reported to the player as such.
      }
    }
  }
  return 0;
}
