#pragma once

#include <optional>
#include <set>
#include <string>

namespace twinnel::world {

// How often rooms greet the player with their planet's tune.
enum class RoomEntryTunes : std::uint8_t { always, sparse, never };

// The few user settings that building a room reads.
struct BuildSettings {
  bool mute = false;
  RoomEntryTunes roomEntryTunes = RoomEntryTunes::sparse;
  bool infiniteLives = false;      // cheat
  bool infiniteDoughnuts = false;  // cheat
};

// What a room is built with, beyond its description. The sets hold json item ids, manual
// page ids and planet names.
struct BuildInputs {
  std::set<std::string, std::less<>> collectedPickups;
  std::set<std::string, std::less<>> scrollsRead;
  std::set<std::string, std::less<>> planetsLiberated;
  bool newGame = false;
  BuildSettings settings;
  // The planet of the room the player came from; none when restored from a save.
  std::optional<std::string> previousRoomPlanet;
};

}  // namespace twinnel::world
