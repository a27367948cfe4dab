#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "art/core/inks.h"
#include "art/core/pixel_grid.h"
#include "art/core/voxel_render.h"
#include "art/families/character_designs.h"
#include "art/families/korvel_art.h"

// What happens around the heroes: dissolving into bubbles when they die or teleport, the ring
// of sparkles while shielded, the motes they leave behind and the soft shadow they cast.

namespace twinnel::art {

namespace {

constexpr ArtSpec kCharacterEffect{24, 24, std::nullopt};
constexpr ArtSpec kShine{32, 28, std::nullopt};
constexpr ArtSpec kParticle{9, 11, std::nullopt};
constexpr int kFadeStages = 6;

struct EffectHero {
  std::string name;
  std::vector<BodyPart> (*design)(const Pose&);
  Rgba light;
  Rgba dark;
};

// A fixed scatter: the same numbers every build.
std::uint32_t effectHash(int a, int b, int salt) {
  std::uint32_t hash = static_cast<std::uint32_t>(a * 73856093) ^ static_cast<std::uint32_t>(b * 19349663) ^
                       static_cast<std::uint32_t>(salt * 83492791);
  hash ^= hash >> 13;
  hash *= 0x5bd1e995u;
  hash ^= hash >> 15;
  return hash;
}

// One bubble, its top left corner at (x, y): a ring lit from the upper left.
void drawBubble(RgbaImage& picture, int x, int y, int size, const EffectHero& hero) {
  const Legend legend{{'o', hero.light}, {'d', hero.dark}, {'H', ink::white}};
  if (size == 1) {
    drawGrid(picture, x, y, {"Ho", "od"}, legend);
  } else if (size == 2) {
    drawGrid(picture, x, y, {".oo.", "oH.d", "o..d", ".dd."}, legend);
  } else {
    drawGrid(picture, x, y, {".ooo.", "oH..d", "o...d", "o...d", ".ddd."}, legend);
  }
}

// The fade plays 1, 2, 4, 3, 4, 6, 5, 6, 5: the hero bubbles up from the feet (1, 2), becomes a
// cloud of bubbles in its shape that wobbles (3 and 4), then the cloud thins and drifts up (5
// and 6). Bubbles sit on a jittered grid over the body, so the cloud keeps the hero's outline.
RgbaImage bubblesPicture(const EffectHero& hero, int stage, const ArtSpec& spec) {
  const RgbaImage whole = characterPicture(hero.design({Gait::still, false}), 5 * std::numbers::pi / 4, spec);
  int top = spec.h;
  for (int y = 0; y < whole.height && top == spec.h; ++y)
    for (int x = 0; x < whole.width; ++x)
      if (whole.at(x, y).a != 0) top = y;
  // From this row down the body has turned to bubbles.
  const int dissolvedFrom = stage == 1 ? spec.h - 4 : stage == 2 ? (top + spec.h) / 2 : top;
  RgbaImage picture(spec.w, spec.h);
  for (int y = 0; y < dissolvedFrom; ++y)
    for (int x = 0; x < whole.width; ++x) picture.set(x, y, whole.at(x, y));
  const int wobble = stage >= 3 && stage % 2 == 0 ? 1 : 0;  // 3 and 4, 5 and 6 are a pixel apart
  const bool thinning = stage >= 5;
  constexpr int kSpacing = 4;
  const int salt = static_cast<int>(hero.name.size());  // each hero its own scatter
  for (int cellY = 0; cellY < spec.h; cellY += kSpacing)
    for (int cellX = 0; cellX < spec.w; cellX += kSpacing) {
      const std::uint32_t hash = effectHash(cellX, cellY, salt);
      const int x = cellX + static_cast<int>(hash % kSpacing);
      const int y = cellY + static_cast<int>((hash >> 4) % kSpacing);
      if (whole.at(x, y).a == 0 || y < dissolvedFrom - 2) continue;
      if (thinning && (hash >> 8) % 3 == 0) continue;
      const int size = thinning ? 1 + static_cast<int>((hash >> 10) % 2) : 1 + static_cast<int>((hash >> 10) % 3);
      const int sway = (static_cast<int>((hash >> 12) % 3) - 1) * wobble;
      const int drift = thinning ? 4 + static_cast<int>((hash >> 14) % 4) : 0;
      drawBubble(picture, x - size / 2 + sway, y - size / 2 - drift - wobble, size, hero);
    }
  return picture;
}

// Sparkles circling the hero on a tilted ring, four of them a quarter turn apart; over the six
// frames they move on by a quarter, so the loop is seamless. The near ones are bigger.
RgbaImage shinePicture(const EffectHero& hero, int frame, const ArtSpec& spec) {
  RgbaImage picture(spec.w, spec.h);
  const ScreenPoint anchor = anchorOf(spec);
  const double centreX = anchor.x;        // over the middle of the 12-pixel footprint
  const double centreY = anchor.y - 6 - 7;  // ... at the height of the body
  const Legend legend{{'o', hero.light}, {'d', hero.dark}, {'W', ink::white}};
  constexpr double kRadius = 9.5;
  for (int k = 0; k < 4; ++k) {
    const double angle = (k * 0.25 + (frame - 1) / (4.0 * kFadeStages)) * 2 * std::numbers::pi;
    const double dx = kRadius * std::cos(angle);
    const double dy = kRadius * std::sin(angle);
    const double dz = 3 * std::sin(angle + std::numbers::pi / 3);
    const int x = static_cast<int>(std::lround(centreX + dy - dx));
    const int y = static_cast<int>(std::lround(centreY - (dx + dy) / 2 - dz));
    // A fading trail a little way behind each sparkle.
    const double trail = angle - 0.35;
    const double tx = kRadius * std::cos(trail);
    const double ty = kRadius * std::sin(trail);
    const int trailX = static_cast<int>(std::lround(centreX + ty - tx));
    const int trailY = static_cast<int>(std::lround(centreY - (tx + ty) / 2 - 3 * std::sin(trail + std::numbers::pi / 3)));
    if (picture.contains(trailX, trailY)) picture.set(trailX, trailY, hero.light);
    const bool near = dx + dy < 0;
    if (near)
      drawGrid(picture, x - 2, y - 2, {"..o..", ".dWd.", "oWWWo", ".dWd.", "..o.."}, legend);
    else
      drawGrid(picture, x - 1, y - 1, {".o.", "oWo", ".o."}, legend);
  }
  return picture;
}

// A mote that shrinks and dims as it fades; the third frame is the same for both heroes.
RgbaImage particlePicture(const EffectHero& hero, int frame, const ArtSpec& spec) {
  RgbaImage picture(spec.w, spec.h);
  const Legend legend{{'o', hero.light}, {'d', hero.dark}, {'W', ink::white}, {'g', ink::lightGrey}, {'m', ink::midGrey}};
  switch (frame) {
    case 1:
      drawGrid(picture, 2, 3, {"..o..", ".oWo.", "oWWWo", ".oWo.", "..o.."}, legend);
      break;
    case 2:
      drawGrid(picture, 3, 4, {".o.", "oWd", ".d."}, legend);
      break;
    case 3:
      drawGrid(picture, 3, 4, {"g.g", ".W.", "g.g"}, legend);
      break;
    default:
      drawGrid(picture, 4, 5, {"m"}, legend);
      break;
  }
  return picture;
}

// The shadow a hero casts on the floor below: the footprint's disc seen in the projection, a
// lighter rim round a darker core.
RgbaImage playableShadowPicture(const ArtSpec& spec) {
  VoxelModel rim(12, 12, 1);
  rim.fillCylinder(6, 6, 5.6, 5.6, 0, 1, flat(ink::lightGrey));
  rim.fillCylinder(6, 6, 4.2, 4.2, 0, 1, flat(ink::kShadowInk));
  return renderVoxels(rim, spec);
}

}  // namespace

void addCharacterEffectArt(ArtBook& book) {
  const std::vector<EffectHero> heroes{{"zozo", zideParts, ink::pastelBlue, ink::metallicBlue},
                                 {"viroz", zevurParts, ink::pink, ink::swop_magentaDim}};
  for (const EffectHero& hero : heroes) {
    for (int stage = 1; stage <= kFadeStages; ++stage) {
      const std::string number = "." + std::to_string(stage);
      book.add("bubbles." + hero.name + number, kCharacterEffect,
               [hero, stage](const ArtSpec& spec) { return bubblesPicture(hero, stage, spec); });
      book.add("shine." + hero.name + number, kShine,
               [hero, stage](const ArtSpec& spec) { return shinePicture(hero, stage, spec); });
    }
    for (int frame = 1; frame <= 4; ++frame) {
      // Zevur's third mote is Zide's, shared on the sheet.
      if (hero.name == "viroz" && frame == 3) continue;
      book.add("particle." + hero.name + "." + std::to_string(frame), kParticle,
               [hero, frame](const ArtSpec& spec) { return particlePicture(hero, frame, spec); });
    }
  }
  book.add("blank", kShine, [](const ArtSpec& spec) { return RgbaImage(spec.w, spec.h); });
  book.add("shadow.playable", kCharacterEffect, playableShadowPicture);
}

}  // namespace twinnel::art
