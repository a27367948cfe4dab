/*
 * Draws a playable character item as one part, or two stacked parts when the item is the joined
 * pair. Each part is a scene container holding a body sprite and a shine sprite. Every update
 * picks each part's pose and rebuilds the body sprite only when that pose changes. It then works
 * out the part's highlight, shield and death-flash effects from the character's record. The
 * container's filters are rebuilt only when those effects differ from the ones last shown.
 */
#include "render/room/playable_view.h"

#include <cmath>

#include "render/depth/item_config.h"
#include "sim/characters/character_status.h"

namespace twinnel::render {

namespace {

// Zide rides this far above Zevur when they are joined.
constexpr float kRiderHeight = 12;
// How long, in the record's game time, the outline in the character's own colour lasts after the
// player switches to it.
constexpr double kHighlightMs = 750;
// After a death the character flashes as a silhouette for 50 ms in every 200, for 1.5 s.
constexpr double kFlashingMs = 1500;
constexpr double kFlashPeriodMs = 200;
constexpr double kFlashLitMs = 50;

// Finds a part's record in the item's character payload: "zozo" reads the zozo slot and any other
// name reads the viroz slot. Returns null when the item has no character payload or the slot is
// empty, and the part then shows no effects.
const world::PlayableRecord* recordOf(const world::LiveItem& item, std::string_view partName) {
  const auto* character = payloadOf<world::CharacterPayload>(item);
  if (character == nullptr) return nullptr;
  if (partName == "zozo") return character->zozo ? &*character->zozo : nullptr;
  return character->viroz ? &*character->viroz : nullptr;
}

// Maps the item type to the character the player may be steering. A joined item maps to twinnel,
// so both of its parts highlight together.
std::optional<world::CharacterName> characterNameOf(world::ItemType type) {
  switch (type) {
    case world::ItemType::zozo: return world::CharacterName::zozo;
    case world::ItemType::viroz: return world::CharacterName::viroz;
    case world::ItemType::twinnel: return world::CharacterName::twinnel;
    default: return std::nullopt;
  }
}

// The flash is lit for the last 50 ms of each 200 ms period. At 160 ms after death, fmod(210, 200)
// = 10 < 50, so it is lit. At 0 ms, fmod(50, 200) = 50, so it is dark. The last lit span is 1350
// to 1400 ms.
bool flashingAfterDeath(const world::PlayableRecord& record) {
  const double sinceDeath = record.gameTime - record.lastDiedAt;
  return sinceDeath >= 0 && sinceDeath < kFlashingMs &&
         std::fmod(sinceDeath + kFlashLitMs, kFlashPeriodMs) < kFlashLitMs;
}

}  // namespace

// Makes one container per part under the item's node, named after the part. In the joined pair,
// viroz is the lower half and zozo the upper.
PlayableView::PlayableView(SceneNode& body, world::ItemType type)
    : body_(body), joined_(type == world::ItemType::twinnel) {
  if (joined_) {
    parts_[0].which = {"viroz", false};
    parts_[1].which = {"zozo", true};
    partCount_ = 2;
  } else {
    parts_[0].which = {type == world::ItemType::zozo ? "zozo" : "viroz", false};
    partCount_ = 1;
  }
  for (std::size_t index = 0; index < partCount_; ++index) {
    Part& part = parts_[index];
    part.container = &body_.emplaceChild<SceneNode>(std::string(part.which.name));
    // Screen y points down, so a negative y lifts the rider above its mount.
    if (part.which.upperHalf) part.container->position.y = -kRiderHeight;
  }
}

void PlayableView::update(const world::LiveItem& item, const ItemViewFrame& frame) {
  for (std::size_t index = 0; index < partCount_; ++index) updatePart(parts_[index], item, frame);
}

void PlayableView::updatePart(Part& part, const world::LiveItem& item, const ItemViewFrame& frame) {
  // The shine is made on the first update, once, because the sprite sheet only arrives with the
  // frame.
  if (!part.shine.sprite) {
    SpriteDescriptor shine;
    shine.animationId = "shine." + std::string(part.which.name) + (joined_ ? "InSymbio" : "");
    shine.flipX = part.which.name == "viroz";
    part.shine = makeSpritePart(*part.container, shine, nullptr, frame.sheet);
    part.shine.sprite->setZIndex(1);
  }
  choosePlayablePose(item, part.which, frame.appearance, part.chosen);
  // The body sprite is rebuilt only on the first update or when the chosen pose differs from the
  // one built, so an unchanged pose keeps its running animation.
  if (!part.built || part.chosen != part.pose) {
    part.pose = part.chosen;
    part.built = true;
    // The old body sprite is removed before the new one is added, so the container never holds two
    // bodies.
    if (part.body.sprite != nullptr) part.container->removeChild(*part.body.sprite);
    SpriteDescriptor pose;
    (part.pose.animated ? pose.animationId : pose.textureId) = part.pose.name;
    pose.flipX = part.pose.flipX;
    // A pose whose name ends in fadeOut plays once and stops on its last frame instead of looping.
    pose.playOnce = part.pose.name.ends_with("fadeOut") ? PlayOnce::andStop : PlayOnce::no;
    part.body = makeSpritePart(*part.container, pose, nullptr, frame.sheet);
  }
  part.body.animate(frame.timing, frame.sheet);

  Effects effects;
  // With no record, every effect stays false.
  if (const world::PlayableRecord* record = recordOf(item, part.which.name)) {
    effects.highlighted = frame.currentCharacter == characterNameOf(item.type) &&
                          record->gameTime - record->switchedToAt < kHighlightMs;
    effects.shining = sim::shieldPercent(*record) > 0;
    effects.flashing = flashingAfterDeath(*record);
  }
  part.shine.sprite->visible = effects.shining;
  if (effects.shining) part.shine.animate(frame.timing, frame.sheet);
  // Filters are rebuilt only when an effect changes.
  if (effects != part.effects) showEffects(part, effects, frame);
}

void PlayableView::showEffects(Part& part, const Effects& effects, const ItemViewFrame& frame) {
  part.effects = effects;
  const std::uint32_t ownColour =
      part.which.name == "zozo" ? frame.effectColours.zozo : frame.effectColours.viroz;
  // The filters are pointers into frame.filters, which must outlive this container.
  std::vector<const Filter*>& filters = part.container->filters;
  filters.clear();
  // The silhouette first, so the outline keeps its own colour around it.
  if (effects.flashing) filters.push_back(&frame.filters.oneColour(ownColour));
  // A recent switch outranks the shield: a part never shows both outlines.
  if (effects.highlighted) {
    filters.push_back(&frame.filters.outline(ownColour));
  } else if (effects.shining) {
    filters.push_back(&frame.filters.outline(frame.effectColours.invulnerable));
  }
}

}  // namespace twinnel::render
