/*
 * Rewrites a lamp's linked chain of beam items in place, one run at a time. The constructor reads
 * the old chain's head from the lamp's firstBeam. Each write either reuses the next old item or
 * creates a new one, then points the previous link, the lamp's firstBeam or the last beam's next,
 * at it. finish cuts the chain after the last write and removes every old item that was not
 * reused.
 */
#include "world/light/beam_chain.h"

#include <string_view>
#include <variant>

#include "world/campaign/fresh_id.h"
#include "world/catalogue/named_enum.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

namespace {

LightBeamPayload& beamStateOf(LiveRoom& room, ItemHandle beam) { return std::get<LightBeamPayload>(room.item(beam).payload); }

}  // namespace

BeamChainWriter::BeamChainWriter(LiveRoom& room, ItemHandle lamp)
    : room_(room), lamp_(lamp), oldChain_(beamNamedBy(std::get<LampPayload>(room.item(lamp).payload).firstBeam)) {}

void BeamChainWriter::write(const BeamRun& run) {
  ItemHandle beam = oldChain_;
  if (beam != kNoItem) {
    // Step along the old chain before this item's link is rewritten.
    oldChain_ = beamNamedBy(beamStateOf(room_, beam).next);
    reuse(beam, run);
  } else {
    beam = create(run);
  }
  // The link is fetched only after reuse or create, because create adds an item to the room and
  // linkAfter hands back a reference into an item's payload.
  linkAfter(lastWritten_) = room_.item(beam).id;
  lastWritten_ = beam;
}

void BeamChainWriter::finish() {
  // With no runs written, lastWritten_ is still kNoItem, so this clears the lamp's firstBeam and
  // the loop removes the whole old chain.
  linkAfter(lastWritten_).reset();
  while (oldChain_ != kNoItem) {
    const ItemHandle leftover = oldChain_;
    // The next link is read before the item is removed, since the walk depends on it.
    oldChain_ = beamNamedBy(beamStateOf(room_, leftover).next);
    removeItemFromRoom(room_, leftover);
  }
}

ItemHandle BeamChainWriter::beamNamedBy(const std::optional<std::string>& link) const {
  if (!link) return kNoItem;
  const ItemHandle item = room_.find(*link);
  // A link naming a missing item or a non-beam ends the chain there, instead of being followed.
  return item != kNoItem && room_.item(item).type == ItemType::lightBeam ? item : kNoItem;
}

std::optional<std::string>& BeamChainWriter::linkAfter(ItemHandle beam) {
  if (beam == kNoItem) return std::get<LampPayload>(room_.item(lamp_).payload).firstBeam;
  return beamStateOf(room_, beam).next;
}

void BeamChainWriter::reuse(ItemHandle beam, const BeamRun& run) {
  LiveItem& item = room_.item(beam);
  auto& state = std::get<LightBeamPayload>(item.payload);
  state.direction = run.direction;
  state.end = run.end;
  // With an unchanged box only the payload differs, so no progression stamp or index update is
  // needed.
  if (item.box() == run.box) return;
  // A resize as well as a move, which setItemPosition does not cover: stamp and reindex alike.
  item.state.box = run.box;
  item.state.movedOrResizedOnProgression = static_cast<double>(++room_.progression);
  room_.spatialIndex().updateItemSpatialIndex(beam, run.box);
}

// A new beam has hash 0 and casts no shadow when stood on, as a bare item starts.
ItemHandle BeamChainWriter::create(const BeamRun& run) {
  static const std::string_view kBeamIdPrefix = *shortIdPrefix(nameOf(ItemType::lightBeam));
  LiveItem beam;
  // The predicate tells freshItemId which candidate ids are already taken in this room.
  beam.id = freshItemId(kBeamIdPrefix, [this](std::string_view id) { return room_.find(id) != kNoItem; });
  beam.type = ItemType::lightBeam;
  // The beam records its lamp's id and starts with no next link; a later write sets that link, or
  // finish clears it.
  beam.payload = LightBeamPayload{run.direction, room_.item(lamp_).id, run.end, std::nullopt};
  beam.state.box = run.box;
  return addItemToRoom(room_, std::move(beam));
}

}  // namespace twinnel::world
