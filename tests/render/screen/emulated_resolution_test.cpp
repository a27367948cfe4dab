/*
 * Pins down the table of emulated screens, the order nextEmulatedResolution cycles through, and
 * the default for each device type. It also checks the lookups by key: findEmulatedResolution
 * returns null for an unknown key, while emulatedResolution throws an Error that names it.
 */
#include "render/screen/emulated_resolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/error.h"

namespace twinnel::render {
namespace {

TEST(EmulatedResolution, ListsEveryScreenWithItsNameAndSizeInCycleOrder) {
  struct Expected {
    const char* key;
    const char* name;
    int width;
    int height;
  };
  // Order matters here: it is the table's index order and the order the cycle test walks.
  const std::vector<Expected> expected{{"amigaHiResPal", "Amiga Hi-Res PAL", 640, 512},
                                       {"classicMac", "Classic Mac", 512, 384},
                                       {"amigaLowResPal", "Amiga Lo-Res PAL", 320, 256},
                                       {"zxSpectrum", "ZX Spectrum", 256, 192},
                                       {"handheld", "Handheld", 256, 141}};
  ASSERT_EQ(kEmulatedResolutions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(kEmulatedResolutions[i].key, expected[i].key);
    EXPECT_EQ(kEmulatedResolutions[i].displayName, expected[i].name);
    EXPECT_EQ(kEmulatedResolutions[i].width, expected[i].width);
    EXPECT_EQ(kEmulatedResolutions[i].height, expected[i].height);
  }
}

TEST(EmulatedResolution, CyclesToTheNextKeyAndWrapsAfterTheLast) {
  EXPECT_EQ(nextEmulatedResolution("amigaHiResPal"), "classicMac");
  EXPECT_EQ(nextEmulatedResolution("classicMac"), "amigaLowResPal");
  EXPECT_EQ(nextEmulatedResolution("amigaLowResPal"), "zxSpectrum");
  EXPECT_EQ(nextEmulatedResolution("zxSpectrum"), "handheld");
  EXPECT_EQ(nextEmulatedResolution("handheld"), "amigaHiResPal");
  EXPECT_EQ(nextEmulatedResolution("c64"), "amigaHiResPal") << "an unknown key moves to the first";
}

// Only mobile differs; desktop, tablet and server all get the Spectrum.
TEST(EmulatedResolution, DefaultsToTheSpectrumButOnPhones) {
  EXPECT_EQ(defaultEmulatedResolution(DeviceType::desktop), "zxSpectrum");
  EXPECT_EQ(defaultEmulatedResolution(DeviceType::tablet), "zxSpectrum");
  EXPECT_EQ(defaultEmulatedResolution(DeviceType::server), "zxSpectrum");
  EXPECT_EQ(defaultEmulatedResolution(DeviceType::mobile), "handheld");
}

TEST(EmulatedResolution, FindsByKeyAndNamesAnUnknownOne) {
  ASSERT_NE(findEmulatedResolution("classicMac"), nullptr);
  // The pointer is checked for null first, so the dereference below cannot crash the test binary.
  EXPECT_EQ(findEmulatedResolution("classicMac")->width, 512);
  EXPECT_EQ(findEmulatedResolution("c64"), nullptr);
  // Catches by type and then compares the message, which EXPECT_THROW alone cannot check;
  // ADD_FAILURE fires only if no error escaped.
  try {
    (void)emulatedResolution("c64");
    ADD_FAILURE() << "expected an error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "no emulated resolution is called \"c64\"");
  }
}

}  // namespace
}  // namespace twinnel::render
