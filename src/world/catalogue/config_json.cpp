/*
 * Converts item configurations to and from JSON by declaring, for each configuration record, which
 * JSON field name goes with which member, for the generic readRecord and writeRecord called below.
 * A few records add a finish step that rejects a combination the field list cannot express, or
 * derives one field's default from another. configFromJson picks its reader from a table indexed
 * by item type, built at compile time from the ItemConfig variant; types with no reader keep their
 * JSON as UntypedConfig. An emitter nests a whole item, so reading one re-enters configFromJson
 * for the emitted type.
 */
#include "world/catalogue/config_json.h"

#include <array>
#include <memory>
#include <tuple>

#include "world/catalogue/json_codec.h"

namespace twinnel::world {

// What an emitter emits is itself an item description (without a position).
template <>
struct Codec<std::shared_ptr<const EmittedItem>> {
  // The object check comes first, so a non-object emitted value fails at the emitter's path before
  // any field is looked up.
  static std::shared_ptr<const EmittedItem> read(const nlohmann::json& value, const JsonPath& path) {
    requireObject(value, path);
    const nlohmann::json* type = findField(value, "type");
    // Unlike `config`, `type` has no default: without it there is no way to choose a reader.
    if (type == nullptr) failAt(path.field("type"), "is missing");
    // The type is read before the config because it decides which reader configFromJson uses for
    // the nested config.
    const ItemType emittedType = Codec<ItemType>::read(*type, path.field("type"));
    const nlohmann::json* config = findField(value, "config");
    // Only the config read is wrapped, so a bad type is reported at its own field path, while any
    // config failure is reported as the emitter's value not describing an item, with the inner
    // error as cause.
    try {
      return std::make_shared<const EmittedItem>(
          EmittedItem{emittedType, configFromJson(emittedType, config ? *config : nlohmann::json::object())});
    } catch (const std::exception& cause) {
      failAt(path, "does not describe an item", cause);
    }
  }
  static nlohmann::json write(const std::shared_ptr<const EmittedItem>& emitted) {
    // Both keys are always written. The pointer is dereferenced without a check, so a written
    // EmitterConfig must have `emits` set, as every read one does.
    return {{"type", nameOf(emitted->type)}, {"config", toJson(emitted->config)}};
  }
};

// Shared by the `disappearing` field of blocks, barriers and conveyors.
template <>
struct RecordFields<Disappearing> {
  static constexpr std::tuple fields{FieldOf{"on", &Disappearing::on}, FieldOf{"byType", &Disappearing::byType}};
};

// Shared by the `modifies` lists of switches, buttons and timers.
template <>
struct RecordFields<Modification> {
  using M = Modification;
  static constexpr std::tuple fields{
      FieldOf{"expectType", &M::expectType}, FieldOf{"targets", &M::targets},
      FieldOf{"flip", &M::flip},             FieldOf{"makesStable", &M::makesStable},
      FieldOf{"activates", &M::activates},   FieldOf{"reverses", &M::reverses},
      FieldOf{"disables", &M::disables},     FieldOf{"switchedDirection", &M::switchedDirection},
      FieldOf{"leftState", &M::leftState},   FieldOf{"rightState", &M::rightState},
  };
};

// Nested in DoorConfig's `meta` field.
template <>
struct RecordFields<DoorMeta> {
  static constexpr std::tuple fields{FieldOf{"toSubRoom", &DoorMeta::toSubRoom}};
};

// Nested in BubblesConfig's `was` field.
template <>
struct RecordFields<VanishedThing> {
  static constexpr std::tuple fields{FieldOf{"type", &VanishedThing::type}, FieldOf{"gives", &VanishedThing::gives}};
};

template <>
struct RecordFields<WallConfig> {
  static constexpr std::tuple fields{FieldOf{"direction", &WallConfig::direction},
                                     FieldOf{"tiles", &WallConfig::tiles}, FieldOf{"times", &WallConfig::times}};
};

template <>
struct RecordFields<FloorConfig> {
  static constexpr std::tuple fields{FieldOf{"floorType", &FloorConfig::floorType},
                                     FieldOf{"scenery", &FloorConfig::scenery},
                                     FieldOf{"times", &FloorConfig::times}};
};

template <>
struct RecordFields<DoorConfig> {
  static constexpr std::tuple fields{FieldOf{"direction", &DoorConfig::direction},
                                     FieldOf{"toRoom", &DoorConfig::toRoom}, FieldOf{"toDoor", &DoorConfig::toDoor},
                                     FieldOf{"meta", &DoorConfig::meta}};
};

template <>
struct RecordFields<BlockConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &BlockConfig::style}, FieldOf{"times", &BlockConfig::times},
                                     FieldOf{"disappearing", &BlockConfig::disappearing}};
};

template <>
struct RecordFields<DeadlyBlockConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &DeadlyBlockConfig::style},
                                     FieldOf{"times", &DeadlyBlockConfig::times},
                                     FieldOf{"disabled", &DeadlyBlockConfig::disabled}};
};

template <>
struct RecordFields<BarrierConfig> {
  static constexpr std::tuple fields{FieldOf{"axis", &BarrierConfig::axis}, FieldOf{"times", &BarrierConfig::times},
                                     FieldOf{"disappearing", &BarrierConfig::disappearing}};
};

template <>
struct RecordFields<MonsterConfig> {
  static constexpr std::tuple fields{
      FieldOf{"which", &MonsterConfig::which},         FieldOf{"movement", &MonsterConfig::movement},
      FieldOf{"activated", &MonsterConfig::activated}, FieldOf{"startDirection", &MonsterConfig::startDirection},
      FieldOf{"style", &MonsterConfig::style},
  };
  // Requires `startDirection` only for the kinds whose traits say they face it. Example: a kind
  // with facesStartDirection and no startDirection fails with the kind's name in the message. A
  // startDirection given for any other kind is not rejected here.
  static void finish(const MonsterConfig& config, const JsonPath& path) {
    if (traitsOf(config.which).facesStartDirection && !config.startDirection) {
      failAt(path.field("startDirection"), "is missing; a " + std::string(nameOf(config.which)) + " needs one");
    }
  }
};

template <>
struct RecordFields<PickupConfig> {
  static constexpr std::tuple fields{
      FieldOf{"gives", &PickupConfig::gives}, FieldOf{"source", &PickupConfig::source},
      FieldOf{"page", &PickupConfig::page},   FieldOf{"markdown", &PickupConfig::markdown},
      FieldOf{"planet", &PickupConfig::planet},
  };
};

template <>
struct RecordFields<PortableBlockConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &PortableBlockConfig::style}};
};

template <>
struct RecordFields<HushPuppyConfig> {
  static constexpr std::tuple fields{FieldOf{"times", &HushPuppyConfig::times}};
};

template <>
struct RecordFields<TeleporterConfig> {
  using T = TeleporterConfig;
  static constexpr std::tuple fields{
      FieldOf{"toRoom", &T::toRoom},     FieldOf{"toItemId", &T::toItemId},
      FieldOf{"toPosition", &T::toPosition}, FieldOf{"activatedOnStoreValue", &T::activatedOnStoreValue},
      FieldOf{"times", &T::times},
  };
};

// A portable teleporter reuses the teleporter's five fields unchanged; the member pointers are
// TeleporterConfig's, and they reach the same members through the derived record.
template <>
struct RecordFields<PortableTeleporterConfig> : RecordFields<TeleporterConfig> {};

template <>
struct RecordFields<ConveyorConfig> {
  static constexpr std::tuple fields{FieldOf{"direction", &ConveyorConfig::direction},
                                     FieldOf{"times", &ConveyorConfig::times},
                                     FieldOf{"disappearing", &ConveyorConfig::disappearing},
                                     FieldOf{"speed", &ConveyorConfig::speed}};
};

template <>
struct RecordFields<LiftConfig> {
  static constexpr std::tuple fields{FieldOf{"bottom", &LiftConfig::bottom}, FieldOf{"top", &LiftConfig::top}};
};

template <>
struct RecordFields<JoystickConfig> {
  static constexpr std::tuple fields{FieldOf{"controls", &JoystickConfig::controls}};
};

template <>
struct RecordFields<SlidingBlockConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &SlidingBlockConfig::style}};
};

template <>
struct RecordFields<PushableBlockConfig> {
  // No configurable fields, so the field list is an empty tuple.
  static constexpr std::tuple<> fields{};
};

template <>
struct RecordFields<SceneryPlayerConfig> {
  static constexpr std::tuple fields{FieldOf{"which", &SceneryPlayerConfig::which},
                                     FieldOf{"startDirection", &SceneryPlayerConfig::startDirection}};
};

template <>
struct RecordFields<SpikesConfig> {
  static constexpr std::tuple fields{FieldOf{"times", &SpikesConfig::times}};
};

template <>
struct RecordFields<SpringConfig> {
  // No configurable fields, so the field list is an empty tuple.
  static constexpr std::tuple<> fields{};
};

template <>
struct RecordFields<BallConfig> {
  // No configurable fields, so the field list is an empty tuple.
  static constexpr std::tuple<> fields{};
};

template <>
struct RecordFields<MovingPlatformConfig> {
  static constexpr std::tuple fields{FieldOf{"movement", &MovingPlatformConfig::movement},
                                     FieldOf{"activated", &MovingPlatformConfig::activated},
                                     FieldOf{"startDirection", &MovingPlatformConfig::startDirection}};
};

template <>
struct RecordFields<SlidingDeadlyConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &SlidingDeadlyConfig::style},
                                     FieldOf{"startingPhase", &SlidingDeadlyConfig::startingPhase}};
  static void finish(const SlidingDeadlyConfig& config, const JsonPath& path) {
    // Reads the value whether or not it was written. An unwritten phase holds the default 1 and
    // passes; a written 3 fails with "must be 1 or 2, not 3".
    if (*config.startingPhase != 1 && *config.startingPhase != 2) {
      failAt(path.field("startingPhase"), "must be 1 or 2, not " + std::to_string(*config.startingPhase));
    }
  }
};

template <>
struct RecordFields<SwitchConfig> {
  static constexpr std::tuple fields{
      FieldOf{"type", &SwitchConfig::type}, FieldOf{"initialSetting", &SwitchConfig::initialSetting},
      FieldOf{"modifies", &SwitchConfig::modifies}, FieldOf{"path", &SwitchConfig::path},
  };
};

template <>
struct RecordFields<CharlesConfig> {
  static constexpr std::tuple fields{FieldOf{"activated", &CharlesConfig::activated}};
};

template <>
struct RecordFields<SceneryCrownConfig> {
  static constexpr std::tuple fields{FieldOf{"planet", &SceneryCrownConfig::planet}};
};

template <>
struct RecordFields<MoveableDeadlyConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &MoveableDeadlyConfig::style}};
};

// Unwritten delays wait one period, as if an emission or firing had just happened.
template <typename PeriodicConfig>
void delayDefaultsToPeriod(PeriodicConfig& config) {
  // byDefault leaves `written` false, so writing the description back omits `delay` again.
  // Example: period 2000 with no delay gives delay.value 2000, unwritten. This needs `period`
  // already read, which is why it is called from a finish step.
  if (!config.delay.written) config.delay = byDefault(config.period);
}

template <>
struct RecordFields<EmitterConfig> {
  using E = EmitterConfig;
  static constexpr std::tuple fields{
      FieldOf{"emits", &E::emits},
      FieldOf{"period", &E::period},
      FieldOf{"delay", &E::delay},
      FieldOf{"maximum", &E::maximum},
      FieldOf{"maximumAtOnce", &E::maximumAtOnce},
      FieldOf{"whenPlayerInside", &E::whenPlayerInside},
      FieldOf{"offset", &E::offset},
      FieldOf{"sound", &E::sound},
      FieldOf{"times", &E::times},
  };
  // The emitter's first emission waits one period unless the description says otherwise.
  static void finish(EmitterConfig& config, const JsonPath&) { delayDefaultsToPeriod(config); }
};

template <>
struct RecordFields<PlayerConfig> {
  static constexpr std::tuple fields{FieldOf{"which", &PlayerConfig::which}};
};

template <>
struct RecordFields<ButtonConfig> {
  static constexpr std::tuple fields{FieldOf{"type", &ButtonConfig::type},
                                     FieldOf{"modifies", &ButtonConfig::modifies},
                                     FieldOf{"action", &ButtonConfig::action}};
};

template <>
struct RecordFields<LampConfig> {
  static constexpr std::tuple fields{FieldOf{"direction", &LampConfig::direction},
                                     FieldOf{"activated", &LampConfig::activated},
                                     FieldOf{"times", &LampConfig::times}};
};

template <>
struct RecordFields<MirrorConfig> {
  static constexpr std::tuple fields{FieldOf{"orientation", &MirrorConfig::orientation}};
};

template <>
struct RecordFields<TimerConfig> {
  static constexpr std::tuple fields{
      FieldOf{"period", &TimerConfig::period}, FieldOf{"delay", &TimerConfig::delay},
      FieldOf{"initialSetting", &TimerConfig::initialSetting}, FieldOf{"modifies", &TimerConfig::modifies},
  };
  // As with emitters, the timer's first firing waits one period unless `delay` is written.
  static void finish(TimerConfig& config, const JsonPath&) { delayDefaultsToPeriod(config); }
};

template <>
struct RecordFields<FiredDoughnutConfig> {
  static constexpr std::tuple fields{FieldOf{"direction", &FiredDoughnutConfig::direction}};
};

template <>
struct RecordFields<FloatingTextConfig> {
  static constexpr std::tuple fields{FieldOf{"textLines", &FloatingTextConfig::textLines},
                                     FieldOf{"sway", &FloatingTextConfig::sway},
                                     FieldOf{"appearanceRoomTime", &FloatingTextConfig::appearanceRoomTime}};
};

template <>
struct RecordFields<BubblesConfig> {
  static constexpr std::tuple fields{FieldOf{"style", &BubblesConfig::style}, FieldOf{"was", &BubblesConfig::was}};
};

namespace {

using ConfigReader = ItemConfig (*)(const nlohmann::json&, const JsonPath&);

// Wraps readRecord so it returns the variant, letting every record's reader share the one
// ConfigReader pointer type the table holds.
template <typename Config>
ItemConfig readConfig(const nlohmann::json& config, const JsonPath& path) {
  return readRecord<Config>(config, path);
}

// The reader of each description type, by item type; program-made types have none.
template <typename... Configs>
constexpr auto makeConfigReaders(std::type_identity<std::variant<Configs...>>) {
  // Value-initialised, so every slot starts null; a slot stays null for any type whose record is
  // not a DescribedRecord.
  std::array<ConfigReader, kItemTypeCount> readers{};
  (
      [&readers] {
        // Runs this lambda once per variant alternative, using a comma fold. Each described record
        // stores its reader at the index of its own kItemType; for any other alternative the
        // constexpr branch leaves the slot untouched.
        if constexpr (DescribedRecord<Configs>) readers[indexOf(Configs::kItemType)] = &readConfig<Configs>;
      }(),
      ...);
  return readers;
}

// Built from ItemConfig's own alternative list, so a record added to the variant is considered
// here with no other edit; whether it gets a reader depends on DescribedRecord.
constexpr std::array<ConfigReader, kItemTypeCount> kConfigReaders =
    makeConfigReaders(std::type_identity<ItemConfig>{});

}  // namespace

ItemConfig configFromJson(ItemType type, const nlohmann::json& config) {
  const ConfigReader read = kConfigReaders[indexOf(type)];
  // The root path names the item type, so errors from this config read against that type.
  const JsonPath root{nameOf(type), nullptr, " config"};
  if (read == nullptr) {
    // A type with no reader still needs an object, but its contents are not checked and are kept
    // as given.
    requireObject(config, root);
    return UntypedConfig{config};
  }
  // Type-specific checks and defaults come from the chosen reader, including any finish step of
  // its RecordFields.
  return read(config, root);
}

nlohmann::json toJson(const ItemConfig& config) {
  return std::visit(
      [](const auto& typed) -> nlohmann::json {
        // Untyped configs give back exactly the JSON that configFromJson stored, so they survive a
        // read-then-write unchanged.
        if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, UntypedConfig>) {
          return typed.fields;
        } else {
          // Typed records go through writeRecord, which receives only the concrete record type.
          return writeRecord(typed);
        }
      },
      config);
}

}  // namespace twinnel::world
