#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "four_room_campaign.h"
#include "render/image/image_codecs.h"

// The game run as a player starts it, in a virtual screen: at a window of 1280 x 800 the Spectrum's
// screen is drawn 4 times, so every emulated pixel must be a uniform 4 x 4 block of the picture.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("twinnel-pixel-grid-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Runs the game for a few frames at the window size with the resolution, and reads its screenshot.
render::RgbaImage screenshotAt(const std::string& name, const std::string& windowSize, const std::string& resolution) {
  const fs::path folder = freshFolder(name);
  const fs::path shot = folder / "shot.png";
  // The GL driver keeps its allocations until the process ends; that is not our leak.
  const std::string command = "env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                              std::string(TWINNEL_GAME) + "' --frames 5 --new-game --data-dir '" +
                              (folder / "data").string() + "' --screenshot '" + shot.string() +
                              "' --window-size " + windowSize + " --setting 'displaySettings.emulatedResolution=\"" +
                              resolution + "\"'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command;
  const std::string bytes = testing::fileText(shot);
  if (bytes.empty()) throw std::runtime_error("no screenshot was written by: " + command);
  return render::decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Aligned blocks of `size` x `size` pixels that hold more than one colour.
int mixedBlocks(const render::RgbaImage& picture, int size) {
  int mixed = 0;
  for (int top = 0; top + size <= picture.height; top += size) {
    for (int left = 0; left + size <= picture.width; left += size) {
      const render::Rgba first = picture.at(left, top);
      bool uniform = true;
      for (int y = top; y < top + size && uniform; ++y) {
        for (int x = left; x < left + size && uniform; ++x) uniform = picture.at(x, y) == first;
      }
      if (!uniform) ++mixed;
    }
  }
  return mixed;
}

int colourCount(const render::RgbaImage& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const render::Rgba c = picture.at(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  }
  return static_cast<int>(colours.size());
}

TEST(WindowPixelGrid, EverySpectrumPixelIsAUniformFourByFourBlockAt1280x800) {
  const render::RgbaImage picture = screenshotAt("spectrum", "1280x800", "zxSpectrum");
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 800);
  EXPECT_GT(colourCount(picture), 8) << "the room is drawn, not the backdrop alone";
  EXPECT_EQ(mixedBlocks(picture, 4), 0);
}

TEST(WindowPixelGrid, TheResolutionSettingChangesTheScale) {
  // The Classic Mac's 512 x 384 fits twice: 2 x 2 blocks, finer than 4 x 4.
  const render::RgbaImage picture = screenshotAt("classic-mac", "1280x800", "classicMac");
  ASSERT_EQ(picture.width, 1280);
  EXPECT_EQ(mixedBlocks(picture, 2), 0);
  EXPECT_GT(mixedBlocks(picture, 4), 0);
}

}  // namespace
}  // namespace twinnel::host
