#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "render/colour/room_effect_colours.h"
#include "render/depth/projection.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_sheet_recolourer.h"
#include "render/gl/gl_texture_store.h"
#include "render/room/room_view.h"
#include "render/sprites/sprite_sheet_manager.h"
#include "render_gl/gl_context.h"
#include "render_gl/reference_picture.h"
#include "world/authoring/room_compile.h"
#include "world/build/build_room.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/camera_orientation.h"
#include "world/room/room_operations.h"

// Rooms drawn with the Korvel sheet as the build paints it, recoloured for each room as the game
// does. The rooms are small and made for the pictures, written as their authors write rooms and
// compiled like the campaign's: one per planet in a spread of hues and shades, each mostly its
// planet's architecture, so the pictures change when the walls, floors, doors or colours do,
// and not when a level is edited.

namespace twinnel::render {
namespace {

constexpr int kPictureWidth = 288;
constexpr int kPictureHeight = 256;

// A room picture: the reference's name, the room as written, its look and what happens before
// it is drawn.
struct RoomPicture {
  std::string_view name;
  std::string_view source;
  bool uncolourised = false;
  // Lifts the room's character this high (pixels) over where it was placed, as in a jump.
  double characterLift = 0;
};

std::ostream& operator<<(std::ostream& out, const RoomPicture& picture) { return out << picture.name; }

class KorvelSheetFile final : public SpriteImageFiles {
 public:
  SpriteImageFile fileFor(std::string_view) override {
    std::ifstream in(TWINNEL_KORVEL_SHEET, std::ios::binary);
    if (!in) throw std::runtime_error("the painted Korvel sheet is missing at " TWINNEL_KORVEL_SHEET);
    return {TWINNEL_KORVEL_SHEET, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
            "image/webp", std::nullopt};
  }
};

// Doors lead to rooms named after their hue, so each frame shows the colour it should.
const RoomHueLookup kDestinationHues = [](std::string_view roomId) { return world::parseName<world::Hue>(roomId); };

world::LiveRoom builtRoom(const RoomPicture& picture) {
  world::RoomCompilation compiled = world::compileRoomSource(picture.source, std::string(picture.name));
  if (!compiled.room) {
    std::string problems;
    for (const std::string& problem : compiled.problems) problems += problem + "\n";
    throw std::runtime_error("the room of " + std::string(picture.name) + " does not compile:\n" + problems);
  }
  world::BuildInputs inputs;
  inputs.newGame = true;  // the characters placed in the room come in
  world::LiveRoom room =
      world::buildRoom(std::make_shared<const nlohmann::json>(std::move(compiled.room->description)), inputs);
  if (picture.characterLift > 0) {
    const world::ItemHandle character = room.find("zozo");
    const world::Box& box = room.item(character).box();
    world::setItemPosition(room, character, {box.x, box.y, box.z + picture.characterLift});
  }
  return room;
}

// Where the middle of the room's floor lands on screen.
world::Xy floorMiddle(const world::LiveRoom& room) {
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (item.type != world::ItemType::floor) continue;
    const world::Box& box = item.box();
    return projectToScreen({box.x + box.xd / 2, box.y + box.yd / 2, 0}, world::kDefaultCameraOrientation);
  }
  return {0, 0};
}

class KorvelRoomScreenshot : public ::testing::TestWithParam<RoomPicture> {
 protected:
  static void SetUpTestSuite() {
    ensureGlContext();
    gl = std::make_unique<Gl>();
  }
  static void TearDownTestSuite() { gl.reset(); }

  // The drawing machinery, made once: loading and painting the sheet is the slow part.
  struct Gl {
    GlSceneRenderer renderer;
    GlTextureStore textures;
    GlSheetRecolourer recolourer;
    KorvelSheetFile file;
    SpriteSheetManager sheets{file, textures, &recolourer};
  };
  static std::unique_ptr<Gl> gl;
};

std::unique_ptr<KorvelRoomScreenshot::Gl> KorvelRoomScreenshot::gl;

TEST_P(KorvelRoomScreenshot, LooksAsReviewed) {
  const RoomPicture& picture = GetParam();
  const world::LiveRoom room = builtRoom(picture);
  const RoomLook look{{"Korvel", picture.uncolourised}, room.planet, room.color};
  gl->sheets.loadImage(look.option);
  gl->sheets.rebuild(look);
  RoomViewSources sources;
  sources.effectColours = effectColoursFor(look);
  sources.roomHues = &kDestinationHues;
  sources.uncolourised = picture.uncolourised;
  RoomView view(room, gl->sheets.spritesheetForCurrentRoom(), gl->renderer.solid(), world::kDefaultCameraOrientation,
                sources);
  view.root().tint = roomTintFor(look);
  // The second frame draws what the first one's depth order settled.
  view.tick(room, world::kDefaultCameraOrientation, {16, 1, false});
  view.tick(room, world::kDefaultCameraOrientation, {16, 1, false});

  const world::Xy middle = floorMiddle(room);
  const Vec2 origin{static_cast<float>(middle.x - kPictureWidth / 2), static_cast<float>(middle.y - kPictureHeight / 2)};
  expectLooksAsReviewed(readTexturePixels(gl->renderer.renderToTexture(view.root(), kPictureWidth, kPictureHeight, origin)),
                        picture.name);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, KorvelRoomScreenshot,
    ::testing::Values(
        RoomPicture{"korvel-ruradorari", R"(room ruradorari
planet ruradorari
colour cyan basic
size 5 5
door away 1 -> magenta
door left 2 -> yellow
)"},
        RoomPicture{"korvel-jail", R"(room jail
planet jail
colour white basic
size 5 5
door away 2 -> cyan
item - block 0 4 0 style=artificial
)"},
        RoomPicture{"korvel-market", R"(room market
planet market
colour yellow basic
size 5 5
door left 1 -> green
)"},
        RoomPicture{"korvel-egyptus", R"(room egyptus
planet egyptus
colour magenta basic
size 5 5
door away 2 -> white
door left 2 -> cyan
)"},
        RoomPicture{"korvel-moonbase", R"(room moonbase
planet moonbase
colour green basic
size 5 5
door away 1 -> yellow
door left 1 -> magenta
)"},
        RoomPicture{"korvel-penitentiary", R"(room penitentiary
planet penitentiary
colour cyan basic
size 5 5
door away 2 -> white
)"},
        RoomPicture{"korvel-safari", R"(room safari
planet safari
colour green basic
size 5 5
door left 2 -> yellow
)"},
        RoomPicture{"korvel-bookworld", R"(room bookworld
planet bookworld
colour white basic
size 5 5
door away 1 -> cyan
door left 2 -> magenta
)"},
        RoomPicture{"korvel-uncolourised", R"(room uncolourised
planet moonbase
colour yellow basic
size 5 5
door away 1 -> cyan
door left 2 -> magenta
item - block 0 4 0 style=artificial
)",
                    true},
        RoomPicture{"korvel-dimmed", R"(room dimmed
planet egyptus
colour yellow dimmed
size 5 5
door away 2 -> cyan
door left 1 -> magenta
)"},
        RoomPicture{"korvel-character-shadow", R"(room shadow
planet ruradorari
colour white basic
size 5 5
item - block 2 2 0 style=organic
item zozo player 2.5 1.5 1 which=zozo
)",
                    false, 8},
        RoomPicture{"korvel-raised-door", R"(room raised
planet safari
colour cyan dimmed
size 5 5
door left 2 z=1 -> magenta
door away 1 z=2 -> white
)"}),
    [](const ::testing::TestParamInfo<RoomPicture>& testCase) {
      std::string name(testCase.param.name);
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace twinnel::render
