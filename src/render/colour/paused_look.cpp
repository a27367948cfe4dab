/*
 * Behind a menu, shows the chosen option's uncolourised form untinted where its colours support
 * one, otherwise the chosen option under a flat grey tint.
 */
#include "render/colour/paused_look.h"

#include "render/colour/option_colours.h"

namespace twinnel::render {

namespace {

constexpr std::uint32_t kPausedTint = 0x999999;

}  // namespace

PausedLook pausedLook(const SpriteOption& chosen) {
  if (optionColoursFor(chosen).supportsUncolourised) return {{chosen.name, true}, std::nullopt};
  return {chosen, kPausedTint};
}

}  // namespace twinnel::render
