/*
 * Converts the payload of a live item, a variant with one alternative per kind of item, to and
 * from the JSON of a save. Each PayloadFields specialisation lists the members an alternative
 * keeps in the item's `state` object and those it keeps in its `config` object. writePayload and
 * readPayload visit the variant and hand those lists to the generic field writers and readers. The
 * LiveValue and LiveFields specialisations here tell that generic code how to handle
 * configurations, emitted items, carried items and nested records. Reading a saved item takes
 * three steps: readPayload, then erasePayloadConfigFields, then reading what is left of the
 * configuration.
 */
#include "world/room/payload_json.h"

#include <memory>
#include <tuple>
#include <variant>

#include "world/catalogue/config_json.h"
#include "world/room/live_item.h"
#include "world/room/live_json_values.h"
#include "world/room/room_json.h"

namespace twinnel::world {

// A configuration cannot be read without knowing its item's type, so reading passes on the type of
// the item being read.
template <>
struct LiveValue<ItemConfig> {
  static nlohmann::json write(const ItemConfig& config) { return toJson(config); }
  static ItemConfig read(const nlohmann::json& value, ItemType type) { return configFromJson(type, value); }
};

template <>
struct LiveValue<std::shared_ptr<const EmittedItem>> {
  // A missing emitted item becomes JSON null, and anything that is not an object reads back as
  // null, so the pair round-trips.
  static nlohmann::json write(const std::shared_ptr<const EmittedItem>& emitted) {
    if (!emitted) return nullptr;
    return {{"type", nameOf(emitted->type)}, {"config", toJson(emitted->config)}};
  }
  static std::shared_ptr<const EmittedItem> read(const nlohmann::json& value, ItemType type) {
    if (!value.is_object()) return nullptr;
    // Uses `at`, so an object without a `type` key throws rather than yielding an emitted item.
    // The emitted type, not the emitter's type, decides how `config` is read.
    const auto emittedType = LiveValue<ItemType>::read(value.at("type"), type);
    // A missing `config` is read as an empty object, and the result is shared as const.
    return std::make_shared<const EmittedItem>(
        EmittedItem{emittedType, configFromJson(emittedType, value.value("config", nlohmann::json::object()))});
  }
};

// A carried item has left its room, so its references name nothing.
template <>
struct LiveValue<CarriedItem> {
  // Writing against an empty room means no reference in the carried item resolves, so reference
  // lists come out as empty arrays and standing ids as null.
  static nlohmann::json write(const CarriedItem& carried) { return toJson(carried.item(), LiveRoom{}); }
  // liveItemFromJson discards the ids it reads, so a carried item read back has no references.
  static CarriedItem read(const nlohmann::json& value, ItemType) { return CarriedItem(liveItemFromJson(value)); }
};

template <>
struct LiveFields<Teleporting> {
  // Nested records are written as objects under these keys. The same tuple drives both writing and
  // reading, so a key renamed here changes both sides of the save.
  static constexpr std::tuple fields{FieldOf{"phase", &Teleporting::phase},
                                     FieldOf{"otherRoom", &Teleporting::otherRoom},
                                     FieldOf{"startRoomTime", &Teleporting::startRoomTime}};
};

template <>
struct LiveFields<ZozoRecord> {
  // The first five keys match VirozRecord's, so the common part of the two records reads and
  // writes the same way.
  static constexpr std::tuple fields{
      FieldOf{"lives", &ZozoRecord::lives},
      FieldOf{"gameTime", &ZozoRecord::gameTime},
      FieldOf{"lastDiedAt", &ZozoRecord::lastDiedAt},
      FieldOf{"switchedToAt", &ZozoRecord::switchedToAt},
      FieldOf{"shieldCollectedAt", &ZozoRecord::shieldCollectedAt},
      FieldOf{"hasHooter", &ZozoRecord::hasHooter},
      FieldOf{"doughnuts", &ZozoRecord::doughnuts},
      FieldOf{"gameWalkDistance", &ZozoRecord::gameWalkDistance},
      FieldOf{"fastStepsStartedAtDistance", &ZozoRecord::fastStepsStartedAtDistance}};
};

template <>
struct LiveFields<VirozRecord> {
  static constexpr std::tuple fields{
      FieldOf{"lives", &VirozRecord::lives},
      FieldOf{"gameTime", &VirozRecord::gameTime},
      FieldOf{"lastDiedAt", &VirozRecord::lastDiedAt},
      FieldOf{"switchedToAt", &VirozRecord::switchedToAt},
      FieldOf{"shieldCollectedAt", &VirozRecord::shieldCollectedAt},
      FieldOf{"hasBag", &VirozRecord::hasBag},
      FieldOf{"carrying", &VirozRecord::carrying},
      FieldOf{"bigJumps", &VirozRecord::bigJumps}};
};

template <>
struct LiveFields<SoundOptions> {
  static constexpr std::tuple fields{FieldOf{"soundId", &SoundOptions::soundId}, FieldOf{"gain", &SoundOptions::gain},
                                     FieldOf{"playbackRate", &SoundOptions::playbackRate}};
};

// Each payload's fields: `state` merges into the item's state, `config` into its
// configuration.
template <typename Payload>
struct PayloadFields {
  // The default for any payload without a specialisation writes nothing and reads nothing, leaving
  // the payload as payloadFor made it.
  static constexpr std::tuple<> state{};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<CharacterPayload> {
  using P = CharacterPayload;
  // Every character field is state; characters add nothing to the configuration.
  static constexpr std::tuple state{
      FieldOf{"action", &P::action},
      FieldOf{"facing", &P::facing},
      FieldOf{"visualFacingVector", &P::visualFacingVector},
      FieldOf{"walkStartFacing", &P::walkStartFacing},
      FieldOf{"walkDistance", &P::walkDistance},
      FieldOf{"stoppedWalkingAtGameTime", &P::stoppedWalkingAtGameTime},
      FieldOf{"stoppedWalkingSpeed", &P::stoppedWalkingSpeed},
      FieldOf{"jumped", &P::jumped},
      FieldOf{"jumpStartZ", &P::jumpStartZ},
      FieldOf{"autoWalk", &P::autoWalk},
      FieldOf{"teleporting", &P::teleporting},
      FieldOf{"zozo", &P::zozo},
      FieldOf{"viroz", &P::viroz},
      FieldOf{"isBigJump", &P::isBigJump}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<MonsterPayload> {
  using P = MonsterPayload;
  // Monsters and moving platforms share `activated`, `everActivated`, `facing` and
  // `durationOfTouch` under the same key names.
  static constexpr std::tuple state{FieldOf{"activated", &P::activated}, FieldOf{"everActivated", &P::everActivated},
                                    FieldOf{"timeOfLastDirectionChange", &P::timeOfLastDirectionChange},
                                    FieldOf{"facing", &P::facing}, FieldOf{"wouldPickUpNext", &P::wouldPickUpNext},
                                    FieldOf{"durationOfTouch", &P::durationOfTouch},
                                    FieldOf{"busyLickingDoughnutsOffFace", &P::busyLickingDoughnutsOffFace}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<MovingPlatformPayload> {
  using P = MovingPlatformPayload;
  static constexpr std::tuple state{FieldOf{"activated", &P::activated}, FieldOf{"everActivated", &P::everActivated},
                                    FieldOf{"facing", &P::facing}, FieldOf{"durationOfTouch", &P::durationOfTouch}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<CarryablePayload> {
  static constexpr std::tuple state{FieldOf{"wouldPickUpNext", &CarryablePayload::wouldPickUpNext}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<ConfigCopyPayload> {
  // `wouldPickUpNext` appears under the same key for carryable, config-copy and monster payloads.
  static constexpr std::tuple state{FieldOf{"copy", &ConfigCopyPayload::copy},
                                    FieldOf{"wouldPickUpNext", &ConfigCopyPayload::wouldPickUpNext},
                                    FieldOf{"lastPushDirection", &ConfigCopyPayload::lastPushDirection}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<ConveyorPayload> {
  static constexpr std::tuple state{FieldOf{"direction", &ConveyorPayload::direction},
                                    FieldOf{"disabled", &ConveyorPayload::disabled}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<LiftPayload> {
  static constexpr std::tuple state{FieldOf{"bottom", &LiftPayload::bottom}, FieldOf{"top", &LiftPayload::top},
                                    FieldOf{"direction", &LiftPayload::direction}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<EmitterPayload> {
  using P = EmitterPayload;
  static constexpr std::tuple state{FieldOf{"emits", &P::emits},
                                    FieldOf{"period", &P::period},
                                    FieldOf{"delay", &P::delay},
                                    FieldOf{"maximum", &P::maximum},
                                    FieldOf{"maximumAtOnce", &P::maximumAtOnce},
                                    FieldOf{"lastEmittedAtRoomTime", &P::lastEmittedAtRoomTime},
                                    FieldOf{"quantityEmitted", &P::quantityEmitted},
                                    FieldOf{"playerInsideAtRoomTime", &P::playerInsideAtRoomTime}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<TimerPayload> {
  using P = TimerPayload;
  static constexpr std::tuple state{FieldOf{"period", &P::period}, FieldOf{"delay", &P::delay},
                                    FieldOf{"setting", &P::setting},
                                    FieldOf{"lastFiredAtRoomTime", &P::lastFiredAtRoomTime},
                                    FieldOf{"activated", &P::activated}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<SwitchPayload> {
  static constexpr std::tuple state{FieldOf{"setting", &SwitchPayload::setting},
                                    FieldOf{"lastToggledAtRoomTime", &SwitchPayload::lastToggledAtRoomTime}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<ButtonPayload> {
  static constexpr std::tuple state{FieldOf{"pressed", &ButtonPayload::pressed}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<LampPayload> {
  static constexpr std::tuple state{FieldOf{"activated", &LampPayload::activated},
                                    FieldOf{"firstBeam", &LampPayload::firstBeam}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<LightBeamPayload> {
  // `end` and `next` change in play and go to state, while the beam's `direction` and source id
  // are built with it and go to config.
  static constexpr std::tuple state{FieldOf{"end", &LightBeamPayload::end}, FieldOf{"next", &LightBeamPayload::next}};
  // These keys are written into `config` and must be taken out again on reading
  // (erasePayloadConfigFields) so they do not also reach the item's general configuration.
  static constexpr std::tuple config{FieldOf{"direction", &LightBeamPayload::direction},
                                     FieldOf{"sourceItemId", &LightBeamPayload::sourceItemId}};
};

template <>
struct PayloadFields<MirrorPayload> {
  static constexpr std::tuple state{FieldOf{"orientation", &MirrorPayload::orientation},
                                    FieldOf{"lastFlippedAtRoomTime", &MirrorPayload::lastFlippedAtRoomTime},
                                    FieldOf{"flipDirection", &MirrorPayload::flipDirection},
                                    FieldOf{"flippedAtRoomTime", &MirrorPayload::flippedAtRoomTime}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<CharlesPayload> {
  static constexpr std::tuple state{FieldOf{"facing", &CharlesPayload::facing},
                                    FieldOf{"activated", &CharlesPayload::activated}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<DeadlyBlockPayload> {
  static constexpr std::tuple state{FieldOf{"disabled", &DeadlyBlockPayload::disabled}};
  static constexpr std::tuple<> config{};
};

template <>
struct PayloadFields<SoundEffectPayload> {
  static constexpr std::tuple state{FieldOf{"played", &SoundEffectPayload::played}};
  static constexpr std::tuple config{FieldOf{"soundOptions", &SoundEffectPayload::soundOptions}};
};

template <>
struct PayloadFields<DoorPartPayload> {
  // Door parts, portals and floors have only config fields, so their payload adds nothing to
  // `state`.
  static constexpr std::tuple<> state{};
  static constexpr std::tuple config{FieldOf{"onFloorEdge", &DoorPartPayload::onFloorEdge},
                                     FieldOf{"part", &DoorPartPayload::part},
                                     FieldOf{"height", &DoorPartPayload::height}};
};

template <>
struct PayloadFields<PortalPayload> {
  static constexpr std::tuple<> state{};
  static constexpr std::tuple config{FieldOf{"toRoom", &PortalPayload::toRoom},
                                     FieldOf{"toDoor", &PortalPayload::toDoor},
                                     FieldOf{"relativePoint", &PortalPayload::relativePoint},
                                     FieldOf{"direction", &PortalPayload::direction}};
};

template <>
struct PayloadFields<FloorPayload> {
  static constexpr std::tuple<> state{};
  // These fields are also erased from `config` before the rest is read as the item's
  // configuration.
  static constexpr std::tuple config{FieldOf{"doorExpandedSides", &FloorPayload::doorExpandedSides},
                                     FieldOf{"naturalFootprint", &FloorPayload::naturalFootprint}};
};

// Writes into objects the caller has already begun. In toJson the common and free state go in
// first, so the payload's keys are added beside them.
void writePayload(const ItemPayload& payload, nlohmann::json& state, nlohmann::json& config) {
  std::visit(
      [&](const auto& alternative) {
        using Fields = PayloadFields<std::remove_cvref_t<decltype(alternative)>>;
        // State fields go to `state` and config fields to `config`. An alternative whose tuple is
        // empty leaves that object as it is.
        writeLiveFields(state, alternative, Fields::state);
        writeLiveFields(config, alternative, Fields::config);
      },
      payload);
}

ItemPayload readPayload(ItemType type, const nlohmann::json& state, const nlohmann::json& config) {
  // payloadFor picks the alternative for the type. That alternative, not any key in the JSON,
  // decides which fields are read, and fields missing from the JSON keep its values.
  ItemPayload payload = payloadFor(type);
  std::visit(
      [&](auto& alternative) {
        using Fields = PayloadFields<std::remove_cvref_t<decltype(alternative)>>;
        // Both objects are read with the item's type, which readLiveFields passes down to values
        // such as configurations that need it.
        readLiveFields(state, alternative, Fields::state, type);
        readLiveFields(config, alternative, Fields::config, type);
      },
      payload);
  return payload;
}

void erasePayloadConfigFields(const ItemPayload& payload, nlohmann::json& config) {
  // A configuration that is not an object has no keys to remove, and it is left as it is.
  if (!config.is_object()) return;
  std::visit(
      [&](const auto& alternative) {
        using Fields = PayloadFields<std::remove_cvref_t<decltype(alternative)>>;
        // Removes every key named in the alternative's config tuple. Erasing a key that is not
        // there does nothing, so a save without some payload fields is fine.
        std::apply([&](const auto&... field) { (config.erase(std::string(field.name)), ...); }, Fields::config);
      },
      payload);
}

}  // namespace twinnel::world
