/*
 * Lets the current character with the bag take the carriable item it would stand on. Each call
 * clears every highlight. It picks a candidate from the carriable supports, or failing that the
 * effective standing item, and highlights it. On the carry key it moves the candidate from the
 * room into the bag and marks the key handled for kCarryRepeatMs.
 */
#include "sim/teamwork/pick_up.h"

#include <array>
#include <span>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/effective_standing.h"
#include "sim/teamwork/carriable.h"
#include "sim/teamwork/repeat_times.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::sim {

namespace {

using world::CharacterPayload;
using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;

bool carriesBag(const CharacterPayload& character) { return character.viroz && character.viroz->hasBag; }

// Clears every highlight and, with an empty bag, finds the carriable support the character
// would stand on, in one walk over the room: the pairwise choice keeps findSupport's order.
ItemHandle clearHighlightsAndFindSupport(LiveRoom& room, ItemHandle character, bool bagEmpty) {
  const CharacterPayload& carrier = characterPayload(room.item(character));
  ItemHandle best = world::kNoItem;
  for (const ItemHandle handle : room.itemsInOrder()) {
    LiveItem& item = room.item(handle);
    if (bool* highlight = wouldPickUpNextFlag(item)) *highlight = false;
    if (!bagEmpty || handle == character || !isCarriable(item, carrier)) continue;
    // Example: with best A and a new carriable B, findSupport chooses between A and B; with no
    // best yet the subspan drops the kNoItem slot, so only B is offered.
    const std::array<ItemHandle, 2> pair{best, handle};
    const auto contenders = std::span<const ItemHandle>(pair).subspan(best == world::kNoItem ? 1U : 0U);
    best = world::findSupport(room, character, contenders);
  }
  return best;
}

ItemHandle pickUpCandidate(LiveRoom& room, ItemHandle character) {
  const CharacterPayload& carrier = characterPayload(room.item(character));
  // carriesBag has already checked the viroz record before this is reached, so it is read
  // unchecked.
  const bool bagEmpty = !carrier.viroz->carrying;
  const ItemHandle support = clearHighlightsAndFindSupport(room, character, bagEmpty);
  // A full bag yields no candidate, and a support found in the walk wins over the standing
  // fallback.
  if (support != world::kNoItem || !bagEmpty) return support;
  const ItemHandle standingOn = effectiveStandingOn(room, character);
  // The fallback is the item effectively stood on, taken only when it too is carriable.
  const bool carriable = standingOn != world::kNoItem && isCarriable(room.item(standingOn), carrier);
  return carriable ? standingOn : world::kNoItem;
}

}  // namespace

void pickUpMechanic(MechanicsContext& context, ItemHandle character) {
  LiveRoom& room = context.room;
  if (!context.isCurrentCharacter() || !carriesBag(characterPayload(room.item(character)))) return;
  const ItemHandle candidate = pickUpCandidate(room, character);
  if (candidate == world::kNoItem) return;
  bool* highlight = wouldPickUpNextFlag(room.item(candidate));
  *highlight = true;
  // Without the carry key the highlight stays set until the next call clears it.
  if (!context.pressing(PlayAction::carry)) return;

  *highlight = false;
  // The item leaves the room and the bag takes ownership of it.
  LiveItem taken = world::removeItemFromRoom(room, candidate);
  characterPayload(room.item(character)).viroz->carrying.emplace(std::move(taken));
  context.controls->handled(PlayAction::carry, kCarryRepeatMs);
}

}  // namespace twinnel::sim
