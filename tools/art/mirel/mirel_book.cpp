#include "art/mirel/mirel_book.h"

#include <string>
#include <string_view>
#include <utility>

#include "art/families/korvel_art.h"
#include "art/mirel/mirel_inks.h"
#include "art/sheet/compose_sheet.h"
#include "render/colour/sheet_groups.h"
#include "render/sprites/option_tables.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/sprites/texture_variants.h"

namespace twinnel::art {

namespace {

const render::SpriteOption kMirel{std::string(render::kMirelOptionName), false};

// Whether Mirel's recolouring puts the room's hue into the picture's key colours: floors, walls
// and screens in every room, door frames and buttons in their variants.
bool keepsRoomHue(const std::string& name) {
  const render::RoomLook look{kMirel, world::Planet::ruradorari, {}};
  if (render::baseGroupOf(name, look) == render::SheetGroup::lightDark) return true;
  for (const std::string_view suffix : render::variantSuffixesFor(name)) {
    const bool hueVariant = suffix.starts_with("hue=") || suffix.starts_with("action=");
    if (hueVariant && render::variantGroupOf(name, suffix, look)) return true;
  }
  return false;
}

Painter inMirelInks(Painter korvelPainter, bool keepsHue) {
  return [paint = std::move(korvelPainter), keepsHue](const ArtSpec& spec) {
    RgbaImage picture = paint(spec);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) picture.set(x, y, mirelInkOf(picture.at(x, y), keepsHue));
    return picture;
  };
}

}  // namespace

ArtBook mirelArtBook() {
  const ArtBook sculpted = sculptedArtBook(render::mirelPlayable());
  ArtBook book;
  for (const auto& [name, frame] : framesToPaint(render::metadataFor(kMirel))) {
    const ArtEntry* entry = sculpted.find(name);
    if (entry == nullptr) continue;
    // Drawn for Mirel's own frame: its pivots need not be Korvel's.
    book.add(name, specOf(frame), inMirelInks(entry->paint, keepsRoomHue(name)));
  }
  return book;
}

}  // namespace twinnel::art
