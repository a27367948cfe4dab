/*
 * Turns a laid-out dialog into scene nodes and moves them per frame. The root holds a full-window
 * border rectangle, a fixed set of stripe bands and a dialog node, all made once in the
 * constructor. show() rebuilds the dialog node's children as frame, clipped scrolled and header
 * layers and fills them with fills, sprites and text. update() then only sets positions, scale and
 * animation frames. The stored raw pointers point into nodes owned by the tree, so the layer
 * pointers and animated_ are valid only between one show() and the next removeChildren().
 */
#include "app/menus/menu_scene.h"

#include <cmath>

#include "render/text/text_sprite.h"

namespace twinnel::app::menus {

namespace {

// Packs the colour as 0xRRGGBB; alpha goes separately through opacityOf.
std::uint32_t rgbOf(render::Rgba colour) {
  return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
}

float opacityOf(render::Rgba colour) { return static_cast<float>(colour.a) / 255.0f; }

// Rows and columns of the menu land on whole emulated pixels.
float wholePixels(double emulated) { return static_cast<float>(std::round(emulated)); }

}  // namespace

MenuScene::MenuScene(const MenuSceneResources& resources) : resources_(resources) {
  // Hidden until the first show(), so update() draws nothing before a dialog exists.
  root_.visible = false;
  border_ = &root_.emplaceChild<render::RectangleShape>(resources_.solid, 0.0f, 0.0f, 0u);
  border_->label = "border";
  stripes_ = &root_.emplaceChild<render::SceneNode>("loading stripes");
  // Every band is made here so updateStripes only shows, hides and moves them.
  for (render::RectangleShape*& band : stripeBands_) {
    band = &stripes_->emplaceChild<render::RectangleShape>(resources_.solid, 0.0f, 0.0f, 0u);
  }
  dialog_ = &root_.emplaceChild<render::SceneNode>("dialog");
}

void MenuScene::show(const DialogLayout& layout, const DialogPalette& palette, MenuTheme theme) {
  theme_ = theme;
  borderKind_ = palette.border;
  screen_ = layout.screen;
  // The plain border and the loading stripes each show only for their own border kind.
  border_->visible = palette.border == BorderKind::plain;
  border_->fill = rgbOf(palette[ColourRole::border]);
  border_->alpha = opacityOf(palette[ColourRole::border]);
  stripes_->visible = palette.border == BorderKind::loadingStripes;

  // Removing the children frees the nodes that the layer pointers and animated_ point at, so both
  // are rebuilt below.
  dialog_->removeChildren();
  animated_.clear();
  frameLayer_ = &dialog_->emplaceChild<render::SceneNode>("frame");
  // The scroll area's content shows only inside the area; the header stays on top of it.
  auto& clip = dialog_->emplaceChild<render::SceneNode>("scroll area");
  // The mask's white fill and position match the scroll area in emulated pixels; it lives under
  // the dialog node and so scales with it.
  auto& clipShape = dialog_->emplaceChild<render::RectangleShape>(
      resources_.solid, static_cast<float>(layout.scrollArea.width), static_cast<float>(layout.scrollArea.height),
      0xffffffu);
  clipShape.position = {static_cast<float>(layout.scrollArea.x), static_cast<float>(layout.scrollArea.y)};
  clipShape.visible = false;  // a mask, not content
  clip.mask = &clipShape;
  scrolledLayer_ = &clip.emplaceChild<render::SceneNode>("scrolled");
  headerLayer_ = &dialog_->emplaceChild<render::SceneNode>("header");

  // Within each layer: fills, then sprites, then text over both.
  for (const LaidOutFill& fill : layout.fills) {
    const render::Rgba colour = palette[fill.colour];
    // Transparent or empty fills make no node.
    if (colour.a == 0 || fill.rect.width <= 0 || fill.rect.height <= 0) continue;
    auto& shape = layerNode(fill.layer).emplaceChild<render::RectangleShape>(
        resources_.solid, static_cast<float>(fill.rect.width), static_cast<float>(fill.rect.height), rgbOf(colour));
    shape.position = {static_cast<float>(fill.rect.x), static_cast<float>(fill.rect.y)};
    shape.alpha = opacityOf(colour);
  }
  for (const LaidOutSprite& sprite : layout.sprites) addSprite(sprite);
  for (const LaidOutText& text : layout.texts) addText(text, palette[text.colour]);
  root_.visible = true;
}

void MenuScene::hide() {
  root_.visible = false;
  dialog_->removeChildren();
  animated_.clear();
}

// Frame is also the fallback layer for any value the switch does not return on.
render::SceneNode& MenuScene::layerNode(LayoutLayer layer) {
  switch (layer) {
    case LayoutLayer::header:
      return *headerLayer_;
    case LayoutLayer::scrolled:
      return *scrolledLayer_;
    case LayoutLayer::frame:
      break;
  }
  return *frameLayer_;
}

void MenuScene::addSprite(const LaidOutSprite& sprite) {
  // A class the sheet lacks shows nothing, as an unknown style class would.
  const MenuSpritePicture* picture = resources_.sprites.find(sprite.texture);
  if (picture == nullptr) return;
  auto& node = layerNode(sprite.layer).emplaceChild<render::Sprite>(
      resources_.sprites.frameAt(*picture, 0, sprite.rect.width, sprite.rect.height));
  node.label = sprite.texture;
  node.position = {static_cast<float>(sprite.rect.x), static_cast<float>(sprite.rect.y)};
  if (picture->animated()) animated_.push_back({&node, picture, sprite.rect.width, sprite.rect.height});
}

void MenuScene::addText(const LaidOutText& text, render::Rgba colour) {
  // Transparent or empty text makes no node.
  if (colour.a == 0 || text.text.empty()) return;
  auto& node = layerNode(text.layer).emplaceChild<render::TextSprite>(
      resources_.textures, resources_.font, render::TextStyle{.doubleHeight = text.doubleHeight}, text.text);
  node.setText(text.text);
  node.setColour(rgbOf(colour));
  node.alpha = opacityOf(colour);
  // The text's picture starts one pixel above and left of its first glyph's top left, which
  // goes on the line's top left.
  node.position = {static_cast<float>(text.x) - 1 + node.frame.pivot.x,
                   static_cast<float>(text.y) - 1 + node.frame.pivot.y};
}

const render::SceneNode& MenuScene::update(const MenuFrame& frame) {
  // Returns the hidden root so the caller always gets a tree to draw.
  if (!root_.visible) return root_;
  const float scale = static_cast<float>(frame.scale);
  dialog_->scale = {scale, scale};
  // Centres the emulated screen in the window: a 1000-pixel window showing 320 × 3 = 960 pixels
  // gets an offset of 20.
  dialog_->position = {std::floor(static_cast<float>(frame.windowWidth - screen_.width * frame.scale) / 2),
                       std::floor(static_cast<float>(frame.windowHeight - screen_.height * frame.scale) / 2)};
  // Scrolling moves by whole device pixels, so text stays sharp while it glides.
  scrolledLayer_->position.y = -static_cast<float>(std::round(frame.scrollOffset * frame.scale)) / scale;
  // The border sits under the root, not the scaled dialog node, so it is sized in device pixels to
  // the whole window.
  border_->width = static_cast<float>(frame.windowWidth);
  border_->height = static_cast<float>(frame.windowHeight);
  if (borderKind_ == BorderKind::loadingStripes) updateStripes(frame);
  for (const AnimatedSprite& sprite : animated_) {
    sprite.node->frame = resources_.sprites.frameAt(*sprite.picture, frame.timeMs, sprite.width, sprite.height);
  }
  return root_;
}

void MenuScene::updateStripes(const MenuFrame& frame) {
  const double scale = frame.scale;
  // Bands are asked for in emulated pixels over the window's height divided by the scale.
  const StripeBands bands = loadingStripes(frame.timeMs, frame.windowHeight / scale, theme_);
  for (std::size_t i = 0; i < stripeBands_.size(); ++i) {
    render::RectangleShape& band = *stripeBands_[i];
    band.visible = i < bands.count;
    if (!band.visible) continue;
    const StripeBand& stripe = bands.bands[i];
    // Both edges are rounded before scaling, and the height is taken between the rounded edges, so
    // bands that share an edge meet with no gap. At scale 3, edges 10.4 and 20.6 become 30 and 63,
    // a height of 33.
    const float top = wholePixels(stripe.y0) * static_cast<float>(scale);
    band.position = {0, top};
    band.width = static_cast<float>(frame.windowWidth);
    band.height = wholePixels(stripe.y1) * static_cast<float>(scale) - top;
    band.fill = rgbOf(stripe.colour);
  }
}

}  // namespace twinnel::app::menus
