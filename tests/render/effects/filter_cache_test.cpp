/*
 * Checks that FilterCache hands back the same filter object for a repeated kind and colour and a
 * new one for a new colour or kind. It also checks that outline filters carry their shader,
 * colour, width and padding.
 */
#include "render/effects/effect_filters.h"

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

TEST(FilterCache, MakesOneFilterPerKindAndColourAndKeepsItWhereItIs) {
  FilterCache cache;
  const Filter& outline = cache.outline(0x112233);
  EXPECT_EQ(&cache.outline(0x112233), &outline);
  EXPECT_NE(&cache.outline(0x112234), &outline);
  EXPECT_NE(&cache.oneColour(0x112233), static_cast<const Filter*>(&outline));
  EXPECT_EQ(&cache.alpha66(), &cache.alpha66());
  // The four entries are two outline colours, one single-colour filter and alpha66.
  EXPECT_EQ(cache.size(), 4u);

  EXPECT_EQ(outline.shader, &kOutlineShader);
  EXPECT_FLOAT_EQ(outline.colour[0], 0x11 / 255.0f);
  EXPECT_FLOAT_EQ(outline.colour[2], 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(outline.width, 1);
  EXPECT_FLOAT_EQ(outline.padding, 1);  // room for the outline around the drawing
  EXPECT_FLOAT_EQ(cache.alpha66().amount, 0.66f);
}

}  // namespace
}  // namespace twinnel::render
