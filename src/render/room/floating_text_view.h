#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/scene/render_layer.h"
#include "render/text/text_sprite.h"
#include "world/catalogue/item_configs.h"

namespace twinnel::render {

// What floating texts are drawn with: where their pictures go, the font, and the colours they
// fade through (dark to light).
struct TextResources {
  TextureStore* textures = nullptr;
  const BitmapFont* font = nullptr;
  std::span<const std::uint32_t> floatingTextGradient;
};

// Lines of text that rise out of an item and fade, drawn above every item. Line t starts 12
// pixels below line t - 1 and shows while it rises through 36 pixels.
class FloatingTextView {
 public:
  FloatingTextView(SceneNode& parent, RenderLayer& frontLayer, const TextResources& resources,
                   const world::FloatingTextConfig& config);
  ~FloatingTextView();
  FloatingTextView(const FloatingTextView&) = delete;
  FloatingTextView& operator=(const FloatingTextView&) = delete;

  void update(double roomTime, double elapsedMs);

 private:
  SceneNode& parent_;
  SceneNode& container_;
  std::vector<TextSprite*> lines_;
  std::vector<std::uint32_t> fade_;
  double appearedAt_ = 0;
  bool sway_ = false;
};

}  // namespace twinnel::render
