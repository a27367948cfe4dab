/*
 * Steps the options menu through a fixed list of four sheet choices and gives each its display
 * name. An option's place is matched on name and uncolourised flag together, so Korvel and its
 * uncolourised form, shown as "Speccy", are separate steps.
 */
#include "render/sprites/sprite_option.h"

#include <algorithm>
#include <array>

namespace twinnel::render {

namespace {

struct CycledSpriteOption {
  std::string_view name;
  bool uncolourised;
  std::string_view displayName;
};

constexpr std::array<CycledSpriteOption, 4> kSpriteOptionCycle = {{
    {kKorvelOptionName, false, "Korvel"},
    {kKorvelOptionName, true, "Speccy"},
    {kMirelOptionName, false, "Mirel"},
    {kDebugOptionName, false, "Debug"},
}};

// Debug is the last of the cycle, so leaving it out is stopping one short.
constexpr std::size_t kOptionsWithoutDebug = kSpriteOptionCycle.size() - 1;

std::size_t cycleIndexOf(const SpriteOption& option) {
  const auto found = std::find_if(kSpriteOptionCycle.begin(), kSpriteOptionCycle.end(), [&](const auto& entry) {
    return entry.name == option.name && entry.uncolourised == option.uncolourised;
  });
  // An option not in the list gives the list's size, 4, which both callers treat as outside the
  // cycle.
  return static_cast<std::size_t>(found - kSpriteOptionCycle.begin());
}

}  // namespace

SpriteOption defaultSpriteOption() { return {std::string(kKorvelOptionName), false}; }

std::string_view spriteOptionDisplayName(const SpriteOption& option) {
  const std::size_t index = cycleIndexOf(option);
  // Options outside the cycle are shown by their own name.
  return index < kSpriteOptionCycle.size() ? kSpriteOptionCycle[index].displayName : std::string_view(option.name);
}

SpriteOption nextSpritesOption(const SpriteOption& current, bool includeDebug) {
  const std::size_t length = includeDebug ? kSpriteOptionCycle.size() : kOptionsWithoutDebug;
  const std::size_t index = cycleIndexOf(current);
  // Without Debug the length is 3. Mirel (index 2) wraps to 0, Korvel. Debug (index 3) is not
  // below 3, so it also goes back to Korvel.
  const CycledSpriteOption& next = kSpriteOptionCycle[index < length ? (index + 1) % length : 0];
  return {std::string(next.name), next.uncolourised};
}

}  // namespace twinnel::render
