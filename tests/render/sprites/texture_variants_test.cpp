/*
 * Checks how a texture name maps to the variant suffixes made for it, and how a variant name
 * splits back into base and suffix. A parameterised suite passes each name to variantSuffixesFor
 * and compares the returned list, in order. Two plain tests cover variantOf: one on valid names
 * and one on the error it throws for names that have no suffix.
 */
#include "render/sprites/texture_variants.h"

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

// One texture name and the suffixes expected for it, in the order variantSuffixesFor returns them;
// an empty list means the name has no variants.
struct VariantsCase {
  std::string name;
  std::vector<std::string_view> suffixes;
};

class TextureVariants : public ::testing::TestWithParam<VariantsCase> {};

TEST_P(TextureVariants, FollowTheNamesFamily) { EXPECT_EQ(variantSuffixesFor(GetParam().name), GetParam().suffixes); }

// Suffixes follow the family, not a bare prefix: "dalek.dark.1" gets the dalek suffixes, but
// "dalekish" gets only mirrorReflection. Names that are already variants, shadow masks, door legs
// and mirror parts get none.
INSTANTIATE_TEST_SUITE_P(
    Names, TextureVariants,
    ::testing::Values(
        VariantsCase{"button", {"action=carry", "action=carryAndJump", "action=fire", "action=jump", "mirrorReflection"}},
        VariantsCase{"dalek.dark.1", {"deactivated", "doughnutted", "mirrorReflection"}},
        VariantsCase{"dalek", {"deactivated", "doughnutted", "mirrorReflection"}},
        VariantsCase{"dalekish", {"mirrorReflection"}},
        VariantsCase{"cyberman.d2", {"deactivated", "doughnutted", "mirrorReflection"}},
        VariantsCase{"bubbles.white.1", {"mirrorReflection"}},
        VariantsCase{"emperorsGuardian", {"deactivated", "mirrorReflection"}},
        VariantsCase{"conveyor.d0.3", {"deactivated", "mirrorReflection"}},
        VariantsCase{"hooter", {"deactivated", "mirrorReflection"}},
        VariantsCase{"zozo.walking.d2.1", {"deactivated", "mirrorReflection", "sceneryPlayer"}},
        VariantsCase{"viroz.idle.d4", {"mirrorReflection", "sceneryPlayer"}},
        VariantsCase{"zozo.falling.d2", {"mirrorReflection"}},
        VariantsCase{"door.frame.generic.d2.near", {"hue=cyan", "hue=green", "hue=magenta", "hue=white", "hue=yellow"}},
        VariantsCase{"generic.door.legs.base.d0", {}},
        VariantsCase{"mirror.d3.front", {}},
        VariantsCase{"mirrorBall", {"mirrorReflection"}},
        VariantsCase{"shadowMask.dalek", {}},
        VariantsCase{"dalek.deactivated", {}},
        VariantsCase{"door.frame.generic.d2.near.hue=cyan", {}}),
    [](const ::testing::TestParamInfo<VariantsCase>& testCase) {
      // Test names allow only letters, digits and underscores, so every other character becomes
      // '_'; "conveyor.d0.3" becomes "conveyor_d0_3".
      std::string name;
      // The cast to unsigned char is needed because std::isalnum is undefined for negative char
      // values.
      for (const char c : testCase.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(TextureVariants, SplitAVariantNameIntoBaseAndSuffix) {
  // The split is made at the last dot, so the base keeps its own dots and the suffix keeps its
  // '='.
  const VariantName variant = variantOf("door.frame.generic.d2.near.hue=cyan");
  EXPECT_EQ(variant.base, "door.frame.generic.d2.near");
  EXPECT_EQ(variant.suffix, "hue=cyan");
  EXPECT_EQ(variantOf("zozo.walking.d2.sceneryPlayer").base, "zozo.walking.d2");
}

TEST(TextureVariants, RefuseToSplitANameWithoutASuffix) {
  // Three kinds of name fail: a base with no suffix, a bare suffix with no base, and a suffix
  // joined to the base without a dot.
  for (const char* name : {"zozo.walking.d2", "deactivated", "dalekdeactivated"}) {
    try {
      variantOf(name);
      FAIL() << "expected an error for " << name;
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), "not a variant id: \"" + std::string(name) + "\"");
    }
  }
}

}  // namespace
}  // namespace twinnel::render
