#include <cmath>
#include <string>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Teleporters: a machine with a round pad sunk in its top, its frame in the room's hue. Idle,
// the pad is dark blue and still; while someone stands on it the pad blazes in rings of white
// and cyan that swap from frame to frame, and the lamps on its sides light. The portable one is
// the same machine, smaller, with carrying handles. Shadows fall on the frame's top but are
// washed out on a blazing pad.

namespace twinnel::art {

namespace {

enum class PadLight { idle, flashA, flashB };

struct PadLook {
  Material inner;
  Material outer;
  Material lamp;
};

PadLook padLook(PadLight light) {
  const Material white = flat(ink::white);
  const Material cyan = flat(ink::swop_cyan);
  const Material unlit{ink::midGrey, ink::shadow, ink::shadow};
  const Material lit{ink::white, ink::swop_cyan, ink::swop_cyanMid};
  switch (light) {
    case PadLight::flashA: return {white, cyan, lit};
    case PadLight::flashB: return {cyan, white, lit};
    case PadLight::idle: break;
  }
  return {flat(ink::shadow_blue), flat(ink::metallicBlue), unlit};
}

// A teleporter `side` cells square. Only the pad's own cells take the pad's materials, so its
// mask can tell them apart.
VoxelModel teleporterModel(int side, PadLight light, bool handles) {
  const Material body{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material frame{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material vent = flat(ink::shadow_greyBlue);
  const PadLook look = padLook(light);
  const double middle = side / 2.0;
  const int top = kItemHeight - 1;
  VoxelModel model(side, side, kItemHeight);
  model.fill({0, 0, 0, side, side, kItemHeight}, body);
  // The frame: a band round the top and posts at the corners, in the room's hue.
  model.paint({0, 0, top - 1, side, side, kItemHeight}, frame);
  for (const int x : {0, side - 1})
    for (const int y : {0, side - 1}) model.paint({x, y, 0, x + 1, y + 1, kItemHeight}, frame);
  model.paint({0, 0, 0, side, side, 1}, frame);
  // Vents on the sides and a lamp in the middle of each.
  for (int z = 3; z < top - 2; z += 2) {
    model.paint({2, 0, z, side - 2, 1, z + 1}, vent);
    model.paint({0, 2, z, 1, side - 2, z + 1}, vent);
  }
  const int lampAt = side / 2 - 1;
  model.paint({lampAt, 0, top - 3, lampAt + 2, 1, top - 1}, look.lamp);
  model.paint({0, lampAt, top - 3, 1, lampAt + 2, top - 1}, look.lamp);
  // The pad sits a cell below the frame's top, in rings.
  const double radius = side / 2.0 - 1.6;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double distance = std::hypot(x + 0.5 - middle, y + 0.5 - middle);
      if (distance > radius) continue;
      model.clear(x, y, top);
      model.set(x, y, top - 1, static_cast<int>(distance / 1.5) % 2 == 0 ? look.inner : look.outer);
    }
  if (handles) {
    const Material grip{ink::lightGrey, ink::midGrey, ink::shadow};
    model.paint({3, 0, top - 5, side - 3, 1, top - 4}, grip);
    model.paint({0, 3, top - 5, 1, side - 3, top - 4}, grip);
  }
  return model;
}

// Where shadows fall: the top faces, leaving out the pad when it blazes.
Painter teleporterMask(VoxelModel model, PadLight light) {
  return [model = std::move(model), light](const ArtSpec& spec) {
    const PadLook look = padLook(light);
    const bool padTakesShadow = light == PadLight::idle;
    const Material hidden = flat(ink::kTransparent);
    VoxelModel masked = model;
    for (int z = 0; z < masked.sizeZ(); ++z)
      for (int y = 0; y < masked.sizeY(); ++y)
        for (int x = 0; x < masked.sizeX(); ++x) {
          if (!masked.solid(x, y, z)) continue;
          const Material& material = masked.materialAt(x, y, z);
          const bool onPad = material == look.inner || material == look.outer;
          masked.set(x, y, z, onPad && !padTakesShadow ? hidden : Material{ink::kMaskInk, ink::kTransparent, ink::kTransparent});
        }
    return renderVoxels(masked, spec);
  };
}

struct TeleporterKind {
  std::string name;
  int side;
  ArtSpec spec;
  bool handles;
};

}  // namespace

void addTeleporterArt(ArtBook& book) {
  const TeleporterKind kinds[] = {{"teleporter", kBlockItemSide, kBlockItemSpec, false},
                                  {"portableTeleporter", kSmallItemSide, kSmallItemSpec, true}};
  for (const TeleporterKind& kind : kinds) {
    book.add(kind.name, kind.spec, outlined(teleporterModel(kind.side, PadLight::idle, kind.handles)));
    book.add(kind.name + ".flashing.1", kind.spec, outlined(teleporterModel(kind.side, PadLight::flashA, kind.handles)));
    book.add(kind.name + ".flashing.2", kind.spec, outlined(teleporterModel(kind.side, PadLight::flashB, kind.handles)));
    book.add("shadowMask." + kind.name, kind.spec,
             teleporterMask(teleporterModel(kind.side, PadLight::idle, kind.handles), PadLight::idle));
    book.add("shadowMask." + kind.name + ".flashing", kind.spec,
             teleporterMask(teleporterModel(kind.side, PadLight::flashA, kind.handles), PadLight::flashA));
  }
}

}  // namespace twinnel::art
