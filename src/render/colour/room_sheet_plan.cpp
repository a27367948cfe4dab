/*
 * Plans a room's sprite sheet. Each frame of the loaded sheet is sorted into a sheet group. Frames
 * that share a source rectangle within one group share a single recoloured copy. The distinct
 * copies are packed into rows, and every frame is moved to its copy's new place. Groups and their
 * look-up tables are created lazily while packing, and identical tables are stored once and
 * referred to by index.
 */
#include "render/colour/room_sheet_plan.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "render/sprites/texture_variants.h"

namespace twinnel::render {

namespace {

// Pixels left between packed rectangles and around the sheet's edge.
constexpr int kPackingGap = 2;

// Identifies one copy to draw. The same source rectangle in two groups needs two copies, because
// each group recolours it differently.
struct RectKey {
  SheetGroup group;
  int x;
  int y;
  int w;
  int h;
  friend auto operator<=>(const RectKey&, const RectKey&) = default;
};

// Linear search by equality, so groups with identical filters share one table. The first group to
// use a table fixes its index.
std::size_t lutIndexOf(std::vector<LutSpec>& luts, LutSpec lut) {
  const auto found = std::find(luts.begin(), luts.end(), lut);
  if (found != luts.end()) return static_cast<std::size_t>(found - luts.begin());
  luts.push_back(std::move(lut));
  return luts.size() - 1;
}

class PlanBuilder {
 public:
  PlanBuilder(const SpriteSheetData& sheet, const RoomLook& look) : sheet_(sheet), look_(look) {}

  // Moves the plan out, so each builder builds only once.
  RoomSheetPlan build() {
    plan_.tables.animations = sheet_.animations;
    for (const auto& [name, frame] : sheet_.frames) {
      const std::string_view key = name;
      // A variant whose group the option does not make keeps its own source rectangle but is drawn
      // through its base picture's group.
      if (isVariantName(key)) {
        const VariantName variant = variantOf(key);
        const std::optional<SheetGroup> group = variantGroupOf(variant.base, variant.suffix, look_);
        place(name, frame, group.value_or(baseGroupOf(variant.base, look_)));
      } else {
        place(name, frame, baseGroupOf(key, look_));
      }
    }
    pack();
    return std::move(plan_);
  }

 private:
  // The rectangle is recorded only the first time. Every frame name that uses it is listed, so
  // packing can move them all together.
  void place(const std::string& name, const SpriteFrame& frame, SheetGroup group) {
    const RectKey key{group, frame.x, frame.y, frame.w, frame.h};
    auto found = rects_.find(key);
    if (found == rects_.end()) found = rects_.emplace(key, PlacedRect{frame.x, frame.y, 0, 0, frame.w, frame.h}).first;
    users_[key].push_back(name);
    plan_.tables.frames.emplace(name, frame);
  }

  // Tallest first, left to right in rows two pixels apart.
  void pack() {
    // Copied out of the map, because map keys cannot be re-sorted.
    std::vector<std::pair<RectKey, PlacedRect>> order(rects_.begin(), rects_.end());
    // Sorts by descending height, then by ascending group. stable_sort keeps the map's key order
    // within ties.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return std::tie(b.second.h, a.first.group) < std::tie(a.second.h, b.first.group);
    });
    int x = kPackingGap;
    int y = kPackingGap;
    int rowHeight = 0;
    for (auto& [key, rect] : order) {
      // Starts a new row once the rectangle would pass the sheet width. For example, at x=1000 a
      // rectangle 30 wide moves to x=2 on the next row.
      if (x + rect.w > plan_.width) {
        x = kPackingGap;
        y += rowHeight + kPackingGap;
        rowHeight = 0;
      }
      rect.x = x;
      rect.y = y;
      x += rect.w + kPackingGap;
      rowHeight = std::max(rowHeight, rect.h);
      // A group is created the first time one of its rectangles is placed, so groups appear in
      // packing order.
      groupFor(key.group).rects.push_back(rect);
      for (const std::string& name : users_[key]) {
        SpriteFrame& frame = plan_.tables.frames.at(name);
        frame.x = rect.x;
        frame.y = rect.y;
      }
    }
    // Never smaller than the default height, which equals kRoomSheetWidth.
    plan_.height = std::max(plan_.height, y + rowHeight + kPackingGap);
  }

  // Also creates the group: its filters are computed once, and each table is replaced by its
  // shared index in plan_.luts.
  PlannedGroup& groupFor(SheetGroup group) {
    const auto found = groupIndex_.find(group);
    if (found != groupIndex_.end()) return plan_.groups[found->second];
    GroupFilters filters = filtersOf(group, look_);
    PlannedGroup planned{group, {}, filters.hardening, {}};
    for (LutSpec& lut : filters.luts) planned.luts.push_back(lutIndexOf(plan_.luts, std::move(lut)));
    groupIndex_.emplace(group, plan_.groups.size());
    plan_.groups.push_back(std::move(planned));
    return plan_.groups.back();
  }

  const SpriteSheetData& sheet_;
  const RoomLook& look_;
  RoomSheetPlan plan_;
  std::map<RectKey, PlacedRect> rects_;
  std::map<RectKey, std::vector<std::string>> users_;
  std::map<SheetGroup, std::size_t> groupIndex_;
};

}  // namespace

RoomSheetPlan planRoomSheet(const SpriteSheetData& sheet, const RoomLook& look) {
  return PlanBuilder(sheet, look).build();
}

}  // namespace twinnel::render
