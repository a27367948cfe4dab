/*
 * Builds a table that maps item type names to the extents their sprites overhang, and hands every
 * caller that one table. fileUnder files one set of extents under several keys at once.
 * makeStandardExtents fills the table group by group. standardItemRenderExtents keeps the result
 * in a function-local static, so the table is built on the first call and shared after that.
 */
#include "render/depth/standard_render_extents.h"

#include <initializer_list>
#include <string_view>

namespace twinnel::render {

namespace {

void fileUnder(ItemRenderExtents& table, std::initializer_list<std::string_view> keys,
               const std::optional<RenderExtents>& extents) {
  for (const std::string_view key : keys) table.emplace(key, extents);
}

ItemRenderExtents makeStandardExtents() {
  ItemRenderExtents table;
  // Character items are filed under their bare name and under the "sceneryPlayer." form, so a
  // lookup by either spelling finds the same overhang.
  fileUnder(table, {"zozo", "sceneryPlayer.zozo"}, RenderExtents{0.5, 2.5, 0.5, 2.5, 0, 1});
  fileUnder(table, {"viroz", "sceneryPlayer.viroz"}, RenderExtents{1.5, 0.5, 1.5, 0.5, 0, 2});
  fileUnder(table, {"twinnel", "sceneryPlayer.twinnel"}, RenderExtents{1, 3, 1, 3, 0, 0});
  fileUnder(table, {"ball", "slidingBlock.puck"}, RenderExtents{1, 0, 1, 0, 0, 1});
  fileUnder(table,
            {"slidingBlock.book", "monster.bubbleRobot", "pickup.scroll", "deadlyBlock.volcano", "deadlyBlock.toaster",
             "pushableBlock", "movingPlatform", "spikes", "conveyor", "hushPuppy", "teleporter"},
            RenderExtents{1, 1, 1, 1, 0, 0});
  fileUnder(table, {"spring"}, RenderExtents{0, 0, 0, 0, 0, 2});
  fileUnder(table, {"lift"}, RenderExtents{0, 0, 0, 0, 2, 1});
  fileUnder(table, {"switch"}, RenderExtents{0, 0, 0, 0, 0, 3});
  fileUnder(table, {"button"}, RenderExtents{0, 0, 0, 0, 0, 2});
  fileUnder(table, {"charles", "monster.elephant", "monster.elephantZozo"}, RenderExtents{1, 4, 1, 4, 0, 0});
  fileUnder(table, {"monster.emperorsGuardian", "monster.monkey", "monster.computerBot"},
            RenderExtents{1, 3, 1, 3, 0, 0});
  fileUnder(table, {"monster.dalek", "monster.homingBot"}, RenderExtents{0, 1, 0, 1, 0, 0});
  fileUnder(table, {"monster.turtle"}, RenderExtents{0, 2, 0, 2, 2, 0});
  fileUnder(table, {"monster.helicopterBug"}, RenderExtents{0, 0, 0, 0, 2, 1});
  fileUnder(table, {"monster.cyberman"}, RenderExtents{0, 0, 0, 0, 3, 2});
  fileUnder(table, {"pickup.extra-life", "pickup.fast", "pickup.jumps", "pickup.shield"},
            RenderExtents{0, 0, 0, 1, 0, 1});
  fileUnder(table, {"pickup.reincarnation", "moveableDeadly.deadFish"}, RenderExtents{0, 1, 0, 1, 0, 4});
  fileUnder(table, {"pickup.crown"}, RenderExtents{0, 2, 0, 0, 0, 1});
  // The only entry with a negative value; the fourth number pulls that side in rather than out.
  fileUnder(table, {"pickup.hooter"}, RenderExtents{2, 2, 1, -2, 0, 1});
  fileUnder(table, {"block.tower"}, RenderExtents{0, 3, 0, 3, 0, 0});
  // "blocker" is filed with no extents at all, which a lookup can tell apart from a key that has
  // extents.
  fileUnder(table, {"blocker"}, std::nullopt);
  return table;
}

}  // namespace

const ItemRenderExtents& standardItemRenderExtents() {
  // A function-local static is initialised once, on the first call, and the language makes that
  // initialisation thread-safe; every later call returns the same table.
  static const ItemRenderExtents table = makeStandardExtents();
  return table;
}

}  // namespace twinnel::render
