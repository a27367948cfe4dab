/*
 * Declares the room-level enums (planet, hue, shade, room decoration and wall tile), each paired
 * with an EnumNames table. A table gives the kind word and the text name for every value; nameOf
 * uses these names, for example for JSON object keys. wallTilesOf, declared at the end, picks the
 * subset of wall tiles used by each planet.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/catalogue/named_enum.h"

namespace twinnel::world {

// The underlying values follow declaration order, so ruradorari is 0, which is also the default
// planet of RoomDescription.
enum class Planet : std::uint8_t { ruradorari, jail, market, egyptus, moonbase, penitentiary, safari, bookworld };

template <>
struct EnumNames<Planet> {
  static constexpr std::string_view kind = "planet";
  // The array bound is written by hand and must equal the number of entries listed.
  static constexpr std::array<NamedValue<Planet>, 8> values{{
      {"ruradorari", Planet::ruradorari},
      {"jail", Planet::jail},
      {"market", Planet::market},
      {"egyptus", Planet::egyptus},
      {"moonbase", Planet::moonbase},
      {"penitentiary", Planet::penitentiary},
      {"safari", Planet::safari},
      {"bookworld", Planet::bookworld},
  }};
};

// The built-in campaign colours its rooms with the first five; the colour model knows all eight.
enum class Hue : std::uint8_t { white, yellow, cyan, green, magenta, red, blue, black };

template <>
struct EnumNames<Hue> {
  static constexpr std::string_view kind = "hue";
  // Names match the enumerator spellings one for one, in declaration order.
  static constexpr std::array<NamedValue<Hue>, 8> values{{
      {"white", Hue::white},
      {"yellow", Hue::yellow},
      {"cyan", Hue::cyan},
      {"green", Hue::green},
      {"magenta", Hue::magenta},
      {"red", Hue::red},
      {"blue", Hue::blue},
      {"black", Hue::black},
  }};
};

enum class Shade : std::uint8_t { basic, dimmed };

template <>
struct EnumNames<Shade> {
  static constexpr std::string_view kind = "shade";
  // Shade::basic is the default shade in RoomColor.
  static constexpr std::array<NamedValue<Shade>, 2> values{{{"basic", Shade::basic}, {"dimmed", Shade::dimmed}}};
};

// How the map draws a room beyond its plain rectangle.
enum class RoomDecoration : std::uint8_t { divideAlongY, arrowLeft, crossover };

template <>
struct EnumNames<RoomDecoration> {
  static constexpr std::string_view kind = "room decoration";
  static constexpr std::array<NamedValue<RoomDecoration>, 3> values{{
      {"divideAlongY", RoomDecoration::divideAlongY},
      {"arrowLeft", RoomDecoration::arrowLeft},
      {"crossover", RoomDecoration::crossover},
  }};
};

// The decorations a wall tile may show. `shield` serves two planets.
enum class WallTile : std::uint8_t {
  bars,
  plain,
  armour,
  shield,
  book,
  cowboy,
  hieroglyphics,
  sarcophagus,
  passage,
  fruits,
  // Its JSON name is "more-fruits", the only wall tile whose name differs from the enumerator
  // spelling.
  moreFruits,
  coil,
  window1,
  window2,
  window3,
  loop,
  skeleton,
  // wall and window appear only in the safari list of wallTilesOf.
  wall,
  window,
};

template <>
struct EnumNames<WallTile> {
  static constexpr std::string_view kind = "wall tile";
  // The bound of 19 must equal the enumerator count.
  static constexpr std::array<NamedValue<WallTile>, 19> values{{
      {"bars", WallTile::bars},
      {"plain", WallTile::plain},
      {"armour", WallTile::armour},
      {"shield", WallTile::shield},
      {"book", WallTile::book},
      {"cowboy", WallTile::cowboy},
      {"hieroglyphics", WallTile::hieroglyphics},
      {"sarcophagus", WallTile::sarcophagus},
      {"passage", WallTile::passage},
      {"fruits", WallTile::fruits},
      {"more-fruits", WallTile::moreFruits},
      {"coil", WallTile::coil},
      {"window1", WallTile::window1},
      {"window2", WallTile::window2},
      {"window3", WallTile::window3},
      {"loop", WallTile::loop},
      {"skeleton", WallTile::skeleton},
      {"wall", WallTile::wall},
      {"window", WallTile::window},
  }};
};

// The tiles that each planet's walls are drawn with.
std::span<const WallTile> wallTilesOf(Planet planet);

}  // namespace twinnel::world
