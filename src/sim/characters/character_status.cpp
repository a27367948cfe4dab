/*
 * Derives the HUD's and the rules' values from a character's records. The shield and fast-steps
 * percentages count down from 100, one step for each hundredth of their span. The whole-character
 * checks combine the zozo and viroz records.
 */
#include "sim/characters/character_status.h"

#include <cmath>

#include "sim/characters/character_constants.h"
#include "world/error.h"

namespace twinnel::sim {

namespace {

// 600 ms of game time per percent of shield, and 16 px walked per percent of fast steps.
constexpr double kShieldMsPerPercent = kShieldMs / 100;
constexpr double kFastStepsPxPerPercent = kFastStepsPx / 100;

bool hasShield(const world::PlayableRecord& record) { return shieldPercent(record) > 0; }

// Fast steps last for the whole distance, including the last pixels, whose percent shows 0.
bool fastStepsLast(const world::ZozoRecord& record) {
  // <= keeps the final pixel inside the span, where fastStepsPercent already reads 0.
  return record.gameWalkDistance <= record.fastStepsStartedAtDistance + kFastStepsPx;
}

// The record that speaks for the character as a whole: zozo's for zozo and twinnel.
const world::PlayableRecord& leadingRecord(const world::CharacterPayload& character) {
  if (character.zozo) return *character.zozo;
  if (character.viroz) return *character.viroz;
  // A character payload with neither record throws, so recentlyDied cannot answer for it.
  throw Error("a playable character has neither a zozo nor a viroz record");
}

}  // namespace

double shieldPercent(const world::PlayableRecord& record) {
  // Example: collected at 0, game time 300 gives 100 - ceil(0.5) = 99. At 59 999 it gives 100 -
  // ceil(99.998) = 0, and from 60 000 the early return gives 0.
  if (record.shieldCollectedAt + kShieldMs <= record.gameTime) return 0;
  return 100 - std::ceil((record.gameTime - record.shieldCollectedAt) / kShieldMsPerPercent);
}

bool isShielded(const world::CharacterPayload& character) {
  return (character.zozo && hasShield(*character.zozo)) || (character.viroz && hasShield(*character.viroz));
}

double fastStepsPercent(const world::ZozoRecord& record) {
  if (!fastStepsLast(record)) return 0;
  // Example: 800 px walked since the pickup gives 100 - ceil(50) = 50.
  return 100 - std::ceil((record.gameWalkDistance - record.fastStepsStartedAtDistance) / kFastStepsPxPerPercent);
}

bool hasFastSteps(const world::CharacterPayload& character) {
  return character.zozo && fastStepsLast(*character.zozo);
}

bool recentlyDied(const world::CharacterPayload& character) {
  const world::PlayableRecord& record = leadingRecord(character);
  // The leading record decides, so for twinnel a death recorded only on the viroz record is not
  // seen.
  return record.gameTime - record.lastDiedAt < kRecentDeathMs;
}

}  // namespace twinnel::sim
