/*
 * Checks computeUpscale, which splits a window's whole-number upscale for an emulated screen into
 * two parts. The engine does an integer part, capped by maximumCanvasUpscale, and cssUpscale
 * carries the remaining factor. computeUpscale also picks the engine screen size, the canvas size
 * and whether to turn a phone's upright view. Further tests cover totalUpscale, the centred
 * shownArea and the JSON form of Upscale.
 */
#include "render/screen/upscale.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "render/screen/upscale_json.h"

namespace twinnel::render {
namespace {

struct UpscaleCase {
  const char* what;
  UpscaleInputs inputs;
  Upscale expected;
};

// Builds desktop inputs; the cap passed in depends on crtFilter, so the filter only matters once
// the fitting scale exceeds 6.
UpscaleInputs desktop(double width, double height, std::string_view resolution, double ratio = 1,
                      bool crtFilter = false) {
  return {width, height, resolution, ratio, DeviceType::desktop, maximumCanvasUpscale(crtFilter)};
}

TEST(ComputeUpscale, MatchesEveryWorkedCase) {
  // Traced for the first case: 1920 / 256 is 7.5 and 1080 / 192 is 5.625, so 5 fits, and 1920 / 5
  // by 1080 / 5 gives the 384 x 216 engine screen. At 4K the fit is min(15, 11.25) = 11; the cap
  // of 6 leaves 11 / 6 for cssUpscale, and 3840 / 11 truncates to 349.
  const std::vector<UpscaleCase> cases{
      {"a 1920 x 1080 desktop window at ratio 1 with the Spectrum: 5 times, all in the engine",
       desktop(1920, 1080, "zxSpectrum"),
       {5, 1, {384, 216}, {1920, 1080}, false}},
      {"1280 x 720 at ratio 2 with the Amiga hi-res screen: twice, shown at half size per logical pixel",
       desktop(1280, 720, "amigaHiResPal", 2),
       {2, 0.5, {1280, 720}, {2560, 1440}, false}},
      {"4K with the CRT filter and the Spectrum: 11 times, 6 in the engine, 11/6 when shown",
       desktop(3840, 2160, "zxSpectrum", 1, true),
       {6, 11.0 / 6.0, {349, 196}, {2095, 1179}, false}},
      {"4K without the filter: up to 8 in the engine",
       desktop(3840, 2160, "zxSpectrum"),
       {8, 11.0 / 8.0, {349, 196}, {2793, 1571}, false}},
      {"a window smaller than the resolution still gets scale 1 and shows a part",
       desktop(200, 150, "zxSpectrum"),
       {1, 1, {200, 150}, {200, 150}, false}},
      {"a window of 1280 x 800 with the Spectrum: 4 times, fitting exactly",
       desktop(1280, 800, "zxSpectrum"),
       {4, 1, {320, 200}, {1280, 800}, false}},
      {"the handheld screen in the initial window",
       desktop(800, 600, "handheld"),
       {3, 1, {266, 200}, {800, 600}, false}},
      {"a phone held upright is treated as landscape, turned, with the sizes swapped",
       {390, 844, "handheld", 3, DeviceType::mobile, maximumCanvasUpscale(true)},
       {6, 8.0 / 6.0 / 3.0, {316, 146}, {1899, 878}, true}},
      {"a phone held sideways is not turned",
       {844, 390, "handheld", 3, DeviceType::mobile, maximumCanvasUpscale(true)},
       {6, 8.0 / 6.0 / 3.0, {316, 146}, {1899, 878}, false}},
      {"a tall desktop window is never turned",
       desktop(600, 900, "zxSpectrum"),
       {2, 1, {300, 450}, {600, 900}, false}},
  };
  // For the upright phone the sizes swap to 844 x 390, which at ratio 3 is 2532 x 1170 device
  // pixels. That gives min(9.89, 8.29), so 8. The cap of 6 leaves 8 / 6, and dividing by the ratio
  // gives the expected cssUpscale.
  for (const UpscaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Upscale upscale = computeUpscale(c.inputs);
    EXPECT_EQ(upscale.gameEngineUpscale, c.expected.gameEngineUpscale);
    EXPECT_DOUBLE_EQ(upscale.cssUpscale, c.expected.cssUpscale);
    EXPECT_EQ(upscale.gameEngineScreenSize, c.expected.gameEngineScreenSize);
    EXPECT_EQ(upscale.canvasSize, c.expected.canvasSize);
    EXPECT_EQ(upscale.rotate90, c.expected.rotate90);
  }
}

TEST(ComputeUpscale, CapsTheEngineAt6WithTheCrtFilterAnd8Without) {
  EXPECT_EQ(maximumCanvasUpscale(true), 6);
  EXPECT_EQ(maximumCanvasUpscale(false), 8);
  // 10 times fits: the filter keeps the engine at 6, without it 8 is allowed.
  EXPECT_EQ(computeUpscale(desktop(2560, 1920, "zxSpectrum", 1, true)).gameEngineUpscale, 6);
  EXPECT_EQ(computeUpscale(desktop(2560, 1920, "zxSpectrum", 1, false)).gameEngineUpscale, 8);
  // Below the caps the filter makes no difference.
  EXPECT_EQ(computeUpscale(desktop(1280, 960, "zxSpectrum", 1, true)), computeUpscale(desktop(1280, 960, "zxSpectrum")));
}

TEST(ComputeUpscale, NamesAnUnknownResolution) {
  // An unknown key makes computeUpscale throw rather than fall back to the first entry as
  // nextEmulatedResolution does.
  EXPECT_THROW((void)computeUpscale(desktop(800, 600, "c64")), Error);
}

TEST(Upscale, TotalIsTheEngineShareTimesTheRest) {
  // The total is gameEngineUpscale times cssUpscale: 5 × 1, 2 × 0.5 and 6 × 11/6.
  EXPECT_DOUBLE_EQ(totalUpscale(computeUpscale(desktop(1920, 1080, "zxSpectrum"))), 5);
  EXPECT_DOUBLE_EQ(totalUpscale(computeUpscale(desktop(1280, 720, "amigaHiResPal", 2))), 1);
  EXPECT_DOUBLE_EQ(totalUpscale(computeUpscale(desktop(3840, 2160, "zxSpectrum", 1, true))), 11);
}

TEST(Upscale, ShowsTheScreenAtTheWholeFactorCentredInTheWindow) {
  EXPECT_EQ(shownArea(computeUpscale(desktop(1280, 800, "zxSpectrum")), 1, {1280, 800}),
            (ShownArea{0, 0, 1280, 800}));
  // 384 x 216 at 5 leaves nothing over; 349 x 196 at 11 leaves one column and 4 rows.
  EXPECT_EQ(shownArea(computeUpscale(desktop(1920, 1080, "zxSpectrum")), 1, {1920, 1080}),
            (ShownArea{0, 0, 1920, 1080}));
  // The leftover is halved and rounded down for the offset: one column gives 0, four rows give 2,
  // and the handheld's two columns below give 1.
  EXPECT_EQ(shownArea(computeUpscale(desktop(3840, 2160, "zxSpectrum", 1, true)), 1, {3840, 2160}),
            (ShownArea{0, 2, 3839, 2156}));
  // At ratio 2 the window's 2560 x 1440 device pixels are filled.
  EXPECT_EQ(shownArea(computeUpscale(desktop(1280, 720, "amigaHiResPal", 2)), 2, {2560, 1440}),
            (ShownArea{0, 0, 2560, 1440}));
  // 800 x 600 with the handheld screen: 266 x 200 at 3 is 798 x 600.
  EXPECT_EQ(shownArea(computeUpscale(desktop(800, 600, "handheld")), 1, {800, 600}), (ShownArea{1, 0, 798, 600}));
}

TEST(UpscaleJson, UsesTheGameFieldNamesAndReadsBack) {
  const Upscale upscale = computeUpscale(desktop(1920, 1080, "zxSpectrum"));
  const nlohmann::json json = upscale;
  // Field names match the struct's member names, and the sizes serialise as objects with x and y.
  EXPECT_EQ(json, nlohmann::json::parse(R"({"gameEngineUpscale": 5, "cssUpscale": 1.0,
      "gameEngineScreenSize": {"x": 384, "y": 216}, "canvasSize": {"x": 1920, "y": 1080}, "rotate90": false})"));
  EXPECT_EQ(json.get<Upscale>(), upscale);
}

TEST(UpscaleJson, NamesARecordItCannotRead) {
  try {
    (void)nlohmann::json{{"gameEngineUpscale", 5}}.get<Upscale>();
    ADD_FAILURE() << "expected an error";
  } catch (const Error& error) {
    // The message embeds the JSON it could not read, in compact form.
    EXPECT_EQ(error.message(), R"(not an upscale record: {"gameEngineUpscale":5})");
  }
}

}  // namespace
}  // namespace twinnel::render
