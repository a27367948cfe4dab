#pragma once

#include <array>
#include <vector>

#include "app/menus/dialog_colours.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/loading_stripes.h"
#include "app/menus/menu_sprite_pictures.h"
#include "render/scene/shapes.h"
#include "render/scene/texture_store.h"
#include "render/text/bitmap_font.h"

// The menu layer on screen: a laid-out dialog turned into scene nodes once, when it is shown,
// and moved on each frame (scrolling, the loading stripes, animated sprites) without allocating.

namespace twinnel::app::menus {

// What dialogs are drawn with; everything must outlive the scene.
struct MenuSceneResources {
  render::TextureStore& textures;  // text pictures go here
  const render::BitmapFont& font;
  const render::SolidTexture& solid;
  const MenuSpritePictures& sprites;
};

// Where and when one frame shows the dialog.
struct MenuFrame {
  double scrollOffset = 0;  // of the scroll area's content, in emulated pixels
  double timeMs = 0;        // the menu clock: stripes and animated sprites follow it
  int scale = 1;            // device pixels per emulated pixel, whole
  int windowWidth = 0;      // device pixels
  int windowHeight = 0;
};

class MenuScene {
 public:
  explicit MenuScene(const MenuSceneResources& resources);
  MenuScene(const MenuScene&) = delete;
  MenuScene& operator=(const MenuScene&) = delete;

  // Makes the nodes of a dialog as laid out, in the palette of its look in `theme`, replacing the
  // dialog shown before. Called when a dialog opens or its layout changes, not every frame.
  // The layout's screen is centred in the window.
  void show(const DialogLayout& layout, const DialogPalette& palette, MenuTheme theme);
  // Nothing is drawn until a dialog is shown again.
  void hide();

  // Moves the shown dialog to this frame and answers the tree to draw over the game, in device
  // pixels from the window's top left. Allocates nothing.
  const render::SceneNode& update(const MenuFrame& frame);

  const render::SceneNode& root() const { return root_; }

 private:
  struct AnimatedSprite {
    render::Sprite* node;
    const MenuSpritePicture* picture;
    int width;
    int height;
  };

  render::SceneNode& layerNode(LayoutLayer layer);
  void addSprite(const LaidOutSprite& sprite);
  void addText(const LaidOutText& text, render::Rgba colour);
  void updateStripes(const MenuFrame& frame);

  MenuSceneResources resources_;
  render::SceneNode root_{"menu layer"};
  render::RectangleShape* border_ = nullptr;
  render::SceneNode* stripes_ = nullptr;
  std::array<render::RectangleShape*, kMaxStripeBands> stripeBands_{};
  render::SceneNode* dialog_ = nullptr;  // the emulated screen, scaled
  render::SceneNode* frameLayer_ = nullptr;
  render::SceneNode* scrolledLayer_ = nullptr;  // inside the scroll area's clip
  render::SceneNode* headerLayer_ = nullptr;
  BorderKind borderKind_ = BorderKind::none;
  MenuTheme theme_ = MenuTheme::colourised;
  Rect screen_{};
  std::vector<AnimatedSprite> animated_;
};

}  // namespace twinnel::app::menus
