/*
 * Works out which of the four `mirror.dN` arts a mirror shows, from its settled orientation, any
 * flip still in progress and the camera's angle. It also lists the screen rectangles its glass
 * covers when seen square on. The item overload uses a default-constructed payload when the item
 * carries none, then hands over to the payload overload.
 */
#include "render/appearance/mirror_number.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/appearance/appearance_builder.h"
#include "render/depth/item_config.h"

namespace twinnel::render {

namespace {

constexpr double kMirrorFlipMs = 200;
constexpr double kMirrorEighthTurn = std::numbers::pi / 4;
// The glass of the lowest block, as drawn in `mirror.d3`.
constexpr world::Xy kMirrorGlassOrigin{-13, -18};
constexpr world::Xy kMirrorGlassSize{26, 11};

const world::MirrorPayload kUntouchedMirror{};

}  // namespace

int mirrorNumber(const world::MirrorPayload& mirror, const world::Xy& drawingAngle, double roomTime) {
  // The camera's angle in eighths of a turn; for example, a drawing angle of (0, 1) gives 2.
  const double cameraEighths = std::atan2(drawingAngle.y, drawingAngle.x) / kMirrorEighthTurn;
  const double settled = mirror.orientation == world::MirrorOrientation::awayLeft ? 1 : 3;
  // Never flipped: `flippedAtRoomTime` is kNever, so the flip is long over.
  const double flipDone = std::min((roomTime - mirror.flippedAtRoomTime) / kMirrorFlipMs, 1.0);
  const double turnSign = mirror.flipDirection == world::FlipDirection::clockwise ? 1 : -1;
  // Mid-flip, the shown diagonal lags the settled one by up to two eighths, against the push
  // direction. For example, awayLeft (1) flipped clockwise and halfway done gives 1 - 2 × 0.5 = 0.
  const double shown = settled - turnSign * 2 * (1 - flipDone);
  const auto rounded = static_cast<long>(std::floor(shown + cameraEighths + 0.5));
  // Adding 0.5 before the floor rounds to the nearest eighth. The double modulo keeps negative
  // sums in 0 to 3, so a rounded -1 gives 3.
  return static_cast<int>((rounded % 4 + 4) % 4);
}

int mirrorNumber(const world::LiveItem& mirror, const AppearanceContext& context) {
  const auto* state = payloadOf<world::MirrorPayload>(mirror);
  return mirrorNumber(state != nullptr ? *state : kUntouchedMirror, context.drawingAngle, context.room.roomTime);
}

void faceOnSurfaceRectsInto(const world::LiveItem& mirror, std::vector<MirrorSurfaceRect>& rects) {
  rects.clear();
  const auto blocks = static_cast<int>(repeatCountsOf(mirror).z);
  for (int block = 0; block < blocks; ++block) {
    // Each block's glass has the same size and is shifted by kStackRaise per block above the
    // lowest.
    rects.push_back({{kMirrorGlassOrigin.x, kMirrorGlassOrigin.y - kStackRaise * block}, kMirrorGlassSize});
  }
}

}  // namespace twinnel::render
