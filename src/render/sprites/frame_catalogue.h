#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/sprites/playable_poses.h"
#include "render/sprites/sprite_tables.h"

// Every frame name a sheet can hold, family by family, with the size and pivot its picture is
// drawn at. Where the frames sit in the sheet is the layout's business.

namespace twinnel::render {

struct CatalogueEntry {
  std::string name;
  int w = 0;
  int h = 0;
  std::optional<FramePivot> pivot;
  // Drawn as the named frame mirrored left to right, sharing its rectangle; the pivot then
  // follows from the source's.
  std::optional<std::string> mirrorOf;
};

using FrameCatalogue = std::vector<CatalogueEntry>;

// Items, monsters, their masks and shadows, and the characters' effects.
FrameCatalogue itemFrameCatalogue();
// The character poses the table says are drawn.
FrameCatalogue characterFrameCatalogue(const PlayableTable& playable);
// Walls, floors, the planets' own doors, floor edges and the moon base's screens.
FrameCatalogue sceneryFrameCatalogue();
FrameCatalogue genericDoorFrameCatalogue();
FrameCatalogue editorFrameCatalogue();

// Appends `size`-sized entries for each name.
void addSameSizeFrames(FrameCatalogue& catalogue, const std::vector<std::string>& names, int w, int h);
// subject.1 … subject.count.
std::vector<std::string> numberedFrameNames(const std::string& subject, int count);
// subject.n for each of the numbers, in order.
std::vector<std::string> numberedFrameNames(const std::string& subject, const std::vector<int>& numbers);

}  // namespace twinnel::render
