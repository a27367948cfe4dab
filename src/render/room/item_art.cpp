/*
 * Picks the sprite-sheet name for any item, with whether it is an animation and whether it is
 * drawn mirrored. chooseItemArt resets the art, sets the flip from the camera quarter, then
 * dispatches on item type: most kinds get a fixed name, while characters, monsters, pickups and
 * blocks build theirs from payload, config, facing or the room's planet. Monster and tower art
 * probe the sheet and fall back to plainer names when the built one is missing. The name string is
 * rebuilt with assign and +=, so its memory is reused between calls.
 */
#include "render/room/item_art.h"

#include <string_view>

#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/direction_of_vector.h"

namespace twinnel::render {

namespace {

using world::ItemType;

// The direction number the art for a facing vector is drawn with: turned into the camera's
// frame, mirrored at the quarters that draw flipped.
int artDirection(const world::Xyz& facing, const world::Xy& quarter, bool eightWay) {
  // The camera orientation is the room's x axis as seen; turning by its conjugate brings the
  // vector into the default view.
  const double x = facing.x * quarter.x + facing.y * quarter.y;
  // Example: quarter (0, 1) and facing (1, 0) give x = 0·1… that is x = 1·0 + 0·1 = 0 and y = 0·0
  // − 1·1 = −1.
  const double y = facing.y * quarter.x - facing.x * quarter.y;
  const int number = eightWay ? world::directionNumberXy8Of(x, y) : world::directionNumberXy4Of(x, y);
  // (10 − n) % 8 reflects the numbers about 1 and 5: 0 becomes 2, 3 becomes 7, while 1 and 5 stay.
  return spritesFlipped(quarter) ? (10 - number) % 8 : number;
}

// Only name and animated are set; flipX keeps what chooseItemArt gave it.
void setStill(ItemArt& art, std::string_view name) {
  art.name.assign(name);
  art.animated = false;
}

void setAnimated(ItemArt& art, std::string_view name) {
  art.name.assign(name);
  art.animated = true;
}

// The direction is written as one character, so 0 gives ".d0".
void appendDirection(ItemArt& art, int direction) {
  art.name += ".d";
  art.name += static_cast<char>('0' + direction);
}

// Animations and frames are looked up in separate maps, so a name may exist in one and not the
// other.
bool sheetHas(const ItemArtContext& context, const ItemArt& art) {
  return art.animated ? context.sheet.animations.contains(art.name) : context.sheet.frames.contains(art.name);
}

void chooseCharacterArt(const world::LiveItem& item, const ItemArtContext& context, ItemArt& art) {
  const auto* character = payloadOf<world::CharacterPayload>(item);
  // With no payload the character faces (0, 1, 0) and counts as standing.
  const world::Xyz facing = character != nullptr ? character->facing : world::Xyz{0, 1, 0};
  // A joined pair shows its lower half here; the pair's own renderer stacks both.
  setStill(art, item.type == ItemType::zozo ? "zozo.walking" : "viroz.walking");
  appendDirection(art, artDirection(facing, context.quarter, true));
  const bool walking = character != nullptr && character->action == world::CharacterAction::moving;
  // A walking character uses the animation, e.g. "zozo.walking.d3"; a standing one the frame
  // "zozo.walking.d3.2".
  if (walking) {
    art.animated = true;
  } else {
    art.name += ".2";
  }
}

void chooseMonsterArt(const world::LiveItem& item, const ItemArtContext& context, ItemArt& art) {
  const auto* config = configOf<world::MonsterConfig>(item);
  const auto* monster = payloadOf<world::MonsterPayload>(item);
  // Without a monster config the name is "dalek".
  const std::string_view which = config != nullptr ? world::nameOf(config->which) : "dalek";
  // Monsters use four-way direction numbers, unlike characters' eight.
  const int direction = artDirection(monster != nullptr ? monster->facing : world::Xyz{0, 1, 0}, context.quarter, false);
  // Four-way monsters first, then those that animate in place, then a plain frame.
  setStill(art, which);
  appendDirection(art, direction);
  // For a monster named X facing d, the order tried is the frame "X.d<d>", then the animation "X",
  // then the frame "X.1".
  if (sheetHas(context, art)) return;
  setAnimated(art, which);
  if (sheetHas(context, art)) return;
  setStill(art, which);
  art.name += ".1";
}

void choosePickupArt(const world::LiveItem& item, ItemArt& art) {
  const auto* config = configOf<world::PickupConfig>(item);
  if (config == nullptr) return setStill(art, "thisIsABug");
  switch (config->gives) {
    case world::PickupKind::crown:
      // Crowns are named by planet, ruradorari when the config names none.
      setStill(art, "crown.");
      art.name += world::nameOf(config->planet.value_or(world::Planet::ruradorari));
      return;
    case world::PickupKind::reincarnation:
      return setAnimated(art, "fish");
    case world::PickupKind::shield:
    case world::PickupKind::jumps:
    case world::PickupKind::fast:
    case world::PickupKind::extraLife:
      // These four kinds share white rabbit art, named by what it gives.
      setStill(art, "whiteRabbit.");
      art.name += world::nameOf(config->gives);
      return;
    default:
      // Any other pickup is named after its kind alone.
      return setStill(art, world::nameOf(config->gives));
  }
}

// Names the art prefix plus the config's style, or the style a default-built Config has when the
// item carries none.
template <typename Config>
void chooseStyledArt(const world::LiveItem& item, std::string_view prefix, ItemArt& art) {
  const auto* config = configOf<Config>(item);
  setStill(art, prefix);
  art.name += config != nullptr ? world::nameOf(config->style) : world::nameOf(Config{}.style);
}

void chooseBlockArt(const world::LiveItem& item, const ItemArtContext& context, ItemArt& art) {
  const auto* config = configOf<world::BlockConfig>(item);
  // An item with no block config counts as organic.
  const world::BlockStyle style = config != nullptr ? config->style : world::BlockStyle::organic;
  if (style == world::BlockStyle::tower) {
    setStill(art, "tower.");
    art.name += world::nameOf(context.room.planet);
    // Tower art is tried per planet, as "tower.<planet>", and falls back to plain "tower" when the
    // sheet lacks it.
    if (!sheetHas(context, art)) setStill(art, "tower");
    return;
  }
  if (style == world::BlockStyle::book) return setStill(art, "book.d0");
  setStill(art, "block.");
  art.name += world::nameOf(style);
  // Disappearing blocks get ".disappearing" after the style, as "block.<style>.disappearing".
  if (config != nullptr && config->disappearing) art.name += ".disappearing";
}

}  // namespace

void chooseItemArt(const world::LiveItem& item, const ItemArtContext& context, ItemArt& art) {
  // Resetting first means kinds that set nothing, or return early, keep no name from an earlier
  // call.
  art.name.clear();
  art.animated = false;
  // flipX is set for every kind, including those left with no name.
  art.flipX = spritesFlipped(context.quarter);
  switch (item.type) {
    case ItemType::zozo:
    case ItemType::viroz:
    case ItemType::twinnel:
      return chooseCharacterArt(item, context, art);
    case ItemType::monster:
      return chooseMonsterArt(item, context, art);
    case ItemType::pickup:
      return choosePickupArt(item, art);
    case ItemType::block:
      return chooseBlockArt(item, context, art);
    case ItemType::portableBlock:
      // The empty prefix makes the name the style alone.
      return chooseStyledArt<world::PortableBlockConfig>(item, "", art);
    case ItemType::deadlyBlock:
      chooseStyledArt<world::DeadlyBlockConfig>(item, "", art);
      // Deadly blocks use an animation named by their style alone.
      art.animated = true;
      return;
    case ItemType::spikes:
      return setStill(art, "spikes");
    case ItemType::moveableDeadly:
      return setStill(art, "fish.dead");
    case ItemType::movingPlatform:
      return setStill(art, "sandwich");
    case ItemType::pushableBlock:
      return setStill(art, "stepStool");
    case ItemType::hushPuppy:
      return setStill(art, "hushPuppy");
    case ItemType::ball:
      return setStill(art, "ball");
    case ItemType::slidingBlock:
      return setStill(art, "puck");
    case ItemType::slidingDeadly:
      return setStill(art, "spikyBall.1");
    case ItemType::spring:
      return setStill(art, "spring.released");
    case ItemType::button: {
      const auto* button = payloadOf<world::ButtonPayload>(item);
      // A missing payload counts as unpressed.
      return setStill(art, button != nullptr && button->pressed ? "buttonInGame.pressed" : "buttonInGame");
    }
    case ItemType::switchItem: {
      const auto* switchState = payloadOf<world::SwitchPayload>(item);
      // Anything but a right setting, or no payload at all, shows the left switch.
      const bool right = switchState != nullptr && switchState->setting == world::SwitchSetting::right;
      return setStill(art, right ? "switch.right" : "switch.left");
    }
    case ItemType::conveyor:
      return setStill(art, "conveyor.d0.1");
    case ItemType::lift:
      return setStill(art, "lift.static");
    case ItemType::teleporter:
      return setStill(art, "teleporter");
    case ItemType::portableTeleporter:
      return setStill(art, "portableTeleporter");
    case ItemType::joystick:
      return setStill(art, "joystick.whole");
    case ItemType::charles:
      setStill(art, "charles");
      return appendDirection(art, 0);
    case ItemType::sceneryCrown: {
      const auto* config = configOf<world::SceneryCrownConfig>(item);
      setStill(art, "crown.");
      art.name += world::nameOf(config != nullptr ? config->planet : world::Planet::ruradorari);
      return;
    }
    case ItemType::lamp:
      setStill(art, "lamp.off");
      return appendDirection(art, 0);
    case ItemType::mirror:
      return setStill(art, "mirror.d0");
    case ItemType::barrier:
      return setStill(art, "barrier.d0");
    case ItemType::bubbles:
      return setAnimated(art, "bubbles.white");
    case ItemType::firedDoughnut:
      return setAnimated(art, "bubbles.doughnut");
    case ItemType::particle:
      return setAnimated(art, "particle.zozo.fade");
    default:
      // Floors, walls, doors and the invisible kinds.
      art.name.clear();
      return;
  }
}

}  // namespace twinnel::render
