#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/records.h"
#include "world/room/live_values.h"

// What a live item holds beyond the common fields: the builder's additions to the
// configuration (doors, floors, portals, sounds) and the per-type state. One alternative
// serves every type listed in its kTypes; the description's configuration itself stays in the
// item's `config`.

namespace twinnel::world {

struct LiveItem;

// No type-specific data: blocks, walls, floors' neighbours, blockers and the like.
struct NoPayload {
  friend bool operator==(const NoPayload&, const NoPayload&) = default;
};

// The teleport phase of a character.
enum class TeleportPhase : std::uint8_t { out, in };

template <>
struct EnumNames<TeleportPhase> {
  static constexpr std::string_view kind = "teleport phase";
  static constexpr std::array<NamedValue<TeleportPhase>, 2> values{{{"out", TeleportPhase::out}, {"in", TeleportPhase::in}}};
};

struct Teleporting {
  TeleportPhase phase = TeleportPhase::out;
  std::string otherRoom;
  double startRoomTime = 0;
  friend bool operator==(const Teleporting&, const Teleporting&) = default;
};

enum class CharacterAction : std::uint8_t { idle, moving, falling, jumping, death };

template <>
struct EnumNames<CharacterAction> {
  static constexpr std::string_view kind = "character action";
  static constexpr std::array<NamedValue<CharacterAction>, 5> values{{
      {"idle", CharacterAction::idle},
      {"moving", CharacterAction::moving},
      {"falling", CharacterAction::falling},
      {"jumping", CharacterAction::jumping},
      {"death", CharacterAction::death},
  }};
};

// An item viroz carries in her bag: a whole live item, owned by value.
class CarriedItem {
 public:
  explicit CarriedItem(LiveItem item);
  CarriedItem(const CarriedItem& other);
  CarriedItem& operator=(const CarriedItem& other);
  CarriedItem(CarriedItem&&) noexcept = default;
  CarriedItem& operator=(CarriedItem&&) noexcept = default;
  ~CarriedItem();

  const LiveItem& item() const { return *item_; }
  LiveItem& item() { return *item_; }

 private:
  std::unique_ptr<LiveItem> item_;
};

// The counters and clocks each playable character keeps (inside sub-records for twinnel).
struct PlayableRecord {
  Count lives{8};
  double gameTime = 0;
  double lastDiedAt = kNever;
  double switchedToAt = kNever;
  double shieldCollectedAt = kNever;
};

struct ZozoRecord : PlayableRecord {
  bool hasHooter = false;
  Count doughnuts{};
  double gameWalkDistance = 0;
  double fastStepsStartedAtDistance = kNever;
};

struct VirozRecord : PlayableRecord {
  bool hasBag = false;
  std::optional<CarriedItem> carrying;
  double bigJumps = 0;
};

struct CharacterPayload {
  static constexpr std::array kTypes{ItemType::zozo, ItemType::viroz, ItemType::twinnel};
  CharacterAction action = CharacterAction::idle;
  Xyz facing;
  Xyz visualFacingVector;
  Xyz walkStartFacing;
  double walkDistance = 0;
  std::optional<double> stoppedWalkingAtGameTime;
  std::optional<double> stoppedWalkingSpeed;
  bool jumped = false;
  double jumpStartZ = 0;
  bool autoWalk = false;
  std::optional<Teleporting> teleporting;
  // zozo alone keeps its record flat in its state, twinnel under `zozo` and `viroz`.
  std::optional<ZozoRecord> zozo;
  std::optional<VirozRecord> viroz;
  bool isBigJump = false;  // viroz alone
};

struct MonsterPayload {
  static constexpr std::array kTypes{ItemType::monster};
  bool activated = false;
  bool everActivated = false;
  double timeOfLastDirectionChange = 0;
  Xyz facing;
  bool wouldPickUpNext = false;
  // Milliseconds of touching since the last turn; unset until the first turn.
  std::optional<double> durationOfTouch;
  // Hit by a fired doughnut: stands still for the rest of the room visit.
  bool busyLickingDoughnutsOffFace = false;
};

struct MovingPlatformPayload {
  static constexpr std::array kTypes{ItemType::movingPlatform};
  bool activated = false;
  bool everActivated = false;
  Xyz facing;
  std::optional<double> durationOfTouch;
};

// Items viroz may pick up show a highlight when they are next in line.
struct CarryablePayload {
  static constexpr std::array kTypes{ItemType::portableBlock, ItemType::spring, ItemType::sceneryPlayer,
                                     ItemType::sceneryCrown, ItemType::slidingBlock, ItemType::pickup};
  bool wouldPickUpNext = false;
};

// Types whose state starts as a copy of the whole configuration, which play then changes.
struct ConfigCopyPayload {
  static constexpr std::array kTypes{ItemType::joystick, ItemType::teleporter, ItemType::portableTeleporter};
  ItemConfig copy = UntypedConfig{};
  bool wouldPickUpNext = false;                // portable teleporters only
  std::optional<Xyz> lastPushDirection;        // joysticks only
};

// Switches may stop a conveyor or turn it round.
struct ConveyorPayload {
  static constexpr std::array kTypes{ItemType::conveyor};
  Xyz direction;  // unit vector of the way it carries
  bool disabled = false;
};

enum class VerticalDirection : std::uint8_t { up, down };

template <>
struct EnumNames<VerticalDirection> {
  static constexpr std::string_view kind = "vertical direction";
  static constexpr std::array<NamedValue<VerticalDirection>, 2> values{
      {{"up", VerticalDirection::up}, {"down", VerticalDirection::down}}};
};

struct LiftPayload {
  static constexpr std::array kTypes{ItemType::lift};
  double bottom = 0;
  double top = 0;
  VerticalDirection direction = VerticalDirection::up;
};

struct EmitterPayload {
  static constexpr std::array kTypes{ItemType::emitter};
  std::shared_ptr<const EmittedItem> emits;
  double period = 0;
  double delay = 0;
  std::optional<double> maximum;
  std::optional<double> maximumAtOnce;
  double lastEmittedAtRoomTime = 0;
  double quantityEmitted = 0;
  // When the current character stepped inside, for emitters that work only then.
  std::optional<double> playerInsideAtRoomTime;
};

struct TimerPayload {
  static constexpr std::array kTypes{ItemType::timer};
  double period = 0;
  double delay = 0;
  SwitchSetting setting = SwitchSetting::left;
  double lastFiredAtRoomTime = 0;
  bool activated = true;
};

struct SwitchPayload {
  static constexpr std::array kTypes{ItemType::switchItem};
  SwitchSetting setting = SwitchSetting::left;
  double lastToggledAtRoomTime = kNever;
};

struct ButtonPayload {
  static constexpr std::array kTypes{ItemType::button};
  bool pressed = false;
};

struct LampPayload {
  static constexpr std::array kTypes{ItemType::lamp};
  bool activated = true;
  std::optional<std::string> firstBeam;  // id of the first beam of its chain
};

// How a straight run of light ends.
enum class BeamEnd : std::uint8_t { none, terminus, reflectLeft, reflectRight };

template <>
struct EnumNames<BeamEnd> {
  static constexpr std::string_view kind = "beam end";
  static constexpr std::array<NamedValue<BeamEnd>, 4> values{{{"none", BeamEnd::none},
                                                              {"terminus", BeamEnd::terminus},
                                                              {"reflect-left", BeamEnd::reflectLeft},
                                                              {"reflect-right", BeamEnd::reflectRight}}};
};

// One straight run of a lamp's light; the lamp rebuilds its chain every sub-step.
struct LightBeamPayload {
  static constexpr std::array kTypes{ItemType::lightBeam};
  Xyz direction;             // config
  std::string sourceItemId;  // config: the lamp
  BeamEnd end = BeamEnd::none;
  std::optional<std::string> next;  // id of the next run of the chain
};

enum class FlipDirection : std::uint8_t { clockwise, anticlockwise };

template <>
struct EnumNames<FlipDirection> {
  static constexpr std::string_view kind = "flip direction";
  static constexpr std::array<NamedValue<FlipDirection>, 2> values{
      {{"clockwise", FlipDirection::clockwise}, {"anticlockwise", FlipDirection::anticlockwise}}};
};

struct MirrorPayload {
  static constexpr std::array kTypes{ItemType::mirror};
  MirrorOrientation orientation = MirrorOrientation::awayLeft;
  double lastFlippedAtRoomTime = kNever;
  // The flip animation: which way it turns and when it started.
  FlipDirection flipDirection = FlipDirection::clockwise;
  double flippedAtRoomTime = kNever;
};

struct CharlesPayload {
  static constexpr std::array kTypes{ItemType::charles};
  Xyz facing;
  bool activated = true;
};

struct DeadlyBlockPayload {
  static constexpr std::array kTypes{ItemType::deadlyBlock};
  bool disabled = false;
};

struct SoundOptions {
  std::string soundId;
  double gain = 1;
  double playbackRate = 1;
};

struct SoundEffectPayload {
  static constexpr std::array kTypes{ItemType::soundEffect};
  SoundOptions soundOptions;  // config
  bool played = false;
};

// The three pieces of a door frame.
enum class DoorFramePart : std::uint8_t { far, near, top };

template <>
struct EnumNames<DoorFramePart> {
  static constexpr std::string_view kind = "door frame part";
  static constexpr std::array<NamedValue<DoorFramePart>, 3> values{
      {{"far", DoorFramePart::far}, {"near", DoorFramePart::near}, {"top", DoorFramePart::top}}};
};

// Frames and legs carry the door's configuration (in `config`) plus these.
struct DoorPartPayload {
  static constexpr std::array kTypes{ItemType::doorFrame, ItemType::doorLegs};
  bool onFloorEdge = false;
  std::optional<DoorFramePart> part;  // frames
  std::optional<double> height;       // legs: the door's height above the floor, in blocks
};

struct PortalPayload {
  static constexpr std::array kTypes{ItemType::portal};
  std::optional<std::string> toRoom;
  std::optional<std::string> toDoor;
  Xyz relativePoint;
  Xyz direction;
};

struct FloorPayload {
  static constexpr std::array kTypes{ItemType::floor};
  std::vector<Xyz> doorExpandedSides;  // unit vectors of the edges widened under doors
  Box naturalFootprint;                // the floor before widening
};

using ItemPayload =
    std::variant<NoPayload, CharacterPayload, MonsterPayload, MovingPlatformPayload, CarryablePayload,
                 ConfigCopyPayload, ConveyorPayload, LiftPayload, EmitterPayload, TimerPayload, SwitchPayload, ButtonPayload,
                 LampPayload, LightBeamPayload, MirrorPayload, CharlesPayload, DeadlyBlockPayload, SoundEffectPayload,
                 DoorPartPayload, PortalPayload, FloorPayload>;

// The empty payload of the alternative that serves the type.
ItemPayload payloadFor(ItemType type);

}  // namespace twinnel::world
