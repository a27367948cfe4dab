/*
 * Defines the small closed value sets that item configurations use. Each is a byte-sized enum
 * paired with an EnumNames table that gives the JSON spelling of every value. The shared Codec
 * reads a configuration string by searching the table with parseName and writes a value back with
 * nameOf, so only the listed spellings are ever accepted or written. A table that also declares
 * unknownMessage makes an unknown or non-string value throw that fixed text with no field path;
 * the others fail through failAt, naming the path and the kind.
 */
#pragma once

#include <array>
#include <cstdint>

#include "world/catalogue/named_enum.h"

// The small closed value sets of item configurations.

namespace twinnel::world {

// The spelling "book" also appears in SlidingBlockStyle; the two enums are distinct, so each table
// resolves it to its own value.
enum class BlockStyle : std::uint8_t { organic, artificial, book, tower };

template <>
struct EnumNames<BlockStyle> {
  static constexpr std::string_view kind = "block style";
  static constexpr std::string_view unknownMessage = "unknown block style";
  // False means the rejected value is not appended, so any unknown name, or a number, fails with
  // exactly "unknown block style".
  static constexpr bool unknownMessageEndsWithValue = false;
  // The array length must equal the number of entries listed: a larger length pads with unnamed
  // entries holding organic, and an enumerator without an entry gets no name from nameOf.
  static constexpr std::array<NamedValue<BlockStyle>, 4> values{{
      {"organic", BlockStyle::organic},
      {"artificial", BlockStyle::artificial},
      {"book", BlockStyle::book},
      {"tower", BlockStyle::tower},
  }};
};

// With no unknownMessage, reading "lava" here fails through failAt with the field's path and the
// text "\"lava\" is not a known deadly block style".
enum class DeadlyBlockStyle : std::uint8_t { volcano, toaster };

template <>
struct EnumNames<DeadlyBlockStyle> {
  static constexpr std::string_view kind = "deadly block style";
  static constexpr std::array<NamedValue<DeadlyBlockStyle>, 2> values{
      {{"volcano", DeadlyBlockStyle::volcano}, {"toaster", DeadlyBlockStyle::toaster}}};
};

// The horizontal axis a barrier runs along.
enum class BarrierAxis : std::uint8_t { x, y };

template <>
struct EnumNames<BarrierAxis> {
  static constexpr std::string_view kind = "barrier axis";
  static constexpr std::array<NamedValue<BarrierAxis>, 2> values{{{"x", BarrierAxis::x}, {"y", BarrierAxis::y}}};
};

enum class PortableBlockStyle : std::uint8_t { cube, drum, sticks };

template <>
struct EnumNames<PortableBlockStyle> {
  static constexpr std::string_view kind = "portable block style";
  static constexpr std::array<NamedValue<PortableBlockStyle>, 3> values{{
      {"cube", PortableBlockStyle::cube},
      {"drum", PortableBlockStyle::drum},
      {"sticks", PortableBlockStyle::sticks},
  }};
};

enum class SlidingBlockStyle : std::uint8_t { puck, book };

template <>
struct EnumNames<SlidingBlockStyle> {
  static constexpr std::string_view kind = "sliding block style";
  static constexpr std::array<NamedValue<SlidingBlockStyle>, 2> values{
      {{"puck", SlidingBlockStyle::puck}, {"book", SlidingBlockStyle::book}}};
};

// A one-value set: every name but "spikyBall" is rejected, yet the value is still read and written
// as that string.
enum class SlidingDeadlyStyle : std::uint8_t { spikyBall };

template <>
struct EnumNames<SlidingDeadlyStyle> {
  static constexpr std::string_view kind = "sliding deadly style";
  static constexpr std::array<NamedValue<SlidingDeadlyStyle>, 1> values{{{"spikyBall", SlidingDeadlyStyle::spikyBall}}};
};

enum class MoveableDeadlyStyle : std::uint8_t { deadFish };

template <>
struct EnumNames<MoveableDeadlyStyle> {
  static constexpr std::string_view kind = "moveable deadly style";
  static constexpr std::array<NamedValue<MoveableDeadlyStyle>, 1> values{{{"deadFish", MoveableDeadlyStyle::deadFish}}};
};

// The character a scenery player shows.
enum class SceneryCharacter : std::uint8_t { zozo, viroz, twinnel };

template <>
struct EnumNames<SceneryCharacter> {
  static constexpr std::string_view kind = "scenery character";
  // The message speaks of the sceneryPlayer item rather than this enum's kind, and, since the next
  // flag is false, never includes the rejected value.
  static constexpr std::string_view unknownMessage = "unknown sceneryPlayer character";
  static constexpr bool unknownMessageEndsWithValue = false;
  static constexpr std::array<NamedValue<SceneryCharacter>, 3> values{{
      {"zozo", SceneryCharacter::zozo},
      {"viroz", SceneryCharacter::viroz},
      {"twinnel", SceneryCharacter::twinnel},
  }};
};

// The character whose starting position a `player` item marks.
enum class PlayerCharacter : std::uint8_t { zozo, viroz };

template <>
struct EnumNames<PlayerCharacter> {
  static constexpr std::string_view kind = "player character";
  static constexpr std::array<NamedValue<PlayerCharacter>, 2> values{
      {{"zozo", PlayerCharacter::zozo}, {"viroz", PlayerCharacter::viroz}}};
};

// Whether a switch or button acts on the room's items or on the player's settings.
enum class SwitchType : std::uint8_t { inRoom, inStore };

template <>
struct EnumNames<SwitchType> {
  // The JSON names are hyphenated and differ from the enumerator spellings, so descriptions must
  // write "in-room", not "inRoom".
  static constexpr std::string_view kind = "switch type";
  static constexpr std::array<NamedValue<SwitchType>, 2> values{
      {{"in-room", SwitchType::inRoom}, {"in-store", SwitchType::inStore}}};
};

// The setting of a switch or timer.
enum class SwitchSetting : std::uint8_t { left, right };

template <>
struct EnumNames<SwitchSetting> {
  static constexpr std::string_view kind = "switch setting";
  static constexpr std::array<NamedValue<SwitchSetting>, 2> values{
      {{"left", SwitchSetting::left}, {"right", SwitchSetting::right}}};
};

// `none` is a drop; `deadly` kills.
enum class FloorType : std::uint8_t { standable, none, deadly };

template <>
struct EnumNames<FloorType> {
  static constexpr std::string_view kind = "floor type";
  static constexpr std::array<NamedValue<FloorType>, 3> values{{
      {"standable", FloorType::standable},
      {"none", FloorType::none},
      {"deadly", FloorType::deadly},
  }};
};

// What makes a disappearing item vanish.
enum class DisappearOn : std::uint8_t { stand, touch };

template <>
struct EnumNames<DisappearOn> {
  // The kind text differs from the enum's name; it is what failure messages print, e.g. "\"jump\"
  // is not a known disappearing trigger".
  static constexpr std::string_view kind = "disappearing trigger";
  static constexpr std::array<NamedValue<DisappearOn>, 2> values{
      {{"stand", DisappearOn::stand}, {"touch", DisappearOn::touch}}};
};

// The diagonal a mirror lies along.
enum class MirrorOrientation : std::uint8_t { awayLeft, awayRight };

template <>
struct EnumNames<MirrorOrientation> {
  static constexpr std::string_view kind = "mirror orientation";
  static constexpr std::array<NamedValue<MirrorOrientation>, 2> values{
      {{"awayLeft", MirrorOrientation::awayLeft}, {"awayRight", MirrorOrientation::awayRight}}};
};

// What vanished where a cloud of bubbles shows.
enum class VanishedKind : std::uint8_t { pickup, hushPuppy, firedDoughnut, disappearing };

// Three of these spellings match ItemType names, but they are values of this enum alone and parse
// only through its own table.
template <>
struct EnumNames<VanishedKind> {
  static constexpr std::string_view kind = "vanished kind";
  static constexpr std::array<NamedValue<VanishedKind>, 4> values{{
      {"pickup", VanishedKind::pickup},
      {"hushPuppy", VanishedKind::hushPuppy},
      {"firedDoughnut", VanishedKind::firedDoughnut},
      {"disappearing", VanishedKind::disappearing},
  }};
};

}  // namespace twinnel::world
