#include <cstdint>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/korvel_art.h"

// Blocks: the solid cubes rooms are built from. Organic blocks are clipped hedges in the room's
// hue, artificial ones riveted metal crates; the disappearing forms are the same blocks riddled
// with holes, so a player can tell at a glance which ones will not hold.

namespace twinnel::art {

namespace {

constexpr int kBlockX = 16;
constexpr int kBlockY = 16;
constexpr int kBlockZ = 12;
constexpr ArtSpec kBlockSpec{32, 28, std::nullopt};

// A fixed scatter for textures: the same cells every build.
bool speckled(int x, int y, int z, int salt, int oneIn) {
  std::uint32_t hash = static_cast<std::uint32_t>(x * 73856093) ^ static_cast<std::uint32_t>(y * 19349663) ^
                       static_cast<std::uint32_t>(z * 83492791) ^ static_cast<std::uint32_t>(salt * 2654435761u);
  hash ^= hash >> 13;
  hash *= 0x5bd1e995u;
  hash ^= hash >> 15;
  return hash % static_cast<std::uint32_t>(oneIn) == 0;
}

struct Leaves {
  Material body;
  Material fleck;
};

VoxelModel hedge(const Leaves& leaves) {
  VoxelModel model(kBlockX, kBlockY, kBlockZ);
  model.fill({0, 0, 0, kBlockX, kBlockY, kBlockZ}, leaves.body);
  // Leaves break the clipped surface: flecks on every face, a few cells bitten from the edges.
  for (int z = 0; z < kBlockZ; ++z)
    for (int y = 0; y < kBlockY; ++y)
      for (int x = 0; x < kBlockX; ++x) {
        const bool onSurface = x == 0 || y == 0 || z == kBlockZ - 1;
        if (!onSurface) continue;
        if (speckled(x, y, z, 1, 5)) model.set(x, y, z, leaves.fleck);
        const bool onEdge = (x == 0) + (y == 0) + (z == kBlockZ - 1) >= 2;
        if (onEdge && speckled(x, y, z, 2, 3)) model.clear(x, y, z);
      }
  return model;
}

VoxelModel crate(const Material& body, const Material& frame, const Material& rivet) {
  VoxelModel model(kBlockX, kBlockY, kBlockZ);
  model.fill({0, 0, 0, kBlockX, kBlockY, kBlockZ}, body);
  // A frame round every visible face's edges, with a rivet at each corner of the frame.
  for (int z = 0; z < kBlockZ; ++z)
    for (int y = 0; y < kBlockY; ++y)
      for (int x = 0; x < kBlockX; ++x) {
        const int edges = (x == 0 || x == kBlockX - 1) + (y == 0 || y == kBlockY - 1) + (z == 0 || z == kBlockZ - 1);
        if (edges >= 2) model.set(x, y, z, frame);
      }
  for (const int y : {2, kBlockY - 3})
    for (const int z : {2, kBlockZ - 3}) model.set(0, y, z, rivet);
  for (const int x : {2, kBlockX - 3})
    for (const int z : {2, kBlockZ - 3}) model.set(x, 0, z, rivet);
  for (const int x : {2, kBlockX - 3})
    for (const int y : {2, kBlockY - 3}) model.set(x, y, kBlockZ - 1, rivet);
  return model;
}

// Holes right through the surface in a regular pattern: a block that will give way.
VoxelModel riddled(VoxelModel model) {
  for (int z = 0; z < kBlockZ; ++z)
    for (int y = 0; y < kBlockY; ++y)
      for (int x = 0; x < kBlockX; ++x)
        if ((x + y + z) % 4 == 0 && (x / 2 + y / 2 + z / 2) % 2 == 0) model.clear(x, y, z);
  return model;
}

Painter outlined(VoxelModel model) {
  return [model = std::move(model)](const ArtSpec& spec) {
    RgbaImage picture = renderVoxels(model, spec);
    outlineSilhouette(picture, ink::pureBlack);
    return picture;
  };
}

Painter silhouette(VoxelModel model, Rgba colour) {
  return [model = std::move(model), colour](const ArtSpec& spec) {
    RgbaImage picture = renderVoxels(model, spec);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        if (picture.at(x, y).a != 0) picture.set(x, y, colour);
    return picture;
  };
}

}  // namespace

void addBlockArt(ArtBook& book) {
  const Leaves light{{ink::replaceLight, ink::replaceDark, ink::shadow}, {ink::replaceDark, ink::shadow, ink::pureBlack}};
  const Leaves dark{{ink::replaceDark, ink::shadow, ink::pureBlack}, {ink::shadow, ink::pureBlack, ink::pureBlack}};
  book.add("block.organic", kBlockSpec, outlined(hedge(light)));
  book.add("block.organic.disappearing", kBlockSpec, outlined(riddled(hedge(light))));
  book.add("block.organic.dark", kBlockSpec, outlined(hedge(dark)));
  book.add("block.organic.dark.disappearing", kBlockSpec, outlined(riddled(hedge(dark))));

  const Material steel{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material steelFrame{ink::white, ink::lightGrey, ink::midGrey};
  const Material rivet = flat(ink::pureBlack);
  book.add("block.artificial", kBlockSpec, outlined(crate(steel, steelFrame, rivet)));
  book.add("block.artificial.disappearing", kBlockSpec, outlined(riddled(crate(steel, steelFrame, rivet))));

  VoxelModel wholeBlock(kBlockX, kBlockY, kBlockZ);
  wholeBlock.fill({0, 0, 0, kBlockX, kBlockY, kBlockZ}, flat(ink::kMaskInk));
  book.add("shadowMask.organic", kBlockSpec, silhouette(wholeBlock, ink::kMaskInk));
  book.add("shadowMask.artificial", kBlockSpec, silhouette(wholeBlock, ink::kMaskInk));
}

}  // namespace twinnel::art
