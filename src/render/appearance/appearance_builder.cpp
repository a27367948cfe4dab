/*
 * Builds an item's sprite list in place. Each still or animation call takes the next descriptor
 * from the appearance and grows the vector only past its old length; the destructor trims whatever
 * was not reached. Names are joined from parts into the descriptor's own strings, then given the
 * variant suffix, which is set at construction and can be replaced with setVariant. Sheet lookups
 * share one scratch string.
 */
#include "render/appearance/appearance_builder.h"

#include <array>
#include <variant>

#include "render/appearance/item_variant.h"
#include "render/depth/camera_angles.h"

namespace twinnel::render {

namespace {

void assignJoined(std::string& name, std::initializer_list<std::string_view> parts) {
  name.clear();
  for (const std::string_view part : parts) name += part;
}

world::PartialXyz timesOf(const world::LiveItem& item) {
  return std::visit(
      [](const auto& config) {
        // Only config types with a times member contribute; other types and an empty times give a
        // default PartialXyz.
        if constexpr (requires { config.times; }) {
          return config.times.value_or(world::PartialXyz{});
        } else {
          return world::PartialXyz{};
        }
      },
      item.config);
}

}  // namespace

AppearanceBuilder::AppearanceBuilder(const world::LiveItem& item, const AppearanceContext& context,
                                     ItemAppearance& out)
    : item_(item), context_(context), out_(out), variant_(itemVariantSuffix(item, context)) {}

// count_ never exceeds the vector's size, so this resize only shrinks it.
AppearanceBuilder::~AppearanceBuilder() { out_.sprites.resize(count_); }

SpriteDescriptor& AppearanceBuilder::next() {
  // The vector grows only once every old descriptor has been reused; emplace_back can move the
  // earlier descriptors.
  if (count_ == out_.sprites.size()) out_.sprites.emplace_back();
  SpriteDescriptor& sprite = out_.sprites[count_++];
  // Keep the strings' memory; reset everything else.
  std::string textureId = std::move(sprite.textureId);
  std::string animationId = std::move(sprite.animationId);
  std::string label = std::move(sprite.label);
  textureId.clear();
  animationId.clear();
  label.clear();
  sprite = SpriteDescriptor{};
  sprite.textureId = std::move(textureId);
  sprite.animationId = std::move(animationId);
  sprite.label = std::move(label);
  return sprite;
}

SpriteDescriptor& AppearanceBuilder::still(std::initializer_list<std::string_view> nameParts) {
  SpriteDescriptor& sprite = next();
  assignJoined(sprite.textureId, nameParts);
  appendVariant(sprite.textureId, variant_);
  return sprite;
}

SpriteDescriptor& AppearanceBuilder::animation(std::initializer_list<std::string_view> nameParts) {
  SpriteDescriptor& sprite = next();
  assignJoined(sprite.animationId, nameParts);
  appendVariant(sprite.animationId, variant_);
  return sprite;
}

SpriteDescriptor& AppearanceBuilder::flippedStillOverTimes(std::initializer_list<std::string_view> nameParts) {
  SpriteDescriptor& sprite = still(nameParts);
  // The flip follows the quarter: spritesFlipped decides it from context_.quarter.
  sprite.flipX = flipped();
  overTimes(sprite, item_, context_);
  return sprite;
}

void AppearanceBuilder::setFlip(bool flipX) {
  for (std::size_t index = 0; index < count_; ++index) out_.sprites[index].flipX = flipX;
}

bool AppearanceBuilder::flipped() const { return spritesFlipped(context_.quarter); }

const std::string& AppearanceBuilder::joined(std::initializer_list<std::string_view> nameParts) {
  // Every call overwrites scratch_, so the returned reference holds only until the next call.
  assignJoined(scratch_, nameParts);
  return scratch_;
}

bool AppearanceBuilder::sheetHasFrame(std::initializer_list<std::string_view> nameParts) {
  return context_.sheet.frames.contains(joined(nameParts));
}

bool AppearanceBuilder::sheetHasAnimation(std::initializer_list<std::string_view> nameParts) {
  return context_.sheet.animations.contains(joined(nameParts));
}

void overTimes(SpriteDescriptor& sprite, const world::LiveItem& item, const AppearanceContext& context) {
  sprite.times = timesOf(item);
  // Stores the address of the context's quarter, so the sprite reads it through the context.
  sprite.cameraQuarterAngle = &context.quarter;
}

std::string_view directionDigit(int number) {
  static constexpr std::array<std::string_view, 8> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7"};
  // Masking with 7 wraps any int into 0 to 7: 9 gives "1", and -1 gives "7".
  return kDigits[static_cast<std::size_t>(number & 7)];
}

}  // namespace twinnel::render
