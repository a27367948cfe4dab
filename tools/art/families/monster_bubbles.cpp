#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/monster_art.h"

// Clouds of bubbles: the puff things vanish in, the trail of a fired doughnut, the cyborg's jet,
// the bubble robot's fizzing head and the emperor's freezing cloud, on which his guardian rides.
// Bubbles are round from every side, so they are drawn flat, each a rimmed disc with a glint.

namespace twinnel::art {

namespace {

// A bubble on the screen, from the middle of a small item's box.
struct Bubble {
  double x = 0;
  double y = 0;
  double radius = 0;
};

// The film's colours: lit, its body and the shade on its lower right.
struct Film {
  Rgba lit;
  Rgba body;
  Rgba shade;
};

constexpr double kCloudMiddleX = 12;
constexpr double kCloudMiddleY = 12;

void drawBubble(RgbaImage& picture, const Bubble& bubble, const Film& film) {
  const double cx = kCloudMiddleX + bubble.x;
  const double cy = kCloudMiddleY + bubble.y;
  const double r = bubble.radius;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      const double distance = std::hypot(dx, dy);
      if (distance > r) continue;
      Rgba colour = film.body;
      // Small bubbles keep their rim on the shaded side only, or nothing would be left inside.
      if (distance > r - 1 && (r >= 2.2 || dx + dy > 0)) {
        colour = ink::pureBlack;
      } else if ((dx + dy) / r > 0.5) {
        colour = film.shade;
      } else if (std::hypot(dx + 0.4 * r, dy + 0.4 * r) < std::max(0.3 * r, 0.8)) {
        colour = ink::white;
      } else if ((dx + dy) / r < -0.3) {
        colour = film.lit;
      }
      picture.set(x, y, colour);
    }
}

Painter cloudOf(std::vector<Bubble> bubbles, Film film) {
  return [bubbles = std::move(bubbles), film](const ArtSpec& spec) {
    RgbaImage picture(spec.w, spec.h);
    for (const Bubble& bubble : bubbles) drawBubble(picture, bubble, film);
    return picture;
  };
}

// The same bubbles spread out from the middle, risen and shrunk: a cloud in motion.
std::vector<Bubble> drifted(std::vector<Bubble> bubbles, double spread, double rise, double shrink) {
  for (Bubble& bubble : bubbles) bubble = {bubble.x * spread, bubble.y * spread - rise, bubble.radius * shrink};
  return bubbles;
}

// A heap filling a small item's box, the back ones first.
const std::vector<Bubble> kHeap{
    {-4.0, -4.5, 3.2}, {3.5, -5.0, 3.0}, {0.0, -1.5, 4.6}, {-6.0, 1.0, 3.2},
    {5.5, 0.5, 3.4},   {-2.5, 4.0, 3.6}, {3.0, 4.5, 3.2},  {0.5, 7.0, 2.2},
};

// The heap churned: the same bubbles in each other's places.
const std::vector<Bubble> kChurned{
    {-3.0, -5.5, 2.8}, {4.5, -3.5, 3.2}, {-0.5, -1.0, 4.4}, {-5.5, 2.5, 3.4},
    {5.0, 2.0, 3.0},   {-1.5, 5.0, 3.2}, {3.5, 5.5, 2.6},  {-6.0, -2.5, 2.0},
};

// Vanishing: the heap bursts outwards, rises and shrinks away.
Painter vanishingPuff(int frame, const Film& film) {
  const double spread[] = {1.0, 1.25, 1.45};
  const double rise[] = {0, 1.0, 2.0};
  const double shrink[] = {1.0, 0.7, 0.42};
  const std::size_t f = static_cast<std::size_t>(frame);
  return cloudOf(drifted(kHeap, spread[f], rise[f], shrink[f]), film);
}

const Film kWhiteFilm{ink::white, ink::lightGrey, ink::midGrey};
const Film kTaupeFilm{ink::highlightBeige, ink::lightBeige, ink::redShadow};
const Film kSmokeFilm{ink::lightGrey, ink::midGrey, ink::shadow_greyBlue};
const Film kFizzFilm{ink::swop_cyan, ink::swop_cyanMid, ink::swop_cyanDim};
const Film kFrostFilm{ink::white, ink::pastelBlue, ink::metallicBlue};

// The cyborg's jet: under its feet two nozzles blast flames that flicker long and short into a
// bank of smoke. Each flame is one rimmed shape, white-hot at the nozzle and red at its tip.
Painter jetBlast(int frame) {
  const double length = frame == 0 ? 1.0 : 0.7;
  return [length](const ArtSpec& spec) {
    RgbaImage picture(spec.w, spec.h);
    const std::vector<Bubble> smoke{
        {-5.5, 8.0, 2.8}, {5.5, 8.0, 2.8}, {0.0, 9.0, 3.0}, {-2.5, 6.5, 2.2}, {3.0, 6.5, 2.2}};
    for (const Bubble& puff : drifted(smoke, 2 - length, 0, 2 - length)) drawBubble(picture, puff, kSmokeFilm);
    RgbaImage flames(spec.w, spec.h);
    for (const double side : {-3.5, 3.5})
      for (int y = 0; y < flames.height; ++y)
        for (int x = 0; x < flames.width; ++x) {
          const double down = (y + 0.5 - (kCloudMiddleY - 5)) / (14 * length);  // 0 at the nozzle, 1 at the tip
          const double across = std::abs(x + 0.5 - (kCloudMiddleX + side)) / (3.4 * (1 - down * down));
          if (down < 0 || down >= 1 || across > 1) continue;
          flames.set(x, y, down < 0.2 && across < 0.4 ? ink::white
                           : down < 0.45                  ? ink::highlightBeige
                           : down < 0.7                   ? ink::lightBeige
                                                          : ink::midRed);
        }
    outlineSilhouette(flames, ink::pureBlack);
    for (int y = 0; y < flames.height; ++y)
      for (int x = 0; x < flames.width; ++x)
        if (flames.at(x, y).a != 0) picture.set(x, y, flames.at(x, y));
    for (const double side : {-3.5, 3.5}) drawBubble(picture, {side, -7.0, 2.6}, kSmokeFilm);  // the nozzles' mouths
    return picture;
  };
}

// The bubble robot's head: a fizzing heap churning between the frames, two eyes glaring out of
// its biggest bubble.
Painter fizzingHead(int frame) {
  return [frame](const ArtSpec& spec) {
    RgbaImage picture = cloudOf(frame == 0 ? kHeap : kChurned, kFizzFilm)(spec);
    drawBubble(picture, {0.0, 0.0, 4.8}, kFizzFilm);
    for (const int side : {-1, 1}) {
      const int x = static_cast<int>(kCloudMiddleX) + (side < 0 ? -3 : 1);
      const int y = static_cast<int>(kCloudMiddleY) - 1;
      picture.set(x, y - 1, ink::pureBlack);  // a scowling brow
      picture.set(x + 1, y - (side < 0 ? 0 : 2), ink::pureBlack);
      picture.set(x, y, ink::white);
      picture.set(x + 1, y, ink::white);
      picture.set(x + (side < 0 ? 1 : 0), y + 1, ink::midRed);
      picture.set(x + (side < 0 ? 0 : 1), y + 1, ink::white);
    }
    return picture;
  };
}

// The emperor's cloud: icy bubbles that glitter as they churn.
Painter freezingCloud(int frame) {
  return [frame](const ArtSpec& spec) {
    RgbaImage picture = cloudOf(frame == 0 ? kHeap : kChurned, kFrostFilm)(spec);
    const int sparkles[2][2][2] = {{{4, 5}, {19, 16}}, {{18, 4}, {6, 18}}};
    for (const auto& sparkle : sparkles[frame]) {
      const int x = sparkle[0];
      const int y = sparkle[1];
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        picture.set(x + dx, y + dy, ink::white);
    }
    return picture;
  };
}

// The emperor's guardian: a caped bust in a horned golden helm, eyes burning out of its dark
// visor, brandishing a sceptre that it raises and lowers.
std::vector<BodyPart> guardian(int frame) {
  const Material gold{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowDim};
  const Material cape{ink::pink, ink::swop_magentaDim, ink::shadow_magenta};
  const Material visor{ink::shadow_magenta, ink::shadow, ink::pureBlack};
  const Material horn = flat(ink::white);
  const Material plume{ink::lightBeige, ink::midRed, ink::redShadow};
  const Material eyes = frame == 0 ? Material{ink::swop_yellow, ink::lightBeige, ink::midRed} : flat(ink::white);
  const double lift = frame == 0 ? 0 : 2.0;
  std::vector<BodyPart> parts;
  parts.push_back(ball({0, 0, 3.2}, {3.6, 5.0, 3.4}, cape));
  parts.push_back(painted(ball({3.0, 0, 3.6}, {0.8, 1.4, 2.6}, gold)));  // the breastplate
  parts.push_back(ball({0.2, 0, 8.4}, {3.0, 3.0, 3.0}, gold));
  parts.push_back(painted(ball({2.6, 0, 8.0}, {1.0, 2.2, 1.4}, visor)));
  for (const double side : {1.0, -1.0}) {
    parts.push_back(painted(ball({3.0, 1.0 * side, 8.2}, {0.6, 0.6, 0.5}, eyes)));
    parts.push_back(stick({0, 2.6 * side, 10.0}, {0.4, 4.2 * side, 12.6}, 0.7, horn));
    parts.push_back(ball({0.4, 4.2 * side, 13.0}, {0.5, 0.5, 0.5}, horn));
  }
  parts.push_back(ball({0, 0, 11.6}, {0.9, 0.9, 1.0}, plume));
  // The sceptre in its left hand.
  parts.push_back(ball({2.2, 4.6, 4.4 + lift * 0.5}, {1.0, 1.0, 1.0}, cape));
  parts.push_back(stick({2.6, 4.8, 1.0 + lift}, {2.6, 4.8, 9.0 + lift}, 0.5, gold));
  parts.push_back(ball({2.6, 4.8, 9.8 + lift}, {1.1, 1.1, 1.1}, plume));
  return parts;
}

void addFlatSequence(ArtBook& book, const std::string& name, int count, Painter (*frames)(int)) {
  for (int frame = 0; frame < count; ++frame)
    book.add(name + "." + std::to_string(frame + 1), kMonsterSpec, frames(frame));
}

Painter whitePuff(int frame) { return vanishingPuff(frame, kWhiteFilm); }
Painter taupePuff(int frame) { return vanishingPuff(frame, kTaupeFilm); }

}  // namespace

void addBubbleMonsterArt(ArtBook& book) {
  addFlatSequence(book, "bubbles.white", 3, whitePuff);
  addFlatSequence(book, "bubbles.taupe", 3, taupePuff);
  addFlatSequence(book, "bubbles.jetpack", 2, jetBlast);
  addFlatSequence(book, "bubbles.blueGreen", 2, fizzingHead);
  addFlatSequence(book, "bubbles.cold", 2, freezingCloud);
  addSequence(book, "emperorsGuardian", 2, guardian, facingOfDirection(5));
}

}  // namespace twinnel::art
