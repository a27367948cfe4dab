#include <cstdint>
#include <utility>

#include "art/core/inks.h"
#include "art/core/model_painters.h"
#include "art/core/voxel_render.h"
#include "art/families/korvel_art.h"

// Blocks: the solid cubes rooms are built from. Organic blocks are clipped hedges in the room's
// hue, artificial ones riveted metal crates, books giant closed volumes, towers round columns;
// the disappearing forms are the same blocks riddled with holes, so a player can tell at a
// glance which ones will not hold. Their shadow masks are their top faces, where shadows fall.

namespace twinnel::art {

namespace {

constexpr int kBlockX = 16;
constexpr int kBlockY = 16;
constexpr int kBlockZ = 12;
constexpr ArtSpec kBlockSpec{32, 28, std::nullopt};
constexpr ArtSpec kSmallSpec{24, 24, std::nullopt};
constexpr int kTowerSide = 11;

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

// A giant closed book lying flat, its spine along y: covers in the room's hue, the edges of its
// pages showing on the other three sides.
VoxelModel closedBook() {
  const Material cover{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material pages{ink::white, ink::lightGrey, ink::midGrey};
  const Material pageLine{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material spineBand{ink::highlightBeige, ink::moss, ink::redShadow};
  VoxelModel model(kBlockX, kBlockY, kBlockZ);
  model.fill({0, 0, 0, kBlockX, kBlockY, 2}, cover);
  model.fill({0, 0, kBlockZ - 2, kBlockX, kBlockY, kBlockZ}, cover);
  model.fill({1, 1, 2, kBlockX, kBlockY - 1, kBlockZ - 2}, pages);
  for (int z = 3; z < kBlockZ - 2; z += 2) model.paint({0, 0, z, kBlockX, kBlockY, z + 1}, pageLine);
  // The spine closes the -x side, with gilt bands across it.
  model.fill({0, 0, 0, 2, kBlockY, kBlockZ}, cover);
  for (const int y : {3, kBlockY - 4}) model.paint({0, y, 0, 2, y + 1, kBlockZ}, spineBand);
  // A title plate on the cover.
  model.paint({5, 5, kBlockZ - 1, 11, 11, kBlockZ}, spineBand);
  model.paint({6, 6, kBlockZ - 1, 10, 10, kBlockZ}, flat(ink::replaceDark));
  return model;
}

// A round column the size of a tower block, with a capital and a base.
VoxelModel column(const Material& shaft, const Material& band, const Material& groove) {
  VoxelModel model(kTowerSide, kTowerSide, kBlockZ);
  const double centre = kTowerSide / 2.0;
  model.fillCylinder(centre, centre, 5.5, 5.5, 0, 2, band);
  model.fillCylinder(centre, centre, 4.6, 4.6, 2, kBlockZ - 2, shaft);
  model.fillCylinder(centre, centre, 5.5, 5.5, kBlockZ - 2, kBlockZ, band);
  for (int z = 2; z < kBlockZ - 2; ++z) {
    model.paint({0, 5, z, kTowerSide, 6, z + 1}, groove);
    model.paint({5, 0, z, 6, kTowerSide, z + 1}, groove);
  }
  return model;
}

// The shadow of a box or a round thing of the given plan.
Painter planShadow(int sideX, int sideY, bool round) {
  VoxelModel footprint(sideX, sideY, 1);
  if (round)
    footprint.fillCylinder(sideX / 2.0, sideY / 2.0, sideX / 2.0 - 0.5, sideY / 2.0 - 0.5, 0, 1, flat(ink::kShadowInk));
  else
    footprint.fill({0, 0, 0, sideX, sideY, 1}, flat(ink::kShadowInk));
  return footprintShadow(std::move(footprint));
}

}  // namespace

void addBlockArt(ArtBook& book) {
  const Leaves light{{ink::replaceLight, ink::replaceDark, ink::shadow}, {ink::replaceDark, ink::shadow, ink::pureBlack}};
  const Leaves dark{{ink::replaceDark, ink::shadow_greyBlue, ink::shadow}, {ink::shadow, ink::shadow, ink::shadow_blue}};
  book.add("block.organic", kBlockSpec, outlined(hedge(light)));
  book.add("block.organic.disappearing", kBlockSpec, outlined(riddled(hedge(light))));
  book.add("block.organic.dark", kBlockSpec, outlined(hedge(dark)));
  book.add("block.organic.dark.disappearing", kBlockSpec, outlined(riddled(hedge(dark))));

  const Material steel{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material steelFrame{ink::white, ink::lightGrey, ink::midGrey};
  const Material rivet = flat(ink::pureBlack);
  book.add("block.artificial", kBlockSpec, outlined(crate(steel, steelFrame, rivet)));
  book.add("block.artificial.disappearing", kBlockSpec, outlined(riddled(crate(steel, steelFrame, rivet))));

  book.add("book.d2", kBlockSpec, outlined(closedBook()));
  book.add("book.d0", kBlockSpec, outlined(closedBook().turnedQuarters(1)));

  const Material stone{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material stoneBand{ink::lightGrey, ink::midGrey, ink::shadow};
  book.add("tower", kSmallSpec, outlined(column(stone, stoneBand, flat(ink::replaceDark))));
  const Material metal{ink::pastelBlue, ink::metallicBlue, ink::shadow};
  book.add("tower.moonbase", kSmallSpec, outlined(column(metal, steelFrame, flat(ink::metallicBlue))));

  VoxelModel wholeBlock(kBlockX, kBlockY, kBlockZ);
  wholeBlock.fill({0, 0, 0, kBlockX, kBlockY, kBlockZ}, steel);
  book.add("shadowMask.organic", kBlockSpec, topFaceMask(wholeBlock));
  book.add("shadowMask.artificial", kBlockSpec, topFaceMask(wholeBlock));
  book.add("shadowMask.book", kBlockSpec, topFaceMask(wholeBlock));
  book.add("shadowMask.tower", kSmallSpec, silhouetteMask(column(steel, steel, steel)));
  VoxelModel smallBlock(12, 12, 12);
  smallBlock.fill({0, 0, 0, 12, 12, 12}, steel);
  book.add("shadowMask.smallBlock", kSmallSpec, topFaceMask(smallBlock));
  VoxelModel smallBall(12, 12, 12);
  smallBall.fillEllipsoid(6, 6, 6, 6, 6, 6, steel);
  book.add("shadowMask.smallRound", kSmallSpec, silhouetteMask(smallBall));

  book.add("shadow.fullBlock", kBlockSpec, planShadow(kBlockX, kBlockY, false));
  book.add("shadow.smallBlock", kSmallSpec, planShadow(12, 12, false));
  book.add("shadow.smallRound", kSmallSpec, planShadow(12, 12, true));
}

}  // namespace twinnel::art
