#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "render/image/rgba_image.h"
#include "render/sprites/sprite_tables.h"

// Every picture of a sheet, by frame name: the size and anchor it is drawn for and how to paint
// it. The families of art fill one book; the sheet is composed from it.

namespace twinnel::art {

using render::FramePivot;
using render::Rgba;
using render::RgbaImage;

// What a picture is drawn for: its size and the point placed on the item's projected position
// (none: the bottom centre, as the game anchors frames without a pivot).
struct ArtSpec {
  int w = 0;
  int h = 0;
  std::optional<FramePivot> pivot;
  friend bool operator==(const ArtSpec&, const ArtSpec&) = default;
};

// Where the item's projected position falls in the picture, in picture pixels.
struct ScreenPoint {
  double x = 0;
  double y = 0;
};
ScreenPoint anchorOf(const ArtSpec& spec);

using Painter = std::function<RgbaImage(const ArtSpec&)>;

struct ArtEntry {
  ArtSpec spec;
  Painter paint;
};

class ArtBook {
 public:
  // A name is painted by one family only: adding it twice fails, naming it.
  void add(std::string name, ArtSpec spec, Painter painter);
  const ArtEntry* find(std::string_view name) const;
  const std::map<std::string, ArtEntry, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, ArtEntry, std::less<>> entries_;
};

}  // namespace twinnel::art
