#pragma once

#include <cstddef>
#include <vector>

#include "render/colour/sheet_groups.h"
#include "render/sprites/sprite_sheet_data.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::render {

inline constexpr int kRoomSheetWidth = 1024;

// One rectangle of the loaded sheet and where its recoloured copy goes in the room sheet.
struct PlacedRect {
  int sourceX = 0;
  int sourceY = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct PlannedGroup {
  SheetGroup group = SheetGroup::plain;
  std::vector<std::size_t> luts;  // into the plan's tables, in drawing order
  AlphaHardening hardening = AlphaHardening::none;
  std::vector<PlacedRect> rects;
};

// Everything needed to draw a room's sheet: the distinct look-up tables, the groups drawn
// through them, and the tables that name the pictures of the new sheet.
struct RoomSheetPlan {
  int width = kRoomSheetWidth;
  int height = kRoomSheetWidth;
  std::vector<LutSpec> luts;
  std::vector<PlannedGroup> groups;
  SpriteTables tables;
};

// Each distinct rectangle of each group is drawn once; variants the option does not make show
// their base picture.
RoomSheetPlan planRoomSheet(const SpriteSheetData& sheet, const RoomLook& look);

}  // namespace twinnel::render
