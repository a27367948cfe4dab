/*
 * Lists door frames for the layout: for a style, four frame parts and three leg parts, each as a
 * d2 entry with its size and pivot followed by a d0 entry mirroring it. The generic catalogue adds
 * a floating threshold pair and two shadow masks with their own pivots.
 */
#include "render/sprites/door_frame_catalogue.h"

#include <vector>

namespace twinnel::render {

namespace {

struct DoorPart {
  const char* name;
  int w;
  int h;
  FramePivot d2Pivot;
};

// The d0 entry has the d2 entry's size, no pivot of its own and the d2 name as its mirror source.
void addMirroredPair(FrameCatalogue& catalogue, const std::string& d2Name, const std::string& d0Name,
                     const DoorPart& part) {
  catalogue.push_back({d2Name, part.w, part.h, part.d2Pivot, std::nullopt});
  catalogue.push_back({d0Name, part.w, part.h, std::nullopt, d2Name});
}

}  // namespace

void addDoorFrames(FrameCatalogue& catalogue, const std::string& style) {
  const std::vector<DoorPart> frameParts = {
      {"whole", 40, 64, {9, 63}}, {"far", 17, 57, {9, 52}}, {"near", 20, 58, {8, 58}}, {"top", 15, 36, {0, 37}}};
  for (const DoorPart& part : frameParts) {
    const std::string prefix = "door.frame." + style;
    addMirroredPair(catalogue, prefix + ".d2." + part.name, prefix + ".d0." + part.name, part);
  }
  const std::vector<DoorPart> legParts = {{"threshold", 40, 24, {8, 21}}, {"pillar", 40, 20, {8, 17}}, {"base", 40, 20, {8, 17}}};
  for (const DoorPart& part : legParts) {
    // Leg names put the style first and the direction last, unlike frame parts, which put the
    // style after door.frame.
    const std::string prefix = style + ".door.legs." + part.name;
    addMirroredPair(catalogue, prefix + ".d2", prefix + ".d0", part);
  }
}

FrameCatalogue genericDoorFrameCatalogue() {
  FrameCatalogue catalogue;
  addDoorFrames(catalogue, "generic");
  catalogue.push_back({"generic.door.floatingThreshold.d2", 26, 19, std::nullopt, std::nullopt});
  catalogue.push_back({"generic.door.floatingThreshold.d0", 26, 19, std::nullopt, "generic.door.floatingThreshold.d2"});
  // Masks for the shadows of two thresholds side by side: the double width of one threshold.
  catalogue.push_back({"shadowMask.door.legs.threshold.double.d2", 56, 32, FramePivot{8, 29}, std::nullopt});
  catalogue.push_back({"shadowMask.door.floatingThreshold.double.d2", 42, 21, FramePivot{8, 20}, std::nullopt});
  return catalogue;
}

}  // namespace twinnel::render
