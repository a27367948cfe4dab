/*
 * Checks choosePlayablePose, which picks a sprite name and whether it animates from a character's
 * action, facing, load, jump speed, teleport or reflection. It also checks PlayableView, which
 * builds the body parts for zozo, viroz or both joined and adds outline and silhouette filters.
 * Each PlayableView test ticks the view through PlayableScene, one frame at a time, with the
 * context, sheet, timing and currently chosen character.
 */
#include "render/room/playable_view.h"

#include <gtest/gtest.h>

#include <string>

#include "render/appearance/art_direction.h"
#include "render/effects/effect_filters.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/appearance/appearance_fixtures.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;

const SpriteTables& korvelTables() { return spriteTablesFor(metadataFor(SpriteOption{"Korvel", false})); }

// Facing the viewer, where our art has idle and blinking poses.
constexpr world::Xyz kTowards{0, -1, 0};
// Facing away, where it has neither.
constexpr world::Xyz kAway{0, 1, 0};

// Gives the item a record for each character it contains: viroz gets only the viroz record, zozo
// only the zozo one, and twinnel both.
world::LiveItem characterOf(world::ItemType type, world::CharacterAction action, const world::Xyz& facing = kTowards) {
  world::LiveItem item = itemOf(type);
  auto& character = std::get<world::CharacterPayload>(item.payload);
  character.action = action;
  character.facing = facing;
  if (type != world::ItemType::viroz) character.zozo.emplace();
  if (type != world::ItemType::zozo) character.viroz.emplace();
  return item;
}

struct PoseCase {
  std::string label;
  world::ItemType type;
  world::CharacterAction action;
  bool upperHalf = false;
  double upwardSpeed = 0;
  bool teleporting = false;
  bool stoodOn = false;
  bool reflection = false;
  std::string expected;  // with <d> for the direction part; "anim:" for animations
  world::Xyz facing = kTowards;
};

class PlayablePoses : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PlayablePoses, FollowTheCharactersAction) {
  const PoseCase& testCase = GetParam();
  AppearanceScene scene;
  scene.sheet = korvelTables();
  scene.reflection = testCase.reflection;
  scene.room.roomTime = 5000;
  world::LiveItem item = characterOf(testCase.type, testCase.action, testCase.facing);
  // The jump cases set their upward speed on the gravity velocity.
  if (testCase.upwardSpeed != 0) item.state.vels.set(world::Velocity::gravity, {0, 0, testCase.upwardSpeed});
  if (testCase.teleporting) std::get<world::CharacterPayload>(item.payload).teleporting.emplace();
  if (testCase.stoodOn) item.state.stoodOnUntilRoomTime = 4800;  // stepped off 200 ms ago
  // Every type except viroz, twinnel included, is posed as its zozo part.
  const std::string_view partName = testCase.type == world::ItemType::viroz ? "viroz" : "zozo";
  PlayablePose pose;
  choosePlayablePose(item, {partName, testCase.upperHalf}, scene.context(), pose);

  std::string expected = testCase.expected;
  const std::size_t marker = expected.find("<d>");
  if (marker != std::string::npos) {
    // art8 turns the facing into the direction number used in sprite names, so the expected string
    // follows however the context's camera maps that facing.
    expected.replace(marker, 3, "d" + std::to_string(art8(testCase.facing, scene.context())));
  }
  EXPECT_EQ((pose.animated ? "anim:" : "") + pose.name, expected);
}

using world::CharacterAction;
using world::ItemType;
// An upward speed of 0.05 gives walking frame 1, and 0.01, near the top of the jump, gives frame
// 2. A load makes zozo blink when it faces the viewer; facing away, with no such art, it stands on
// walking frame 2, while viroz keeps idling under a load. Death and teleport share the fadeOut
// animation, which has no direction.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayablePoses,
    ::testing::Values(
        PoseCase{"idle", ItemType::zozo, CharacterAction::idle, false, 0, false, false, false, "anim:zozo.idle.<d>"},
        PoseCase{"idleWithoutArtStands", ItemType::zozo, CharacterAction::idle, false, 0, false, true, false,
                 "zozo.walking.<d>.2", kAway},
        PoseCase{"walking", ItemType::viroz, CharacterAction::moving, false, 0, false, false, false,
                 "anim:viroz.walking.<d>"},
        PoseCase{"riderDoesNotWalk", ItemType::twinnel, CharacterAction::moving, true, 0, false, false, false,
                 "anim:zozo.idle.<d>"},
        PoseCase{"jumpRising", ItemType::zozo, CharacterAction::jumping, false, 0.05, false, false, false,
                 "zozo.walking.<d>.1"},
        PoseCase{"jumpTopping", ItemType::zozo, CharacterAction::jumping, false, 0.01, false, false, false,
                 "zozo.walking.<d>.2"},
        PoseCase{"falling", ItemType::viroz, CharacterAction::falling, false, 0, false, false, false,
                 "viroz.falling.<d>"},
        PoseCase{"zozoUnderALoadBlinks", ItemType::zozo, CharacterAction::idle, false, 0, false, true, false,
                 "zozo.blinking.<d>"},
        PoseCase{"virozNeverBlinksForALoad", ItemType::viroz, CharacterAction::idle, false, 0, false, true, false,
                 "anim:viroz.idle.<d>"},
        PoseCase{"dying", ItemType::zozo, CharacterAction::death, false, 0, false, false, false, "anim:zozo.fadeOut"},
        PoseCase{"teleporting", ItemType::viroz, CharacterAction::moving, false, 0, true, false, false,
                 "anim:viroz.fadeOut"},
        PoseCase{"reflected", ItemType::viroz, CharacterAction::falling, false, 0, false, false, true,
                 "viroz.falling.<d>.mirrorReflection"}),
    [](const ::testing::TestParamInfo<PoseCase>& testCase) { return testCase.param.label; });

// A playable view over a sheet of the real tables, ticked one frame at a time.
struct PlayableScene {
  AppearanceScene appearance;
  // A 1024 × 1024 texture that uses the same tables the poses are checked against.
  LoadedSheet sheet{TextureRef{1, 1024, 1024}, korvelTables()};
  SceneNode root;
  // Declared after root, so root exists when these children are made.
  SceneNode& body = root.emplaceChild<SceneNode>("itemGraphics");
  RenderLayer& front = root.emplaceChild<RenderLayer>("frontLayer");
  FilterCache filters;
  SolidTexture solid{TextureRef{2, 1, 1}};
  FrameTiming timing{16, 1, false};
  // The character the frame treats as current; outlines are shown only for it.
  world::CharacterName current = world::CharacterName::zozo;

  PlayableScene() { appearance.sheet = korvelTables(); }

  void tick(PlayableView& view, const world::LiveItem& item) {
    const AppearanceContext context = appearance.context();
    const ItemViewFrame frame{context, sheet, timing, front, {}, filters, kDebugEffectColours, solid, current};
    view.update(item, frame);
  }
  const SceneNode& part(std::size_t index) const { return *body.children()[index]; }
};

TEST(PlayableView, JoinedCharactersStackZideAboveZevur) {
  PlayableScene scene;
  PlayableView view(scene.body, ItemType::twinnel);
  scene.tick(view, characterOf(ItemType::twinnel, CharacterAction::idle));
  ASSERT_EQ(scene.body.children().size(), 2u);
  EXPECT_EQ(scene.part(0).label, "viroz");
  // The twinnel shows viroz at the base and zozo 12 higher, since screen y grows downward.
  EXPECT_EQ(scene.part(0).position.y, 0);
  EXPECT_EQ(scene.part(1).label, "zozo");
  EXPECT_EQ(scene.part(1).position.y, -12);
}

TEST(PlayableView, OutlinesTheCharacterJustSwitchedToWhileItIsCurrent) {
  PlayableScene scene;
  PlayableView view(scene.body, ItemType::zozo);
  world::LiveItem item = characterOf(ItemType::zozo, CharacterAction::idle);
  auto& record = *std::get<world::CharacterPayload>(item.payload).zozo;
  record.switchedToAt = 1000;
  // Filters are compared by address, so the cache must hand back the same Filter for a colour on
  // each call.
  const Filter& zideOutline = scene.filters.outline(kDebugEffectColours.zozo);

  record.gameTime = 1700;
  // At 700 ms after the switch, with zozo current, the outline shows.
  scene.tick(view, item);
  EXPECT_EQ(scene.part(0).filters, (std::vector<const Filter*>{&zideOutline}));

  // With the same record but viroz current, the outline is dropped at once.
  scene.current = world::CharacterName::viroz;
  scene.tick(view, item);
  EXPECT_TRUE(scene.part(0).filters.empty());

  scene.current = world::CharacterName::zozo;
  record.gameTime = 1750;  // 750 ms on: over
  scene.tick(view, item);
  EXPECT_TRUE(scene.part(0).filters.empty());
}

TEST(PlayableView, AShieldShinesAndOutlinesAndADeathFlashesASilhouette) {
  PlayableScene scene;
  PlayableView view(scene.body, ItemType::viroz);
  world::LiveItem item = characterOf(ItemType::viroz, CharacterAction::idle);
  auto& record = *std::get<world::CharacterPayload>(item.payload).viroz;
  record.gameTime = 10000;
  record.shieldCollectedAt = 9000;
  scene.tick(view, item);
  // The shine is the body part's child at z index 1.
  const auto shine = [&] {
    for (const auto& child : scene.part(0).children()) {
      if (child->zIndex() == 1) return child->visible;
    }
    return false;
  };
  EXPECT_TRUE(shine());
  // At 1000 ms after the shield was collected, the shine is visible and the outline uses the
  // invulnerable colour.
  const Filter& shieldOutline = scene.filters.outline(kDebugEffectColours.invulnerable);
  EXPECT_EQ(scene.part(0).filters, (std::vector<const Filter*>{&shieldOutline}));

  record.shieldCollectedAt = world::kNever;
  const Filter& silhouette = scene.filters.oneColour(kDebugEffectColours.viroz);
  // Lit for the last 50 ms of every 200 after a death, for 1.5 s.
  struct Moment {
    double sinceDeath;
    bool lit;
  };
  for (const Moment moment : {Moment{0, false}, Moment{149, false}, Moment{150, true}, Moment{199, true},
                              Moment{200, false}, Moment{1350, true}, Moment{1550, false}}) {
    // For example, 1350 ms is 150 ms into its 200 ms cycle, so it is lit, while 1550 is past 1.5
    // s, so it stays dark at the same point in the cycle.
    record.lastDiedAt = record.gameTime - moment.sinceDeath;
    scene.tick(view, item);
    EXPECT_EQ(scene.part(0).filters,
              moment.lit ? std::vector<const Filter*>{&silhouette} : std::vector<const Filter*>{})
        << moment.sinceDeath << " ms after the death";
  }
  // With the shield time set to kNever, the shine is hidden again.
  EXPECT_FALSE(shine());
}

}  // namespace
}  // namespace twinnel::render
