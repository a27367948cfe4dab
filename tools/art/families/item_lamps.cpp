#include <cmath>
#include <string>
#include <vector>

#include "art/core/inks.h"
#include "art/core/pixel_grid.h"
#include "art/core/voxel_render.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Lamps and the light they cast: a spotlight facing one of four ways, a beam that flows
// away from it in pulses, and a splash of light where the beam is stopped. A lit lamp glows
// through its lens and the vents on its top, so it reads as on from behind too.

namespace twinnel::art {

namespace {

constexpr int kLampSide = kBlockItemSide;
constexpr double kLampMiddle = kLampSide / 2.0;
// The beam leaves the lamp 2 pixels above its bottom and is 8 across, centred on the lamp.
constexpr double kLensHeight = 6;
constexpr double kLensRadius = 4;

// A beam runs in pieces 8 pixels long, each an 8-pixel cube drawn from its corner.
constexpr int kBeamPiece = 8;
constexpr ArtSpec kBeamSpec{16, 16, std::nullopt};

const Material kHousing{ink::lightGrey, ink::midGrey, ink::shadow};
const Material kHousingDark{ink::midGrey, ink::shadow, ink::pureBlack};
const Material kRim{ink::swop_yellowMid, ink::swop_yellowDim, ink::pureBlack};

// Fills the cells of a disc standing across the y = `y0` … `y1` slab, on the beam's line.
void fillLensDisc(VoxelModel& model, int y0, int y1, double radius, const Material& material) {
  for (int z = 0; z < kItemHeight; ++z)
    for (int x = 0; x < kLampSide; ++x)
      if (std::hypot(x + 0.5 - kLampMiddle, z + 0.5 - kLensHeight) <= radius)
        model.fill({x, y0, z, x + 1, y1, z + 1}, material);
}

// A spotlight facing -y: a head with chamfered top edges on a dark plinth, a brass-rimmed
// lens in its front, cooling fins behind and vents along its top.
VoxelModel spotlight(bool lit) {
  VoxelModel model(kLampSide, kLampSide, kItemHeight);
  model.fill({1, 1, 0, kLampSide - 1, kLampSide - 1, 2}, kHousingDark);
  model.fill({2, 1, 2, kLampSide - 2, kLampSide - 4, kItemHeight}, kHousing);
  for (const int x : {2, kLampSide - 3}) model.clear({x, 1, kItemHeight - 1, x + 1, kLampSide - 4, kItemHeight});
  for (const int x : {4, 6, 9, 11}) model.fill({x, kLampSide - 4, 3, x + 1, kLampSide - 1, kItemHeight - 2}, kHousingDark);
  const Material vent = lit ? Material{ink::swop_yellow, ink::swop_yellow, ink::swop_yellowMid} : kHousingDark;
  for (int y = 4; y < kLampSide - 5; y += 2) model.paint({5, y, kItemHeight - 1, kLampSide - 5, y + 1, kItemHeight}, vent);
  fillLensDisc(model, 0, 2, kLensRadius + 1.6, kRim);
  if (lit) {
    fillLensDisc(model, 0, 1, kLensRadius, flat(ink::swop_yellow));
    fillLensDisc(model, 0, 1, kLensRadius - 1.8, flat(ink::white));
  } else {
    fillLensDisc(model, 0, 1, kLensRadius, flat(ink::shadow_blue));
    model.set(6, 0, 8, flat(ink::pastelBlue));  // a glint on the cold glass
  }
  return model;
}

// The four facings, by direction number, as quarter turns of the lamp built facing -y.
struct Facing {
  int direction;
  int quarterTurns;
};
constexpr Facing kFacings[] = {{0, 1}, {2, 2}, {4, 3}, {6, 0}};

// A piece of beam along x: a hot white core in a yellow glow, with bright pulses that move 3,
// 2 and 3 pixels from frame to frame, so three frames carry a pulse along a whole piece.
VoxelModel beamPiece(int frame) {
  constexpr int kPulseShift[] = {0, 3, 5};
  VoxelModel model(kBeamPiece, kBeamPiece, kBeamPiece);
  const double middle = kBeamPiece / 2.0;
  fillRod(model, {0, middle, middle}, {kBeamPiece, middle, middle}, 3.2, 3.2,
          {ink::swop_yellow, ink::swop_yellow, ink::swop_yellowMid});
  for (int x = 0; x < kBeamPiece; ++x) {
    const int phase = (x - kPulseShift[frame] + kBeamPiece) % kBeamPiece;
    if (phase < 2) model.paint({x, 0, 0, x + 1, kBeamPiece, kBeamPiece}, flat(ink::white));
  }
  fillRod(model, {0, middle, middle}, {kBeamPiece, middle, middle}, 1.6, 1.6, flat(ink::white));
  return model;
}

Painter beamPicture(int frame) {
  return [frame](const ArtSpec& spec) { return renderVoxels(beamPiece(frame), spec); };
}

// Where a beam is stopped it splashes: a star of light, its long rays turning between the
// frames so it sparkles.
const Legend kSplashInks{{'W', ink::white}, {'Y', ink::swop_yellow}, {'y', ink::swop_yellowMid}};

RgbaImage upright(const ArtSpec& spec) {
  return gridPicture(spec,
                     {
                         "       y        ",
                         "       y        ",
                         "       Y        ",
                         "   y   Y   y    ",
                         "    Y  W  Y     ",
                         "     YWWWY      ",
                         "     WWWWW      ",
                         " yyYYWWWWWYYyy  ",
                         "     WWWWW      ",
                         "     YWWWY      ",
                         "    Y  W  Y     ",
                         "   y   Y   y    ",
                         "       Y        ",
                         "       y        ",
                         "       y        ",
                     },
                     kSplashInks);
}

RgbaImage slanted(const ArtSpec& spec) {
  return gridPicture(spec,
                     {
                         "                ",
                         " y           y  ",
                         "  Y         Y   ",
                         "   Y   y   Y    ",
                         "    Y  Y  Y     ",
                         "     YWWWY      ",
                         "     WWWWW      ",
                         "   yYWWWWWYy    ",
                         "     WWWWW      ",
                         "     YWWWY      ",
                         "    Y  Y  Y     ",
                         "   Y   y   Y    ",
                         "  Y         Y   ",
                         " y           y  ",
                     },
                     kSplashInks);
}

}  // namespace

void addLampArt(ArtBook& book) {
  for (const bool lit : {true, false})
    for (const Facing& facing : kFacings)
      book.add(std::string(lit ? "lamp.on" : "lamp.off") + ".d" + std::to_string(facing.direction), kBlockItemSpec,
               outlined(spotlight(lit).turnedQuarters(facing.quarterTurns)));
  book.add("shadowMask.lamp", kBlockItemSpec, topFaceMask(spotlight(false)));
  for (int frame = 0; frame < 3; ++frame) book.add("lightBeam." + std::to_string(frame + 1), kBeamSpec, beamPicture(frame));
  book.add("lightBeam.terminus.1", kBeamSpec, upright);
  book.add("lightBeam.terminus.2", kBeamSpec, slanted);
}

}  // namespace twinnel::art
