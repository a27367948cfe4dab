/*
 * Turns one described item into live items. itemsFromJson skips pick-ups already collected, reads
 * the config and calls generate, wrapping any exception with the item's JSON. generate drops read
 * manual scrolls and crowns of unliberated planets, sends doors, players, walls and floors to
 * their own builders, splits vanishing multi-cell blocks into one-cell items by recursion, and
 * otherwise builds one generic item, adding a help-text emitter above teleporters. Output goes
 * into the shared out vector in generation order.
 */
#include "world/build/items_from_json.h"

#include <cmath>
#include <string>

#include "world/build/character_item.h"
#include "world/build/door_parts.h"
#include "world/build/initial_state.h"
#include "world/build/item_sizes.h"
#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/build/structure_items.h"
#include "world/catalogue/config_json.h"
#include "world/error.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"

namespace twinnel::world {

namespace {

using enum ItemType;

// Fixed z-index given to floating texts; emitters and timers get kBehindEverything instead.
constexpr double kInFront = 1000;

// Everything one generation step needs besides the item itself.
struct Generation {
  std::string_view jsonItemId;
  const RoomLayout& layout;
  const BuildInputs& inputs;
  std::vector<LiveItem>& out;
};

// A manual scroll is hidden only when it has a page and that page is among those already read.
bool isReadManualScroll(const ItemConfig& config, const BuildInputs& inputs) {
  const auto* pickupConfig = std::get_if<PickupConfig>(&config);
  return pickupConfig != nullptr && pickupConfig->gives == PickupKind::scroll &&
         pickupConfig->source == ScrollSource::manual && pickupConfig->page &&
         inputs.scrollsRead.contains(*pickupConfig->page);
}

bool isHiddenCrown(const ItemConfig& config, const BuildInputs& inputs) {
  const auto* crown = std::get_if<SceneryCrownConfig>(&config);
  // A crown is shown only when its planet's name is in the liberated set.
  return crown != nullptr && !inputs.planetsLiberated.contains(nameOf(crown->planet));
}

// A vanishing block of two or more cells, each of which must vanish on its own.
bool splitsIntoCells(const ItemConfig& config) {
  const auto* blockConfig = std::get_if<BlockConfig>(&config);
  // Only blocks with a disappearing setting are considered for splitting.
  return blockConfig != nullptr && blockConfig->disappearing && lengthXyz(repeatCounts(blockConfig->times)) >= 2;
}

std::optional<double> fixedZIndexOf(ItemType type) {
  switch (type) {
    case emitter:
    case timer: return kBehindEverything;
    case floatingText: return kInFront;
    default: return std::nullopt;
  }
}

LiveItem genericItem(std::string id, std::string_view jsonItemId, ItemType type, const Xyz& position,
                     ItemConfig config) {
  const Xyz unit = unitSizeOf(type, config);
  // The box combines the catalogue's unit size, the centred plan position and the size grown by
  // repeats.
  const Box box = boxFrom(pixelPositionOf(position, unit), wholeSizeOf(unit, timesOf(config)));
  LiveItem item = newItem(std::move(id), type, box);
  item.jsonItemId = std::string(jsonItemId);
  item.position = position;
  item.config = std::move(config);
  // The hash is derived from the box's pixel position.
  item.hash = hashOfPosition(boxPosition(box));
  item.fixedZIndex = fixedZIndexOf(type);
  // applyInitialState reads the config, so it runs after the config is stored; applyShadow
  // follows.
  applyInitialState(item);
  applyShadow(item);
  return item;
}

// The floating hint above a teleporter, as a description of its own.
nlohmann::json teleporterHelpConfig(const Xyz& counts) {
  return {{"emits",
           {{"type", "floatingText"}, {"config", {{"textLines", {"Press jump", "to teleport"}}, {"sway", true}}}}},
          {"period", 8000},
          {"delay", 2000},
          {"maximum", nullptr},
          {"whenPlayerInside", true},
          {"offset", {{"z", 0.5}}},
          {"times", {{"x", counts.x}, {"y", counts.y}, {"z", 0.1}}},
          {"sound", nullptr}};
}

void generate(const Generation& generation, const DescribedItem& item, const Xyz& position, ItemConfig config,
              const std::string& suffix) {
  const BuildInputs& inputs = generation.inputs;
  // Because the recursion comes back here, this test is repeated for each split cell.
  if (isReadManualScroll(config, inputs) || isHiddenCrown(config, inputs)) return;
  switch (item.type) {
    // These types bypass the generic path and the id suffix.
    case door: appendDoorParts(item, std::get<DoorConfig>(config), generation.layout, generation.out); return;
    case player:
      // A player item becomes a character only on a new game; otherwise it yields nothing.
      if (inputs.newGame) generation.out.push_back(characterItem(item, std::get<PlayerConfig>(config), inputs.settings));
      return;
    case wall: generation.out.push_back(wallItem(item, std::get<WallConfig>(config))); return;
    case floor: generation.out.push_back(floorItem(item, std::get<FloorConfig>(config), generation.layout)); return;
    default: break;
  }
  if (splitsIntoCells(config)) {
    auto& blockConfig = std::get<BlockConfig>(config);
    const Xyz counts = repeatCounts(blockConfig.times);
    // Each cell gets times (1, 1, 1) so the recursive call builds one cell without splitting
    // again; e.g. a 2×1×1 vanishing block with an empty suffix becomes id_0_0_0 at its position
    // and id_1_0_0 one block along x.
    blockConfig.times = PartialXyz{1, 1, 1};
    for (int i = 0; i < counts.x; ++i) {
      for (int j = 0; j < counts.y; ++j) {
        for (int k = 0; k < counts.z; ++k) {
          const std::string cellSuffix =
              suffix + "_" + std::to_string(i) + "_" + std::to_string(j) + "_" + std::to_string(k);
          generate(generation, item, addXyz(position, Xyz{double(i), double(j), double(k)}), config, cellSuffix);
        }
      }
    }
    return;
  }
  // counts.z places the help emitter on top of a stacked teleporter.
  const Xyz counts = repeatCounts(timesOf(config));
  generation.out.push_back(
      genericItem(std::string(generation.jsonItemId) + suffix, generation.jsonItemId, item.type, position, config));
  if (item.type == teleporter) {
    // The help emitter's id and jsonItemId are both "<id>-help", so it does not answer to the
    // teleporter's id.
    const std::string helpId = std::string(generation.jsonItemId) + "-help";
    generation.out.push_back(genericItem(helpId, helpId, emitter, addXyz(position, Xyz{0, 0, counts.z}),
                                         configFromJson(emitter, teleporterHelpConfig(counts))));
  }
}

}  // namespace

void itemsFromJson(std::string_view jsonItemId, const DescribedItem& item, const RoomLayout& layout,
                   const BuildInputs& inputs, std::string_view suffix, std::vector<LiveItem>& out) {
  // Collection is checked by the description id, before any config is read.
  if (inputs.collectedPickups.contains(jsonItemId)) return;
  try {
    generate({jsonItemId, layout, inputs, out}, item, item.position, describedConfig(item), std::string(suffix));
  } catch (const std::exception& cause) {
    // The original exception is kept as the cause of the new error.
    throw Error("loadItemFromJson: error creating initial state for jsonItem " + item.json->dump(2), cause);
  }
}

}  // namespace twinnel::world
