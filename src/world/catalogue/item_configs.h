#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/config_parts.h"
#include "world/catalogue/defaulted.h"
#include "world/catalogue/item_enums.h"
#include "world/catalogue/item_type.h"
#include "world/catalogue/monster_kinds.h"
#include "world/catalogue/pickup_kinds.h"
#include "world/catalogue/room_enums.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// The configuration of every item type a room description may hold, as the description
// writes it: directions by name, positions and offsets in blocks. The room builder turns
// directions into vectors. Each record names the item type it configures.

namespace twinnel::world {

struct WallConfig {
  static constexpr ItemType kItemType = ItemType::wall;
  DirectionXy4 direction = DirectionXy4::towards;  // the side of the room the wall stands on
  std::optional<std::vector<WallTile>> tiles;      // one per block along the wall
  Times times;                                     // only downloaded campaigns; cleaned into tiles
};

struct FloorConfig {
  static constexpr ItemType kItemType = ItemType::floor;
  FloorType floorType = FloorType::standable;
  std::optional<Planet> scenery;  // whose floor texture a standable floor shows
  Times times;                    // the floor area in blocks (x, y)
};

struct DoorMeta {
  std::optional<std::string> toSubRoom;  // for drawing the map
};

struct DoorConfig {
  static constexpr ItemType kItemType = ItemType::door;
  DirectionXy4 direction = DirectionXy4::towards;  // the side of the room the door is in
  std::string toRoom;                              // a room id, or "$$final"
  std::optional<std::string> toDoor;
  std::optional<DoorMeta> meta;
};

struct BlockConfig {
  static constexpr ItemType kItemType = ItemType::block;
  BlockStyle style = BlockStyle::organic;
  Times times;
  std::optional<Disappearing> disappearing;
};

struct DeadlyBlockConfig {
  static constexpr ItemType kItemType = ItemType::deadlyBlock;
  DeadlyBlockStyle style = DeadlyBlockStyle::volcano;
  Times times;
  Defaulted<bool> disabled = byDefault(false);
};

struct BarrierConfig {
  static constexpr ItemType kItemType = ItemType::barrier;
  BarrierAxis axis = BarrierAxis::x;
  Times times;
  std::optional<Disappearing> disappearing;
};

struct MonsterConfig {
  static constexpr ItemType kItemType = ItemType::monster;
  MonsterKind which = MonsterKind::dalek;
  MonsterMovement movement = MonsterMovement::towardsOnShortestAxisXy4;
  Activation activated = Activation::on;
  // Only, and always, for the kinds that start facing it (traitsOf(which).facesStartDirection).
  std::optional<DirectionXy4> startDirection;
  std::optional<SkiZozoStyle> style;  // skiZozo only
};

// Inline scroll text: one text, or a list of lines.
using Markdown = std::variant<std::string, std::vector<std::string>>;

struct PickupConfig {
  static constexpr ItemType kItemType = ItemType::pickup;
  PickupKind gives = PickupKind::extraLife;
  std::optional<ScrollSource> source;  // scroll
  std::optional<std::string> page;     // scroll from the manual
  std::optional<Markdown> markdown;    // inline scroll
  std::optional<Planet> planet;        // crown: the planet it liberates
};

struct PortableBlockConfig {
  static constexpr ItemType kItemType = ItemType::portableBlock;
  PortableBlockStyle style = PortableBlockStyle::cube;
};

struct HushPuppyConfig {
  static constexpr ItemType kItemType = ItemType::hushPuppy;
  Times times;
};

struct TeleporterConfig {
  static constexpr ItemType kItemType = ItemType::teleporter;
  // A teleporter without a destination is allowed; it only warns when used.
  std::optional<std::string> toRoom;
  std::optional<std::string> toItemId;
  std::optional<Xyz> toPosition;  // blocks
  // A dotted path into the game in play; the teleporter works only while that value is true.
  std::optional<std::string> activatedOnStoreValue;
  Times times;
};

// Configured as a teleporter; viroz carries it.
struct PortableTeleporterConfig : TeleporterConfig {
  static constexpr ItemType kItemType = ItemType::portableTeleporter;
};

struct ConveyorConfig {
  static constexpr ItemType kItemType = ItemType::conveyor;
  DirectionXy4 direction = DirectionXy4::towards;  // the way it carries
  Times times;
  std::optional<Disappearing> disappearing;
  std::optional<double> speed;  // a multiplier of the usual belt speed
};

struct LiftConfig {
  static constexpr ItemType kItemType = ItemType::lift;
  double bottom = 0;  // lowest z of its travel, blocks
  double top = 0;     // highest z of its travel, blocks
};

struct JoystickConfig {
  static constexpr ItemType kItemType = ItemType::joystick;
  // Item ids it steers; absent means every charles in the room.
  std::optional<std::vector<std::string>> controls;
};

struct SlidingBlockConfig {
  static constexpr ItemType kItemType = ItemType::slidingBlock;
  SlidingBlockStyle style = SlidingBlockStyle::puck;
};

struct PushableBlockConfig {
  static constexpr ItemType kItemType = ItemType::pushableBlock;
};

struct SceneryPlayerConfig {
  static constexpr ItemType kItemType = ItemType::sceneryPlayer;
  SceneryCharacter which = SceneryCharacter::zozo;
  // Characters face any of eight ways; like every other item they face `towards` unless told.
  Defaulted<DirectionXy8> startDirection = byDefault(DirectionXy8::towards);
};

struct SpikesConfig {
  static constexpr ItemType kItemType = ItemType::spikes;
  Times times;
};

struct SpringConfig {
  static constexpr ItemType kItemType = ItemType::spring;
};

struct BallConfig {
  static constexpr ItemType kItemType = ItemType::ball;
};

struct MovingPlatformConfig {
  static constexpr ItemType kItemType = ItemType::movingPlatform;
  PlatformMovement movement = PlatformMovement::clockwise;
  Activation activated = Activation::on;
  DirectionXy4 startDirection = DirectionXy4::towards;
};

struct SlidingDeadlyConfig {
  static constexpr ItemType kItemType = ItemType::slidingDeadly;
  SlidingDeadlyStyle style = SlidingDeadlyStyle::spikyBall;
  Defaulted<int> startingPhase = byDefault(1);  // which of its two animation phases it starts in
};

struct SwitchConfig {
  static constexpr ItemType kItemType = ItemType::switchItem;
  Defaulted<SwitchType> type = byDefault(SwitchType::inRoom);
  Defaulted<SwitchSetting> initialSetting = byDefault(SwitchSetting::left);
  std::optional<std::vector<Modification>> modifies;  // in-room
  std::optional<std::string> path;                    // in-store: the user setting it toggles
};

struct CharlesConfig {
  static constexpr ItemType kItemType = ItemType::charles;
  Defaulted<bool> activated = byDefault(true);
};

struct SceneryCrownConfig {
  static constexpr ItemType kItemType = ItemType::sceneryCrown;
  Planet planet = Planet::ruradorari;  // shown once that planet is liberated
};

struct MoveableDeadlyConfig {
  static constexpr ItemType kItemType = ItemType::moveableDeadly;
  std::optional<MoveableDeadlyStyle> style;
};

struct EmittedItem;

struct EmitterConfig {
  static constexpr ItemType kItemType = ItemType::emitter;
  // Descriptions are read-only once decoded, so emitters may share what they emit.
  std::shared_ptr<const EmittedItem> emits;
  double period = 0;           // ms between emissions
  Defaulted<double> delay;     // ms before the first; `period` when unwritten
  // Total count; null (the default) is unlimited.
  Defaulted<std::optional<double>> maximum;
  std::optional<double> maximumAtOnce;
  Defaulted<bool> whenPlayerInside = byDefault(false);
  std::optional<PartialXyz> offset;  // blocks, relative to the emitter
  // Played on each emission; null for none.
  Defaulted<std::optional<std::string>> sound = byDefault(std::optional<std::string>("emit"));
  Times times;
};

struct PlayerConfig {
  static constexpr ItemType kItemType = ItemType::player;
  PlayerCharacter which = PlayerCharacter::zozo;
};

struct ButtonConfig {
  static constexpr ItemType kItemType = ItemType::button;
  Defaulted<SwitchType> type = byDefault(SwitchType::inRoom);
  std::optional<std::vector<Modification>> modifies;  // in-room
  std::optional<std::string> action;                  // in-store: an application action
};

struct LampConfig {
  static constexpr ItemType kItemType = ItemType::lamp;
  DirectionXy4 direction = DirectionXy4::towards;  // the way it shines
  Defaulted<bool> activated = byDefault(true);
  Times times;  // z counts the stacked beams
};

struct MirrorConfig {
  static constexpr ItemType kItemType = ItemType::mirror;
  MirrorOrientation orientation = MirrorOrientation::awayLeft;
};

struct TimerConfig {
  static constexpr ItemType kItemType = ItemType::timer;
  double period = 0;        // ms
  Defaulted<double> delay;  // ms; `period` when unwritten
  Defaulted<SwitchSetting> initialSetting = byDefault(SwitchSetting::left);
  std::optional<std::vector<Modification>> modifies;
};

struct FiredDoughnutConfig {
  static constexpr ItemType kItemType = ItemType::firedDoughnut;
  std::optional<DirectionXy8> direction;  // the way it travels
};

struct FloatingTextConfig {
  static constexpr ItemType kItemType = ItemType::floatingText;
  std::vector<std::string> textLines;
  Defaulted<bool> sway = byDefault(false);
  std::optional<double> appearanceRoomTime;  // set when emitted
};

struct VanishedThing {
  VanishedKind type = VanishedKind::disappearing;
  std::optional<PickupKind> gives;  // when a pick-up vanished
};

struct BubblesConfig {
  static constexpr ItemType kItemType = ItemType::bubbles;
  // `white` for vanishing effects; the character forms name their own textures.
  std::optional<std::string> style;
  std::optional<VanishedThing> was;
};

// The program-made types have no description fields; when an emitter names one, its
// configuration passes through as it is.
struct UntypedConfig {
  nlohmann::json fields = nlohmann::json::object();
};

using ItemConfig =
    std::variant<WallConfig, FloorConfig, DoorConfig, BlockConfig, DeadlyBlockConfig, BarrierConfig, MonsterConfig,
                 PickupConfig, PortableBlockConfig, HushPuppyConfig, TeleporterConfig, ConveyorConfig, LiftConfig,
                 JoystickConfig, SlidingBlockConfig, PushableBlockConfig, SceneryPlayerConfig, SpikesConfig,
                 SpringConfig, BallConfig, MovingPlatformConfig, SlidingDeadlyConfig, SwitchConfig, CharlesConfig,
                 SceneryCrownConfig, MoveableDeadlyConfig, EmitterConfig, PlayerConfig, ButtonConfig, LampConfig,
                 MirrorConfig, TimerConfig, PortableTeleporterConfig, FiredDoughnutConfig, FloatingTextConfig,
                 BubblesConfig, UntypedConfig>;

// What an emitter emits: an item description without a position.
struct EmittedItem {
  ItemType type = ItemType::floatingText;
  ItemConfig config;
};

}  // namespace twinnel::world
