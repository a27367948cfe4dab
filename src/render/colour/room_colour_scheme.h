#pragma once

#include <string_view>
#include <vector>

#include "render/image/rgba_image.h"
#include "world/catalogue/room_description.h"

// What a room's colour does to the art: which colours replace the art's key colours, the tints
// of shadows and black per hue and planet, and the hues of the floor edges and the HUD.

namespace twinnel::render {

struct EdgeHue {
  world::Hue hue = world::Hue::white;
  bool dimmedWhenUncolourised = false;
  friend bool operator==(const EdgeHue&, const EdgeHue&) = default;
};

struct RoomColourScheme {
  EdgeHue towardsEdge;
  EdgeHue rightEdge;
  world::Hue hudBright = world::Hue::white;
  world::Hue hudDimmed = world::Hue::white;
  world::Hue hudIcons = world::Hue::white;
  friend bool operator==(const RoomColourScheme&, const RoomColourScheme&) = default;
};

// Fails for a hue rooms are not coloured in.
const RoomColourScheme& roomColourScheme(const world::RoomColor& colour);

// Which two of a hue's three tones take the places of the art's light and dark key colours.
enum class HueRange { lightDark, lightMid, midDark };

struct KeyColours {
  Rgba light;
  Rgba dark;
  friend bool operator==(const KeyColours&, const KeyColours&) = default;
};

// The Korvel tones of a hue, dimmed in dimmed rooms. Hues without a middle tone use their light
// and dark tones for every range.
KeyColours hueRange(world::Hue hue, bool dimmed, HueRange range);

Rgba korvelColour(std::string_view name, bool dimmed);

// How a hue is shown in Mirel's own colours.
std::string_view mirelHueColourName(world::Hue hue);

struct NamedTint {
  std::string_view from;  // a Korvel palette name
  Rgba to;
};

// The shadow and black tints of a Korvel room of basic shade: first by hue, then by planet, so
// the planet's win.
std::vector<NamedTint> basicRoomTints(world::Hue hue, world::Planet planet);

}  // namespace twinnel::render
