/*
 * Builds the joined and split character items outside any room. twinnelFrom merges the halves into
 * a double-height twinnel at viroz' place. It takes the later of their contact records, viroz'
 * shadow and standing time, the leader's bearing, and both character records with their switch
 * times cleared. zozoOf and virozOf rebuild each half through halfOf: zozo a block above the pair,
 * viroz at its place, again with switch times cleared.
 */
#include "sim/teamwork/pair_items.h"

#include <string>
#include <utility>

#include "sim/characters/character_payload.h"
#include "world/build/initial_state.h"
#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::LiveItem;
using world::Xyz;

constexpr Xyz kTwinnelSize{12, 12, 24};
constexpr Xyz kHalfSize{12, 12, 12};
constexpr double kZozoAboveViroz = 12;

// One of the pair, with what it shares of twinnel's bearing and contacts.
LiveItem halfOf(const LiveItem& pair, CharacterName half, const Xyz& at) {
  // Any name other than zozo makes a viroz.
  const world::ItemType type = half == CharacterName::zozo ? world::ItemType::zozo : world::ItemType::viroz;
  LiveItem item = world::newItem(std::string(world::characterItemId(half)), type, world::boxFrom(at, kHalfSize));
  world::makeFree(item);
  item.state.vels.set(world::Velocity::walking, {});
  world::applyShadow(item);
  // The pair's actedOnAt and collidedWith carry over, so a fresh half keeps what touched or moved
  // the pair within this step.
  item.state.actedOnAt = pair.state.actedOnAt;
  item.free->collidedWith = pair.free->collidedWith;
  item.state.stoodOnUntilRoomTime = pair.state.stoodOnUntilRoomTime;

  const world::CharacterPayload& joined = characterPayload(pair);
  // A fresh payload: only bearing, auto-walk and teleporting come from the pair; zozoOf and
  // virozOf add the character record afterwards.
  world::CharacterPayload character;
  character.facing = joined.facing;
  character.walkStartFacing = joined.walkStartFacing;
  character.visualFacingVector = joined.visualFacingVector;
  character.autoWalk = joined.autoWalk;
  character.teleporting = joined.teleporting;
  item.payload = std::move(character);
  return item;
}

template <typename Record>
const Record& laterOf(const Record& a, const Record& b) {
  // Ties keep the first argument: with equal room times twinnelFrom keeps zozo's record.
  return b.roomTime > a.roomTime ? b : a;
}

template <typename Record>
Record withoutSwitchTime(Record record) {
  // kNever clears the switch stamp; markSwitchedTo in swop sets it again for the character in
  // control.
  record.switchedToAt = world::kNever;
  return record;
}

}  // namespace

LiveItem twinnelFrom(LiveItem zozo, LiveItem viroz, CharacterName lead) {
  LiveItem pair = world::newItem(std::string(world::characterItemId(CharacterName::twinnel)), world::ItemType::twinnel,
                                 world::boxFrom(world::boxPosition(viroz.box()), kTwinnelSize));
  world::makeFree(pair);
  pair.state.vels.set(world::Velocity::walking, {});
  pair.shadowCastTexture = viroz.shadowCastTexture;
  pair.castsShadowWhileStoodOn = viroz.castsShadowWhileStoodOn;
  pair.state.actedOnAt = laterOf(zozo.state.actedOnAt, viroz.state.actedOnAt);
  pair.free->collidedWith = laterOf(zozo.free->collidedWith, viroz.free->collidedWith);
  pair.state.stoodOnUntilRoomTime = viroz.state.stoodOnUntilRoomTime;

  const world::CharacterPayload& leader = characterPayload(lead == CharacterName::zozo ? zozo : viroz);
  world::CharacterPayload joined;
  joined.facing = leader.facing;
  joined.visualFacingVector = leader.visualFacingVector;
  joined.walkStartFacing = leader.walkStartFacing;
  // Both records are moved out of the halves, which this function owns by value; each half's
  // payload must hold its record, since both are dereferenced unchecked.
  joined.zozo = withoutSwitchTime(std::move(*characterPayload(zozo).zozo));
  joined.viroz = withoutSwitchTime(std::move(*characterPayload(viroz).viroz));
  pair.payload = std::move(joined);
  return pair;
}

LiveItem zozoOf(const LiveItem& pair) {
  const Xyz above = world::addXyz(world::boxPosition(pair.box()), Xyz{0, 0, kZozoAboveViroz});
  LiveItem zozo = halfOf(pair, CharacterName::zozo, above);
  // zozoOf copies the record because the pair is const here, whereas virozOf moves its record, bag
  // contents included, out of the pair.
  world::ZozoRecord& record = characterPayload(zozo).zozo.emplace(*characterPayload(pair).zozo);
  record.switchedToAt = world::kNever;
  return zozo;
}

LiveItem virozOf(LiveItem& pair) {
  LiveItem viroz = halfOf(pair, CharacterName::viroz, world::boxPosition(pair.box()));
  // After this the pair's viroz record is moved-from, so the pair is not to be used for viroz
  // again.
  world::VirozRecord& record = characterPayload(viroz).viroz.emplace(std::move(*characterPayload(pair).viroz));
  record.switchedToAt = world::kNever;
  return viroz;
}

}  // namespace twinnel::sim
