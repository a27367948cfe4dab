#pragma once

#include "world/room/item_payloads.h"

// What the HUD and the rules read off a character's records.

namespace twinnel::sim {

// 100 when just collected, falling to 0 over a minute of the character's own game time.
double shieldPercent(const world::PlayableRecord& record);

// twinnel is shielded while either of its two records is.
bool isShielded(const world::CharacterPayload& character);

// 100 when just collected, falling to 0 over the 100 blocks zozo walks with fast steps.
double fastStepsPercent(const world::ZozoRecord& record);

// zozo's fast steps, which twinnel carries too; never for viroz.
bool hasFastSteps(const world::CharacterPayload& character);

// For a moment after a death the character cannot die again. twinnel goes by its zozo record.
bool recentlyDied(const world::CharacterPayload& character);

}  // namespace twinnel::sim
