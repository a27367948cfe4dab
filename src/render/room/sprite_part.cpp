/*
 * Builds and runs the sprites made from sprite descriptors. makeSpritePart adds a sprite to a
 * parent node and sets its placement. For animated descriptors it starts a playback and shows the
 * playback's first picture. SpritePart::animate then advances that playback each frame and swaps
 * in a new picture only when the animation entry changes.
 */
#include "render/room/sprite_part.h"

namespace twinnel::render {

SpritePart makeSpritePart(SceneNode& parent, const SpriteDescriptor& descriptor, const GridCell* cell,
                          const LoadedSheet& sheet) {
  SpritePart part;
  part.sprite = &parent.emplaceChild<Sprite>();
  part.sprite->label = descriptor.label;
  part.sprite->flipX = descriptor.flipX;
  const world::Xy offset = cell != nullptr ? cell->offset : world::Xy{0, 0};
  // A grid cell's offset is added to the descriptor's own position.
  part.sprite->position = {static_cast<float>(descriptor.x + offset.x), static_cast<float>(descriptor.y + offset.y)};
  std::string_view firstFrame = descriptor.textureId;
  if (descriptor.animated()) {
    const Animation& animation = animationById(sheet.tables().animations, descriptor.animationId);
    PlaybackOptions options;
    options.reverse = descriptor.reverse;
    options.playOnce = descriptor.playOnce;
    options.paused = descriptor.paused;
    // The start phase follows a precedence. The descriptor's phase comes first, defaulting to 0.
    // The cell's phase overrides it, and the cell's start entry overrides both. For example, entry
    // 3 of a 12-frame animation gives 0.25.
    options.startFramePhase = descriptor.startFramePhase.value_or(0);
    if (cell != nullptr && cell->startFramePhase) options.startFramePhase = *cell->startFramePhase;
    if (cell != nullptr && cell->startEntry) {
      options.startFramePhase = static_cast<double>(*cell->startEntry) / static_cast<double>(animation.frames.size());
    }
    part.playback.emplace(animation, options);
    part.shownEntry = part.playback->currentEntry();
    firstFrame = part.playback->currentFrame();
  }
  std::optional<TextureFrame> shown = sheet.frame(firstFrame);
  // If the bug marker is also missing, an empty frame is shown.
  if (!shown) shown = sheet.frame("thisIsABug");
  part.sprite->frame = shown.value_or(TextureFrame{});
  if (descriptor.pivot) {
    part.sprite->frame.pivot = {static_cast<float>(descriptor.pivot->x), static_cast<float>(descriptor.pivot->y)};
  } else if (descriptor.anchor) {
    const TextureFrame& shownFrame = part.sprite->frame;
    // The anchor is a fraction of the first picture's size: anchor (0.5, 1) on a 24×32 frame gives
    // pivot (12, 32).
    part.sprite->frame.pivot = {static_cast<float>(descriptor.anchor->x) * static_cast<float>(shownFrame.width),
                                static_cast<float>(descriptor.anchor->y) * static_cast<float>(shownFrame.height)};
  }
  return part;
}

void SpritePart::animate(const FrameTiming& timing, const LoadedSheet& sheet) {
  // Static sprites have no playback and never change here.
  if (!playback) return;
  playback->setPaused(timing.paused);
  playback->advance(timing.elapsedMs, timing.speedFactor);
  sprite->visible = playback->visible();
  // The picture is swapped only when the shown entry moves.
  if (playback->currentEntry() == shownEntry) return;
  shownEntry = playback->currentEntry();
  const Vec2 pivot = sprite->frame.pivot;
  // A picture missing from the sheet leaves the previous picture in place.
  if (const std::optional<TextureFrame> shown = sheet.frame(playback->currentFrame())) {
    sprite->frame = *shown;
    // Animated sprites keep the anchoring they were made with.
    sprite->frame.pivot = pivot;
  }
}

}  // namespace twinnel::render
