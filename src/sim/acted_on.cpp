/*
 * Keeps per-room-time records. A record whose stored room time differs from the call's is reset
 * before the new entry goes in, and addOnce keeps each set free of duplicates with a linear
 * search.
 */
#include "sim/acted_on.h"

#include <algorithm>
#include <vector>

namespace twinnel::sim {

namespace {

void addOnce(std::vector<world::ItemRef>& set, world::ItemRef member) {
  if (std::find(set.begin(), set.end(), member) == set.end()) set.push_back(member);
}

}  // namespace

void markActedOn(world::LiveItem& item, double roomTime, world::ItemRef actor, ActedAxes axes) {
  world::ActedOnAt& record = item.state.actedOnAt;
  if (record.roomTime != roomTime) {
    record.roomTime = roomTime;
    record.by.clear();
    record.actedInXY = false;
    record.actedInZ = false;
  }
  // An empty actor still resets a stale record and adds its axes, but it adds no one to the set.
  if (!actor.empty()) addOnce(record.by, actor);
  // The axes are ORed, so once set within a room time they stay set.
  record.actedInXY = record.actedInXY || axes.xy;
  record.actedInZ = record.actedInZ || axes.z;
}

void recordContact(world::CollidedWith& contacts, double roomTime, world::ItemRef other) {
  if (contacts.roomTime != roomTime) {
    contacts.roomTime = roomTime;
    contacts.by.clear();
  }
  addOnce(contacts.by, other);
}

}  // namespace twinnel::sim
