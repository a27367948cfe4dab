#include <cstdint>
#include <optional>
#include <string>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/door_parts.h"

// A door frame is modelled whole, outlined whole, and then cut into the pictures of its posts
// and lintel, which the game draws as separate items: so the pieces meet without seams.

namespace twinnel::art {

namespace {

// The frame in the door's coordinates: 8 deep along x, 32 wide along y.
constexpr int kFrameDepth = 8;
constexpr int kFrameWidth = 32;
// Four pixels under the walls' top: the far post's picture ends there.
constexpr int kFrameHeight = 44;
constexpr int kNearPostEnd = 9;   // the near post is a pixel wider than the far one
constexpr int kFarPostStart = 24;
constexpr int kOpeningHeight = 24;

enum class FramePart { near, top, far };

FramePart partAt(int y) {
  if (y < kNearPostEnd) return FramePart::near;
  return y < kFarPostStart ? FramePart::top : FramePart::far;
}

VoxelModel frameModel(const DoorStyle& style) {
  VoxelModel model(kFrameDepth, kFrameWidth, kFrameHeight);
  model.fill({0, 0, 0, kFrameDepth, kNearPostEnd, kFrameHeight}, style.body);
  model.fill({0, kFarPostStart, 0, kFrameDepth, kFrameWidth, kFrameHeight}, style.body);
  model.fill({0, kNearPostEnd, kOpeningHeight, kFrameDepth, kFarPostStart, kFrameHeight}, style.body);
  // Courses of the posts, and the lintel's bed.
  for (const int z : {11, 22, 33}) {
    model.paint({0, 0, z, kFrameDepth, kNearPostEnd, z + 1}, style.joint);
    model.paint({0, kFarPostStart, z, kFrameDepth, kFrameWidth, z + 1}, style.joint);
  }
  model.paint({0, kNearPostEnd, kOpeningHeight, 1, kFarPostStart, kOpeningHeight + 1}, style.joint);
  // The reveal of the opening.
  model.paint({0, kFarPostStart, 0, kFrameDepth, kFarPostStart + 1, kFrameHeight}, style.joint);
  // A keystone over the middle of the opening.
  model.paint({0, 14, 28, 1, 19, kFrameHeight}, style.trim);
  model.paint({0, 13, 28, 1, 14, kFrameHeight}, style.joint);
  model.paint({0, 19, 28, 1, 20, kFrameHeight}, style.joint);
  return model;
}

std::uint8_t ownerCode(FramePart part) {
  return part == FramePart::near ? 1 : part == FramePart::top ? 2 : 3;
}

// The same frame with each part in its own flat colour, to tell whose each pixel is.
VoxelModel ownershipModel() {
  VoxelModel model(kFrameDepth, kFrameWidth, kFrameHeight);
  for (int y = 0; y < kFrameWidth; ++y) {
    const FramePart part = partAt(y);
    const int bottom = part == FramePart::top ? kOpeningHeight : 0;
    model.fill({0, y, bottom, kFrameDepth, y + 1, kFrameHeight}, flat(Rgba{ownerCode(part), 0, 0, 255}));
  }
  return model;
}

// Where the door's corner falls in each picture: the game places each part at its own
// position, the lintel one pixel along its width further.
struct PartPicture {
  const char* part;
  ArtSpec spec;
  ScreenPoint doorCorner;
};

constexpr PartPicture kWhole{"whole", {40, 64, FramePivot{9, 63}}, {9, 63}};
constexpr PartPicture kNear{"near", {20, 58, FramePivot{8, 58}}, {8, 58}};
constexpr PartPicture kTop{"top", {15, 36, FramePivot{0, 37}}, {-9, 65}};
constexpr PartPicture kFar{"far", {17, 57, FramePivot{9, 52}}, {-15, 64}};

// The whole frame drawn once, large enough for every part's picture.
struct FrameCanvas {
  static constexpr int kSize = 128;
  static constexpr ScreenPoint kDoorCorner{40, 100};
  RgbaImage colours{kSize, kSize};
  RgbaImage owners{kSize, kSize};

  explicit FrameCanvas(const DoorStyle& style) {
    drawVoxels(colours, frameModel(style), kDoorCorner);
    outlineSilhouette(colours, ink::pureBlack);
    drawVoxels(owners, ownershipModel(), kDoorCorner);
  }

  bool inPicture(const PartPicture& picture, int canvasX, int canvasY) const {
    const int x = canvasX - static_cast<int>(kDoorCorner.x - picture.doorCorner.x);
    const int y = canvasY - static_cast<int>(kDoorCorner.y - picture.doorCorner.y);
    return x >= 0 && y >= 0 && x < picture.spec.w && y < picture.spec.h;
  }

  // A part's picture: its own pixels, and for the near post also the lintel's pixels that lie
  // beyond the lintel's picture.
  RgbaImage cut(const PartPicture& picture, std::optional<FramePart> part) const {
    RgbaImage image(picture.spec.w, picture.spec.h);
    const int shiftX = static_cast<int>(kDoorCorner.x - picture.doorCorner.x);
    const int shiftY = static_cast<int>(kDoorCorner.y - picture.doorCorner.y);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const int canvasX = x + shiftX;
        const int canvasY = y + shiftY;
        if (!colours.contains(canvasX, canvasY) || colours.at(canvasX, canvasY).a == 0) continue;
        const std::uint8_t owner = owners.at(canvasX, canvasY).r;
        bool mine = !part || owner == ownerCode(*part);
        if (part == FramePart::near && owner == ownerCode(FramePart::top) && !inPicture(kTop, canvasX, canvasY))
          mine = true;
        if (mine) image.set(x, y, colours.at(canvasX, canvasY));
      }
    return image;
  }
};

}  // namespace

void addDoorFrameArt(ArtBook& book, const char* style, const DoorStyle& doorStyle) {
  const FrameCanvas canvas(doorStyle);
  const std::string prefix = std::string("door.frame.") + style + ".d2.";
  const auto add = [&](const PartPicture& picture, std::optional<FramePart> part) {
    const RgbaImage image = canvas.cut(picture, part);
    book.add(prefix + picture.part, picture.spec, [image](const ArtSpec&) { return image; });
  };
  add(kWhole, std::nullopt);
  add(kNear, FramePart::near);
  add(kTop, FramePart::top);
  add(kFar, FramePart::far);
}

}  // namespace twinnel::art
