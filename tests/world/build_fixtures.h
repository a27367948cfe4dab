/*
 * JSON builders for the room descriptions the build tests use, and build(), which hands a
 * description to buildRoom. describedItem gives the type, position and config shape of each item,
 * with positions in blocks; the built boxes show 16 pixels to a block along x and y. roomWith
 * yields a 4 × 4 safari room with a standable floor.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "world/build/build_room.h"

namespace twinnel::world::testing {

inline nlohmann::json describedItem(const std::string& type, double x, double y, double z,
                                    nlohmann::json config = nlohmann::json::object()) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// The corridor "ruradorari15": 2 × 8 blocks, doors at both ends, walls along both sides.
inline nlohmann::json ruradorari15() {
  // One tile per block of each 8-block side, shared by both walls.
  const nlohmann::json tiles = {"plain", "plain", "armour", "shield", "shield", "armour", "plain", "plain"};
  return {{"id", "ruradorari15"},
          {"planet", "ruradorari"},
          {"color", {{"hue", "cyan"}, {"shade", "basic"}}},
          {"items",
           {{"door@111mivd", describedItem("door", 0, 0, 0, {{"direction", "towards"}, {"toRoom", "ruradorari13"}})},
            {"door@113pnem", describedItem("door", 0, 8, 0, {{"direction", "away"}, {"toRoom", "ruradorari16"}})},
            {"floor@111mivd", describedItem("floor", 0, 0, 0,
                                            {{"floorType", "standable"},
                                             {"scenery", "ruradorari"},
                                             {"times", {{"x", 2}, {"y", 8}}}})},
            {"wall@111mivd", describedItem("wall", 0, 0, 0, {{"direction", "right"}, {"tiles", tiles}})},
            {"wall@n3mmvj", describedItem("wall", 2, 0, 0, {{"direction", "left"}, {"tiles", tiles}})}}}};
}

// A plain 4 × 4 room with a floor, to which a test adds its own items.
inline nlohmann::json roomWith(nlohmann::json items) {
  // The floor goes in under the key "floor" and replaces any item a test put under that key.
  items["floor"] = describedItem("floor", 0, 0, 0, {{"floorType", "standable"}, {"times", {{"x", 4}, {"y", 4}}}});
  return {{"id", "testroom"}, {"planet", "safari"}, {"color", {{"hue", "white"}, {"shade", "basic"}}},
          {"items", std::move(items)}};
}

inline LiveRoom build(const nlohmann::json& room, const BuildInputs& inputs = {}) {
  // The description is copied into a fresh shared pointer, so pointer identity is checked by
  // calling buildRoom directly.
  return buildRoom(std::make_shared<const nlohmann::json>(room), inputs);
}

}  // namespace twinnel::world::testing
