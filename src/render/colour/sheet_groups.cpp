/*
 * Decides which sheet group each picture of an option belongs to in a room, and which recolouring
 * each group gets. baseGroupOf sorts pictures by option, name prefix, planet, floor edge and book.
 * variantGroupOf handles the suffixes of variant textures, and its nullopt sends a variant back to
 * its base group. filtersOf turns a group into an ordered list of sparse or voronoi look-up
 * tables, plus an alpha hardening. Most coloured groups first replace the art's replaceLight and
 * replaceDark keys with tones of a hue, and then apply the room's ambient tables.
 */
#include "render/colour/sheet_groups.h"

#include <algorithm>
#include <array>
#include <string>

#include "render/colour/option_colours.h"
#include "render/colour/room_colour_scheme.h"

namespace twinnel::render {

namespace {

using world::Hue;
using world::Planet;

// A room counts as dimmed only when its shade is dimmed; any other shade counts as basic.
bool isDimmed(const RoomLook& look) { return look.colour.shade == world::Shade::dimmed; }

bool isFloor(std::string_view name) { return name.ends_with(".floor"); }
bool isPillar(std::string_view name) { return name.find("door.legs.pillar") != std::string_view::npos; }

// Wall tiles: <planet>.wall.<tile>.d0 or .d2, and the door pillars that stand among them.
bool isWall(std::string_view name) {
  // Needs at least one character between ".wall." and the direction. "a.wall.x.d0" has size 11 and
  // passes; "a.wall..d0" has size 10, which is not above 1+6+3, so it fails.
  const std::size_t wall = name.find(".wall.");
  const bool tile = wall != std::string_view::npos && (name.ends_with(".d0") || name.ends_with(".d2")) &&
                    name.size() > wall + 6 + 3;
  return tile || isPillar(name);
}

// Pillars pass isWall but end in ".d0" only when that is their own suffix.
bool isD0Wall(std::string_view name) { return isWall(name) && name.ends_with(".d0"); }
bool isFloorOrWall(std::string_view name) { return isFloor(name) || isWall(name); }

// Planet-specific groups for floors, walls and pillars. nullopt hands the name on to the edge and
// book checks.
std::optional<SheetGroup> planetGroupOf(std::string_view name, const RoomLook& look) {
  const Hue hue = look.colour.hue;
  switch (look.planet) {
    case Planet::jail:
      if (isFloorOrWall(name)) return SheetGroup::midDark;
      return std::nullopt;
    case Planet::ruradorari:
      // In dimmed ruradorari rooms only walls are grouped, and pillars among them go lightMid.
      // Floors fall through to ambient.
      if (isDimmed(look)) return isWall(name) ? std::optional(SheetGroup::lightMid) : std::nullopt;
      if (isPillar(name)) return SheetGroup::lightDark;
      if (isFloorOrWall(name)) return SheetGroup::lightMid;
      return std::nullopt;
    case Planet::market:
      if ((hue == Hue::white || hue == Hue::yellow) && isFloorOrWall(name)) return SheetGroup::midDark;
      return std::nullopt;
    // Pillars are tested first, because isWall also accepts them.
    case Planet::egyptus:
      if (isPillar(name)) return SheetGroup::lightDark;
      if (isFloor(name)) return SheetGroup::midDark;
      if (isD0Wall(name)) return SheetGroup::lightMid;
      if (isWall(name)) return SheetGroup::midDark;
      return std::nullopt;
    case Planet::moonbase:
    case Planet::penitentiary:
    case Planet::safari:
    case Planet::bookworld:
      if (isFloor(name)) return SheetGroup::midDark;
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<SheetGroup> edgeGroupOf(std::string_view name) {
  if (name == "floorEdge.half.d4" || name == "floorEdge.d4" || name == "generic.door.floatingThreshold.d2") {
    return SheetGroup::rightEdge;
  }
  if (name == "floorEdge.half.d6" || name == "floorEdge.d6" || name == "generic.door.floatingThreshold.d0") {
    return SheetGroup::towardsEdge;
  }
  return std::nullopt;
}

// White and yellow books have their own group in both shades. Other hues are regrouped only when
// dimmed: cyan goes lightMid, green and magenta go midDark.
std::optional<SheetGroup> bookGroupOf(std::string_view name, const RoomLook& look) {
  if (name != "book.d0" && name != "book.d2") return std::nullopt;
  const Hue hue = look.colour.hue;
  if (hue == Hue::white || hue == Hue::yellow) return SheetGroup::book;
  if (!isDimmed(look)) return std::nullopt;
  return hue == Hue::cyan ? SheetGroup::lightMid : SheetGroup::midDark;
}

// Checked in the order planet, edge, book, so a planet's floor group wins over any later rule.
SheetGroup korvelBaseGroupOf(std::string_view name, const RoomLook& look) {
  if (auto group = planetGroupOf(name, look)) return *group;
  if (auto group = edgeGroupOf(name)) return *group;
  if (auto group = bookGroupOf(name, look)) return *group;
  return SheetGroup::ambient;
}

// Options with no dim palette take these groups. Floors, walls, wall screens and mirrors use the
// room hue's light and dark tones, and everything else except edges is drawn unchanged.
SheetGroup mirelBaseGroupOf(std::string_view name) {
  if (isFloorOrWall(name) || name.starts_with("moonbase.wall.screen") || name.starts_with("mirror.")) {
    return SheetGroup::lightDark;
  }
  return edgeGroupOf(name).value_or(SheetGroup::plain);
}

// Order must match the SheetGroup enumerators that start at actionJump, because the index is added
// to that enumerator.
constexpr std::array<std::string_view, 4> kActions{"action=jump", "action=fire", "action=carry",
                                                   "action=carryAndJump"};
// Order must match the enumerators that start at hueWhite, both here and in doorHueOf.
constexpr std::array<Hue, 5> kDoorHues{Hue::white, Hue::yellow, Hue::cyan, Hue::green, Hue::magenta};

// Index 2 from actionJump gives the third action enumerator, actionCarry.
std::optional<SheetGroup> indexedGroup(SheetGroup first, std::size_t index) {
  return static_cast<SheetGroup>(static_cast<int>(first) + static_cast<int>(index));
}

std::optional<SheetGroup> actionGroupOf(std::string_view suffix) {
  for (std::size_t index = 0; index < kActions.size(); ++index) {
    if (suffix == kActions[index]) return indexedGroup(SheetGroup::actionJump, index);
  }
  return std::nullopt;
}

// substr(4) drops the "hue=" prefix that the caller has already checked. An unknown hue name gives
// nullopt, so the variant falls back to its base group.
std::optional<SheetGroup> hueGroupOf(std::string_view suffix) {
  for (std::size_t index = 0; index < kDoorHues.size(); ++index) {
    if (suffix.substr(4) == world::nameOf(kDoorHues[index])) return indexedGroup(SheetGroup::hueWhite, index);
  }
  return std::nullopt;
}

Hue doorHueOf(SheetGroup group) {
  return kDoorHues[static_cast<std::size_t>(static_cast<int>(group) - static_cast<int>(SheetGroup::hueWhite))];
}

// actionCarryAndJump, and any group not listed, takes the carryAndJump colour.
std::string_view buttonColourName(const ButtonColourNames& names, SheetGroup group) {
  switch (group) {
    case SheetGroup::actionJump:
      return names.jump;
    case SheetGroup::actionFire:
      return names.fire;
    case SheetGroup::actionCarry:
      return names.carry;
    default:
      return names.carryAndJump;
  }
}

LutSpec sparse(SwopMap swops) { return {LutKind::sparse, std::move(swops)}; }

// Basic colour only, and it throws for a name the art palette lacks.
Rgba artColour(const OptionColours& colours, std::string_view name) { return paletteColour(colours.artPalette, name); }

SwopMap keyColoursTo(const OptionColours& colours, const KeyColours& keys) {
  SwopMap swops;
  swops.set(artColour(colours, "replaceLight"), keys.light);
  swops.set(artColour(colours, "replaceDark"), keys.dark);
  return swops;
}

// Every basic colour of the art palette becomes its dimmed form. For a palette whose dimmed
// colours equal its basic ones, every entry maps a colour to itself.
SwopMap wholeDimmedPalette(const OptionColours& colours) {
  SwopMap swops;
  for (const PaletteColour& colour : colours.artPalette) swops.set(colour.basic, colour.dimmed);
  return swops;
}

// Korvel names are resolved directly here, so only options that have a dim palette reach this.
SwopMap tintsOf(const RoomLook& look) {
  SwopMap swops;
  for (const NamedTint& tint : basicRoomTints(look.colour.hue, look.planet)) {
    swops.set(korvelColour(tint.from, false), tint.to);
  }
  return swops;
}

// What dims or tints the art of an option with its own dimmed colours, in this room.
SwopMap roomShadeOf(const OptionColours& colours, const RoomLook& look) {
  // Dimmed rooms dim the whole palette, while basic rooms apply only the hue and planet tints.
  return isDimmed(look) ? wholeDimmedPalette(colours) : tintsOf(look);
}

// The option's own dimmed palette follows a variant's map in dimmed rooms.
std::vector<LutSpec> withDimming(const OptionColours& colours, const RoomLook& look, SwopMap map) {
  std::vector<LutSpec> luts{sparse(std::move(map))};
  // Only dimmed rooms add a second table; basic rooms get no tints here.
  if (colours.hasDimPalette && isDimmed(look)) luts.push_back(sparse(wholeDimmedPalette(colours)));
  return luts;
}

// Mirel's art is recoloured in Korvel's basic tones, having no dimmed ones.
bool rangeDimmed(const OptionColours& colours, const RoomLook& look) { return colours.hasDimPalette && isDimmed(look); }

std::vector<LutSpec> rangeThenAmbient(const OptionColours& colours, const RoomLook& look, Hue hue, HueRange range) {
  // The range table comes first in drawing order, ahead of the room's ambient tables.
  std::vector<LutSpec> luts{sparse(keyColoursTo(colours, hueRange(hue, rangeDimmed(colours, look), range)))};
  for (LutSpec& lut : ambientLuts(look)) luts.push_back(std::move(lut));
  return luts;
}

std::vector<LutSpec> bookLuts(const OptionColours& colours, const RoomLook& look) {
  const Hue hue = look.colour.hue;
  // Unlike the range groups, this uses the room's shade directly, which is safe because only the
  // Korvel grouping makes book groups.
  SwopMap swops = keyColoursTo(colours, hueRange(hue, isDimmed(look), HueRange::lightMid));
  // Book shadows take the hue's Dim tone. In a dimmed yellow room, for example, that is
  // swop_yellowDim's dimmed colour 0x491F2D.
  swops.set(korvelColour("shadow", false),
            korvelColour("swop_" + std::string(world::nameOf(hue)) + "Dim", isDimmed(look)));
  std::vector<LutSpec> luts{sparse(std::move(swops))};
  for (LutSpec& lut : ambientLuts(look)) luts.push_back(std::move(lut));
  return luts;
}

// Each button shows its own named colour rather than the room's hue. The dark key is the button
// colour darkened by 0.66, and pure black becomes the effect outline colour.
SwopMap buttonSwops(const OptionColours& colours, const RoomLook& look, SheetGroup group) {
  const Rgba button = colourOf(colours, buttonColourName(colours.buttonColours, group), isDimmed(look));
  SwopMap swops;
  swops.set(artColour(colours, "replaceLight"), button);
  swops.set(artColour(colours, "replaceDark"), darkened(button, 0.66));
  // Art without a pure black has no outline to recolour.
  if (isPaletteColour(colours.artPalette, rgbHex(0x000000))) {
    swops.set(rgbHex(0x000000), colourOf(colours, colours.effectColours.outline, isDimmed(look)));
  }
  return swops;
}

SwopMap doorHueSwops(const OptionColours& colours, const RoomLook& look, Hue hue) {
  // Moonbase doors use light and mid tones; other planets use light and dark.
  const HueRange range = look.planet == Planet::moonbase ? HueRange::lightMid : HueRange::lightDark;
  // One table holds both the room shade and the hue keys. The keys are set after the shade, whose
  // whole-palette map also covers replaceLight and replaceDark.
  SwopMap swops = colours.hasDimPalette ? roomShadeOf(colours, look) : SwopMap{};
  const KeyColours keys = hueRange(hue, rangeDimmed(colours, look), range);
  swops.set(artColour(colours, "replaceLight"), keys.light);
  swops.set(artColour(colours, "replaceDark"), keys.dark);
  return swops;
}

std::vector<LutSpec> deactivatedLuts(const OptionColours& colours, const RoomLook& look, SheetGroup group) {
  // Dereferenced without a check, because variantGroupOf makes these groups only when the option
  // has deactivated swops.
  const DeactivatedSwops& deactivated = *colours.swops.deactivated;
  const std::vector<std::string_view>* keeps = group == SheetGroup::deactivatedZozo    ? &deactivated.zozoKeeps
                                                : group == SheetGroup::deactivatedViroz ? &deactivated.virozKeeps
                                                                                         : nullptr;
  NamedSwops named;
  for (const NamedSwop& swop : deactivated.colours) {
    // Zozo and viroz drop the entries for the colours they keep. Plain deactivated art applies
    // every entry.
    if (keeps == nullptr || std::find(keeps->begin(), keeps->end(), swop.from) == keeps->end()) named.push_back(swop);
  }
  std::vector<LutSpec> luts{sparse(makeSwopMap(colours, named, false))};
  // Unlike withDimming, this applies the room shade in basic rooms too, as hue and planet tints.
  if (colours.hasDimPalette) luts.push_back(sparse(roomShadeOf(colours, look)));
  return luts;
}

std::vector<LutSpec> variantMapLuts(const OptionColours& colours, const RoomLook& look,
                                    const std::optional<NamedSwops>& map) {
  // The caller must pass an engaged optional. variantGroupOf makes the matching group only when
  // the map exists.
  return withDimming(colours, look, makeSwopMap(colours, *map, false));
}

}  // namespace

SheetGroup baseGroupOf(std::string_view name, const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  // Options that do not recolour, and every hud. picture, stay as drawn.
  if (!colours.recolours || name.starts_with("hud.")) return SheetGroup::plain;
  // shadow. and shadowMask. pictures get their own groups only in the uncolourised form; otherwise
  // they stay plain.
  if (name.starts_with("shadow.")) return look.option.uncolourised ? SheetGroup::shadow : SheetGroup::plain;
  if (name.starts_with("shadowMask.")) return look.option.uncolourised ? SheetGroup::shadowMask : SheetGroup::plain;
  // In the uncolourised form every remaining picture goes two-tone through the ambient group.
  if (look.option.uncolourised) return SheetGroup::ambient;
  if (!colours.hasDimPalette) return mirelBaseGroupOf(name);
  return korvelBaseGroupOf(name, look);
}

std::optional<SheetGroup> variantGroupOf(std::string_view base, std::string_view suffix, const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  if (!colours.recolours) return std::nullopt;
  // Action buttons are tested before the uncolourised check, so they keep their colours in the
  // two-tone form.
  if (auto group = actionGroupOf(suffix)) return group;
  if (look.option.uncolourised) return std::nullopt;
  if (suffix.starts_with("hue=")) return hueGroupOf(suffix);
  // Deactivated art has three groups: zozo, viroz and everything else. The variant is grouped only
  // if the option defines deactivated swops.
  if (suffix == "deactivated" && colours.swops.deactivated) {
    if (base.starts_with("zozo.")) return SheetGroup::deactivatedZozo;
    if (base.starts_with("viroz.")) return SheetGroup::deactivatedViroz;
    return SheetGroup::deactivated;
  }
  if (suffix == "doughnutted" && colours.swops.doughnutted) return SheetGroup::doughnutted;
  if (suffix == "mirrorReflection" && colours.swops.mirrorReflection) return SheetGroup::mirrorReflection;
  if (suffix == "sceneryPlayer" && colours.swops.sceneryPlayer) return SheetGroup::sceneryPlayer;
  return std::nullopt;
}

// Gives the uncolourised form one voronoi table. A Korvel-style option gets the room hue's light
// and dark keys, followed by the room shade. Options without a dim palette, or that do not
// recolour, get no tables.
std::vector<LutSpec> ambientLuts(const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  if (look.option.uncolourised) {
    // Two-tone: every colour goes black or white by whichever of the art's darkest three it is
    // nearest.
    SwopMap swops;
    swops.set(korvelColour("pureBlack", false), rgbHex(0x000000));
    swops.set(korvelColour("shadow", false), rgbHex(0xFFFFFF));
    swops.set(korvelColour("redShadow", false), rgbHex(0xFFFFFF));
    return {{LutKind::voronoi, std::move(swops)}};
  }
  if (!colours.recolours || !colours.hasDimPalette) return {};
  return {sparse(keyColoursTo(colours, hueRange(look.colour.hue, isDimmed(look), HueRange::lightDark))),
          sparse(roomShadeOf(colours, look))};
}

// GroupFilters is built as tables first and hardening second. Groups that give only tables get no
// hardening.
GroupFilters filtersOf(SheetGroup group, const RoomLook& look) {
  const OptionColours& colours = optionColoursFor(look.option);
  const Hue hue = look.colour.hue;
  switch (group) {
    case SheetGroup::plain:
      return {};
    case SheetGroup::ambient:
      return {ambientLuts(look)};
    case SheetGroup::shadow:
      return {{}, AlphaHardening::binariseAlpha};
    case SheetGroup::shadowMask:
      return {{}, AlphaHardening::hardenChannels};
    case SheetGroup::lightDark:
      return {rangeThenAmbient(colours, look, hue, HueRange::lightDark)};
    case SheetGroup::lightMid:
      return {rangeThenAmbient(colours, look, hue, HueRange::lightMid)};
    case SheetGroup::midDark:
      return {rangeThenAmbient(colours, look, hue, HueRange::midDark)};
    case SheetGroup::rightEdge:
      // Edge hues come from the room's scheme table, which throws for a hue that rooms are not
      // coloured in.
      return {rangeThenAmbient(colours, look, roomColourScheme(look.colour).rightEdge.hue, HueRange::lightMid)};
    case SheetGroup::towardsEdge:
      return {rangeThenAmbient(colours, look, roomColourScheme(look.colour).towardsEdge.hue, HueRange::midDark)};
    case SheetGroup::book:
      return {bookLuts(colours, look)};
    case SheetGroup::actionJump:
    case SheetGroup::actionFire:
    case SheetGroup::actionCarry:
    case SheetGroup::actionCarryAndJump:
      return {{sparse(buttonSwops(colours, look, group))}};
    case SheetGroup::hueWhite:
    case SheetGroup::hueYellow:
    case SheetGroup::hueCyan:
    case SheetGroup::hueGreen:
    case SheetGroup::hueMagenta:
      return {{sparse(doorHueSwops(colours, look, doorHueOf(group)))}};
    case SheetGroup::deactivated:
    case SheetGroup::deactivatedZozo:
    case SheetGroup::deactivatedViroz:
      return {deactivatedLuts(colours, look, group)};
    case SheetGroup::doughnutted:
      return {variantMapLuts(colours, look, colours.swops.doughnutted)};
    case SheetGroup::mirrorReflection:
      return {variantMapLuts(colours, look, colours.swops.mirrorReflection)};
    case SheetGroup::sceneryPlayer:
      return {variantMapLuts(colours, look, colours.swops.sceneryPlayer)};
  }
  // Reached only for a group value outside the enumerators.
  return {};
}

}  // namespace twinnel::render
