#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "render/appearance/appearance_context.h"
#include "render/appearance/item_appearance.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// How far the upper sprite of a stack is raised: one block's height on screen.
inline constexpr double kStackRaise = 12;

// Writes an item's sprites into its appearance, reusing the descriptors (and their strings)
// left from the last build. Names are given in parts, joined and then given the variant suffix.
// A returned descriptor may move when the next one is added: finish with it first.
class AppearanceBuilder {
 public:
  AppearanceBuilder(const world::LiveItem& item, const AppearanceContext& context, ItemAppearance& out);
  AppearanceBuilder(const AppearanceBuilder&) = delete;
  AppearanceBuilder& operator=(const AppearanceBuilder&) = delete;
  // Drops the descriptors the build did not reach.
  ~AppearanceBuilder();

  SpriteDescriptor& still(std::initializer_list<std::string_view> nameParts);
  SpriteDescriptor& animation(std::initializer_list<std::string_view> nameParts);
  // A still flipped at the odd quarters and repeated over the item's `times`.
  SpriteDescriptor& flippedStillOverTimes(std::initializer_list<std::string_view> nameParts);

  // Sets the flip of every sprite built so far.
  void setFlip(bool flipX);
  // For the sprites that follow.
  void setVariant(std::string_view suffix) { variant_ = suffix; }

  const world::LiveItem& item() const { return item_; }
  const AppearanceContext& context() const { return context_; }
  bool flipped() const;
  bool sheetHasFrame(std::initializer_list<std::string_view> nameParts);
  bool sheetHasAnimation(std::initializer_list<std::string_view> nameParts);

 private:
  SpriteDescriptor& next();
  const std::string& joined(std::initializer_list<std::string_view> nameParts);

  const world::LiveItem& item_;
  const AppearanceContext& context_;
  ItemAppearance& out_;
  std::string_view variant_;
  std::size_t count_ = 0;
  std::string scratch_;
};

// Repeats the sprite over the item's `times`, laid out for the current quarter.
void overTimes(SpriteDescriptor& sprite, const world::LiveItem& item, const AppearanceContext& context);

// "0" to "7": the dN part of names.
std::string_view directionDigit(int number);

}  // namespace twinnel::render
