#include "art/families/character_model.h"

#include <algorithm>
#include <cmath>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"

namespace twinnel::art {

namespace {

constexpr int kCharacterBox = 12;
// Room round the box for arms, ears and feet that reach past it.
constexpr int kSculptMargin = 4;
constexpr int kSculptHeight = 22;

// Whether a point lies in the part, and which way the part's surface faces nearest to it, in
// the character's frame.
struct PartReach {
  bool inside = false;
  BodyPoint outward;
};

// A rounded box is the set of points within `rounding` of a smaller core box; its surface faces
// away from the core, or, flat against a face, straight out of the face nearest to the point.
PartReach reachOfBox(const BodyPart& part, const BodyPoint& p) {
  const double offsets[] = {p.forward - part.from.forward, p.left - part.from.left, p.up - part.from.up};
  const double halves[] = {part.radii.forward, part.radii.left, part.radii.up};
  double outside[3] = {};
  double outsideSquared = 0;
  int nearestFace = 0;
  double nearestGap = halves[0] - std::abs(offsets[0]);
  for (int axis = 0; axis < 3; ++axis) {
    const double core = std::max(halves[axis] - part.rounding, 0.0);
    outside[axis] = std::copysign(std::max(std::abs(offsets[axis]) - core, 0.0), offsets[axis]);
    outsideSquared += outside[axis] * outside[axis];
    const double gap = halves[axis] - std::abs(offsets[axis]);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearestFace = axis;
    }
  }
  const bool inside = nearestGap >= 0 && outsideSquared <= part.rounding * part.rounding;
  if (outsideSquared > 0) return {inside, {outside[0], outside[1], outside[2]}};
  BodyPoint face;
  (nearestFace == 0 ? face.forward : nearestFace == 1 ? face.left : face.up) = std::copysign(1.0, offsets[nearestFace]);
  return {inside, face};
}

PartReach reachOf(const BodyPart& part, const BodyPoint& p) {
  if (part.kind == BodyPart::Kind::ball) {
    const double f = (p.forward - part.from.forward) / part.radii.forward;
    const double l = (p.left - part.from.left) / part.radii.left;
    const double u = (p.up - part.from.up) / part.radii.up;
    return {f * f + l * l + u * u <= 1, {f / part.radii.forward, l / part.radii.left, u / part.radii.up}};
  }
  if (part.kind == BodyPart::Kind::box) return reachOfBox(part, p);
  // A capsule: the offset from the nearest point of its segment.
  const double df = part.to.forward - part.from.forward;
  const double dl = part.to.left - part.from.left;
  const double du = part.to.up - part.from.up;
  const double lengthSquared = df * df + dl * dl + du * du;
  const double along =
      lengthSquared == 0
          ? 0
          : std::clamp(((p.forward - part.from.forward) * df + (p.left - part.from.left) * dl +
                        (p.up - part.from.up) * du) /
                           lengthSquared,
                       0.0, 1.0);
  const BodyPoint offset{p.forward - (part.from.forward + along * df), p.left - (part.from.left + along * dl),
                         p.up - (part.from.up + along * du)};
  const double distanceSquared = offset.forward * offset.forward + offset.left * offset.left + offset.up * offset.up;
  return {distanceSquared <= part.radii.forward * part.radii.forward, offset};
}

// Shading by the way the surface faces rather than by cube face keeps round parts free of the
// stripes their stepped edges would otherwise show: light where it faces up, mid where it faces
// the screen's left (-y), dark where it turns well to the screen's right (-x) or down.
Rgba toneOf(const Material& material, double normalX, double normalY, double normalZ) {
  const double length = std::sqrt(normalX * normalX + normalY * normalY + normalZ * normalZ);
  if (length == 0 || normalZ > 0.5 * length) return material.top;
  if (normalZ < -0.6 * length) return material.right;
  return normalY - normalX > 0.6 * length ? material.right : material.left;
}

VoxelModel sculptHero(const std::vector<BodyPart>& parts, double facing) {
  const int side = kCharacterBox + 2 * kSculptMargin;
  VoxelModel model(side, side, kSculptHeight);
  const double centre = side / 2.0;
  const double cosine = std::cos(facing);
  const double sine = std::sin(facing);
  for (int z = 0; z < kSculptHeight; ++z)
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const double dx = x + 0.5 - centre;
        const double dy = y + 0.5 - centre;
        const BodyPoint local{dx * cosine + dy * sine, -dx * sine + dy * cosine, z + 0.5};
        for (const BodyPart& part : parts) {
          const PartReach reach = reachOf(part, local);
          if (!reach.inside) continue;
          if (part.paintOnly && !model.solid(x, y, z)) continue;
          const BodyPoint& n = reach.outward;
          const Rgba tone = toneOf(part.material, n.forward * cosine - n.left * sine, n.forward * sine + n.left * cosine, n.up);
          model.set(x, y, z, flat(tone));
        }
      }
  return model;
}

}  // namespace

BodyPart ball(BodyPoint centre, BodyPoint radii, const Material& material) {
  return {BodyPart::Kind::ball, centre, centre, radii, material, false, 0};
}

BodyPart stick(BodyPoint from, BodyPoint to, double radius, const Material& material) {
  return {BodyPart::Kind::stick, from, to, {radius, radius, radius}, material, false, 0};
}

BodyPart box(BodyPoint centre, BodyPoint halfSize, double rounding, const Material& material) {
  return {BodyPart::Kind::box, centre, centre, halfSize, material, false, rounding};
}

BodyPart painted(BodyPart part) {
  part.paintOnly = true;
  return part;
}

RgbaImage characterPicture(const std::vector<BodyPart>& parts, double facing, const ArtSpec& spec) {
  RgbaImage picture(spec.w, spec.h);
  drawVoxels(picture, sculptHero(parts, facing), anchorOf(spec), -kSculptMargin, -kSculptMargin, 0);
  outlineSilhouette(picture, ink::pureBlack);
  return picture;
}

}  // namespace twinnel::art
