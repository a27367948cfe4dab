#include "render/text/text_sprite.h"

#include <gtest/gtest.h>

#include "render/scene/fake_texture_store.h"
#include "render/text/game_font_fixture.h"

namespace twinnel::render {
namespace {

TEST(TextSprite, MakesAPictureOnlyWhenTheTextChangesAndLetsGoOfTheOldOne) {
  FakeTextureStore store;
  {
    TextSprite text(store, testGameFont(), {});
    text.setText("12");
    text.setText("12");
    EXPECT_EQ(store.uploads, 1);
    const std::uint32_t first = text.frame.texture.id;
    text.setText("13");
    EXPECT_EQ(store.uploads, 2);
    EXPECT_FALSE(store.held.contains(first));
    // Centred on its position, baseline through it: the picture hangs above and to the left.
    EXPECT_FLOAT_EQ(text.frame.pivot.x, static_cast<float>(text.frame.width) / 2);
    EXPECT_FLOAT_EQ(text.frame.pivot.y, 9);
    text.setText("");
    EXPECT_EQ(text.frame.width, 0);  // nothing to draw, nothing uploaded
    EXPECT_EQ(store.uploads, 2);
  }
  EXPECT_TRUE(store.held.empty());
}

TEST(TextSprite, AChangedTextFlashesForAHundredMillisecondsThenTakesTheLatestColour) {
  FakeTextureStore store;
  TextSprite text(store, testGameFont(), {});
  text.setColour(0x00ff00);
  text.setFlashColour(0xffffff);
  text.setText("3");
  EXPECT_EQ(text.tint, 0xffffffu);
  text.setColour(0xff0000);  // arrives during the flash
  text.tick(99);
  EXPECT_EQ(text.tint, 0xffffffu);
  text.tick(1);
  EXPECT_EQ(text.tint, 0xff0000u);
}

}  // namespace
}  // namespace twinnel::render
