/*
 * Tests WindowUpscale against a real store. Each test builds a Watched store, optionally with run
 * overrides, and counts the UpscaleToWindow actions it receives. WindowUpscale dispatches a record
 * when it is built, then again on update only when the window, drawable or display settings change
 * the record. The last tests check that the resolution key and the CRT filter toggle step on from
 * a value given only for the run.
 */
#include "host/window_upscale.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/store/selectors.h"
#include "render/screen/upscale_json.h"

// The store's upscale record follows the window and the display settings, and the two keys
// that change those settings step on from what the player sees, `--setting` included.

namespace twinnel::host {
namespace {

using nlohmann::json;

struct Watched {
  // The store is declared before the subscription, so it exists when subscribe is called.
  explicit Watched(json runOverrides = json::object()) : store(startingState(std::move(runOverrides))) {
    // The callback captures this, so a Watched must stay where it was built.
    counting = store.subscribe([this](const app::Action& action, const app::StoreState&) {
      if (std::holds_alternative<app::actions::UpscaleToWindow>(action)) ++dispatches;
    });
  }

  static app::StoreState startingState(json runOverrides) {
    app::StoreState state = app::initialStoreState(false);
    state.userSettings.runOverrides = std::move(runOverrides);
    return state;
  }

  // The store keeps the upscale as JSON, so it is converted back to compare it with a
  // render::Upscale.
  render::Upscale stored() const { return store.state().upscale.get<render::Upscale>(); }

  app::Store store;
  app::Store::Subscription counting;
  int dispatches = 0;
};

TEST(WindowUpscale, RecordsTheWindowsScaleFromTheStart) {
  Watched watched;
  const WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  // 1280 × 800 at 4 gives the 320 × 200 emulated size. The second value is the window width over
  // the last size: 1280 / 1280 = 1.
  const render::Upscale expected{4, 1, {320, 200}, {1280, 800}, false};
  EXPECT_EQ(upscale.upscale(), expected);
  EXPECT_EQ(watched.stored(), expected);
  EXPECT_EQ(watched.dispatches, 1);
}

TEST(WindowUpscale, ReadsTheDevicePixelRatioFromTheDrawableSize) {
  Watched watched(json{{"displaySettings.emulatedResolution", "amigaHiResPal"}});
  // A drawable twice the window's size gives a ratio of 2. In the record, 2560 / 2 = 1280 and 1440
  // / 2 = 720, and the second value is 1280 / 2560 = 0.5.
  const WindowUpscale upscale(watched.store, {1280, 720}, {2560, 1440});
  EXPECT_DOUBLE_EQ(upscale.devicePixelRatio(), 2);
  EXPECT_EQ(watched.stored(), (render::Upscale{2, 0.5, {1280, 720}, {2560, 1440}, false}));
}

TEST(WindowUpscale, DispatchesOnlyWhenTheRecordChanges) {
  Watched watched;
  WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  // Identical sizes leave the record unchanged, so nothing is dispatched.
  upscale.update({1280, 800}, {1280, 800});
  EXPECT_EQ(watched.dispatches, 1) << "nothing changed";
  upscale.update({1920, 1080}, {1920, 1080});
  EXPECT_EQ(watched.dispatches, 2);
  // 1920 × 1080 at 5 is 384 × 216.
  EXPECT_EQ(watched.stored(), (render::Upscale{5, 1, {384, 216}, {1920, 1080}, false}));
  // At 5 times the cap of 6 does not bite: the filter leaves the record as it was.
  watched.store.dispatch(app::actions::ToggleUserSetting{"displaySettings.crtFilter", std::nullopt});
  upscale.update({1920, 1080}, {1920, 1080});
  EXPECT_EQ(watched.dispatches, 2);
}

TEST(WindowUpscale, KeepsTheLastRecordWhileTheWindowHasNoSize) {
  Watched watched;
  WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  // A zero size keeps the previous scale of 4 and dispatches nothing.
  upscale.update({0, 0}, {0, 0});
  EXPECT_EQ(upscale.upscale().gameEngineUpscale, 4);
  EXPECT_EQ(watched.dispatches, 1);
}

TEST(WindowUpscale, FollowsTheResolutionKey) {
  Watched watched;
  WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  watched.store.dispatch(app::actions::SetEmulatedResolution{});  // the Spectrum's next: handheld
  upscale.update({1280, 800}, {1280, 800});
  // 256 × 160 at 5 fills 1280 × 800 exactly.
  EXPECT_EQ(watched.stored(), (render::Upscale{5, 1, {256, 160}, {1280, 800}, false}));
}

TEST(WindowUpscale, FollowsTheCrtFilterWhereItCapsTheEngine) {
  Watched watched;
  // 2560 × 1920 allows 8.
  WindowUpscale upscale(watched.store, {2560, 1920}, {2560, 1920});
  EXPECT_EQ(upscale.upscale().gameEngineUpscale, 8);
  watched.store.dispatch(app::actions::ToggleUserSetting{"displaySettings.crtFilter", std::nullopt});
  upscale.update({2560, 1920}, {2560, 1920});
  // With the filter on, the scale is capped at 6: 256 × 192 × 6 = 1536 × 1152, and 2560 / 1536
  // gives the second value, 10 / 6.
  EXPECT_EQ(watched.stored(), (render::Upscale{6, 10.0 / 6.0, {256, 192}, {1536, 1152}, false}));
}

TEST(WindowUpscale, RecordsAgainAfterAllDataIsCleared) {
  Watched watched;
  WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  watched.store.dispatch(app::actions::ClearAllData{});
  // Clearing all data empties the stored record. The next update writes it again even though the
  // window did not change.
  EXPECT_TRUE(watched.store.state().upscale.empty());
  upscale.update({1280, 800}, {1280, 800});
  EXPECT_EQ(watched.stored().gameEngineUpscale, 4);
}

TEST(DisplaySettingKeys, CycleOnFromTheResolutionARunWasGiven) {
  Watched watched(json{{"displaySettings.emulatedResolution", "classicMac"}});
  WindowUpscale upscale(watched.store, {1280, 800}, {1280, 800});
  // At 1280 × 800 this resolution scales by 2, and the next one in the cycle scales by 3.
  EXPECT_EQ(upscale.upscale().gameEngineUpscale, 2);
  watched.store.dispatch(app::actions::SetEmulatedResolution{});
  EXPECT_EQ(app::userSetting(watched.store.state(), "displaySettings.emulatedResolution"), "amigaLowResPal");
  upscale.update({1280, 800}, {1280, 800});
  EXPECT_EQ(watched.stored().gameEngineUpscale, 3);
}

TEST(DisplaySettingKeys, ToggleTheCrtFilterFromTheValueARunWasGiven) {
  Watched watched(json{{"displaySettings.crtFilter", true}});
  // The toggle starts from the override's true, so the first press turns the filter off and the
  // second turns it back on.
  watched.store.dispatch(app::actions::ToggleUserSetting{"displaySettings.crtFilter", std::nullopt});
  EXPECT_FALSE(app::booleanSetting(watched.store.state(), "displaySettings.crtFilter"));
  watched.store.dispatch(app::actions::ToggleUserSetting{"displaySettings.crtFilter", std::nullopt});
  EXPECT_TRUE(app::booleanSetting(watched.store.state(), "displaySettings.crtFilter"));
}

}  // namespace
}  // namespace twinnel::host
