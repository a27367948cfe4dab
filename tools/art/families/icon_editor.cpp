#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "art/core/inks.h"
#include "art/core/pixel_grid.h"
#include "art/families/korvel_art.h"

// The room editor's icons: its tools (share, save, open, eyedropper), the pointer, and the
// buttons that add a room of each shape, each showing the shape's plan in little squares.

namespace twinnel::art {

namespace {

constexpr ArtSpec kToolSpec{12, 12, std::nullopt};
constexpr ArtSpec kShapeSpec{9, 9, std::nullopt};

const Legend& toolLegend() {
  static const Legend legend{{'k', ink::pureBlack},        {'w', ink::white},      {'g', ink::lightGrey},
                             {'b', ink::pastelBlue},       {'B', ink::metallicBlue}, {'y', ink::swop_yellow},
                             {'Y', ink::swop_yellowMid},   {'r', ink::midRed}};
  return legend;
}

Painter toolIcon(std::initializer_list<std::string_view> rows) {
  const std::vector<std::string_view> kept(rows);
  return [kept](const ArtSpec& spec) {
    RgbaImage picture(spec.w, spec.h);
    int y = 0;
    for (const std::string_view row : kept) drawGrid(picture, 0, y++, {row}, toolLegend());
    return picture;
  };
}

// A room's plan on a grid of up to three by three cells, one letter a cell: cells with the same
// letter are one room and join up, different letters are rooms side by side.
struct RoomShape {
  std::string name;
  std::vector<std::string_view> plan;
};

constexpr int kPlanCell = 2;  // pixels of a cell, with one between neighbouring rooms

Painter roomShapeIcon(std::vector<std::string_view> plan) {
  return [plan = std::move(plan)](const ArtSpec& spec) {
    RgbaImage picture(spec.w, spec.h);
    const int rows = static_cast<int>(plan.size());
    int columns = 0;
    for (const std::string_view row : plan) columns = std::max(columns, static_cast<int>(row.size()));
    const int pitch = kPlanCell + 1;
    const int left = (spec.w - (columns * pitch - 1)) / 2;
    const int top = (spec.h - (rows * pitch - 1)) / 2;
    const auto roomAt = [&](int column, int row) {
      if (row < 0 || row >= rows || column < 0 || column >= static_cast<int>(plan[static_cast<std::size_t>(row)].size()))
        return '.';
      return plan[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const char room = roomAt(column, row);
        if (room == '.') continue;
        // A cell reaches into the gap towards a neighbour of its own room.
        const int width = kPlanCell + (roomAt(column + 1, row) == room ? 1 : 0);
        const int height = kPlanCell + (roomAt(column, row + 1) == room ? 1 : 0);
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) picture.set(left + column * pitch + x, top + row * pitch + y, ink::white);
      }
    return picture;
  };
}

}  // namespace

void addEditorIconArt(ArtBook& book) {
  book.add("editor.tool.share", kToolSpec,
           toolIcon({"........kkk.", ".......kbbbk", ".......kbbbk", "......wkbbbk", "..kkkw..kkk.", ".kbbbk......",
                     ".kbbbk......", ".kbbbk......", "..kkkw..kkk.", "......wkbbbk", ".......kbbbk", "........kkk."}));
  book.add("editor.tool.save", kToolSpec,
           toolIcon({"kkkkkkkkkkk.", "kBkggggkgkBk", "kBkggggkgkBk", "kBkggggggkBk", "kBBkkkkkkBBk", "kBBBBBBBBBBk",
                     "kBkkkkkkkkBk", "kBkwwwwwwkBk", "kBkwkkkkwkBk", "kBkwwwwwwkBk", "kBkwwwwwwkBk", "kkkkkkkkkkkk"}));
  book.add("editor.tool.open", kToolSpec,
           toolIcon({"............", ".kkkk.......", "kYYYYkkkkkk.", "kYYYYYYYYYk.", "kYYkkkkkkkkk", "kYkyyyyyyyyk",
                     "kYkyyyyyyyk.", "kkyyyyyyyyk.", "kkyyyyyyyk..", "kyyyyyyyyk..", "kkkkkkkkkk..", "............"}));
  book.add("editor.tool.eyedropper", kToolSpec,
           toolIcon({".........kk.", "........krrk", ".......krrrk", "......kkrrk.", ".....kgwkk..", "....kgwk....",
                     "...kgwk.....", "..kgwk......", ".kgwk.......", ".kwk........", "kbk.........", ".k.........."}));
  book.add("pointer", kToolSpec,
           toolIcon({"k...........", "kk..........", "kwk.........", "kwwk........", "kwwwk.......", "kwwwwk......",
                     "kwwwwwk.....", "kwwwwwwk....", "kwwwkkkk....", "kwkkwk......", "kk.kwk......", "k...kk......"}));

  const std::vector<RoomShape> shapes{
      {"single", {"a"}},
      {"corridor", {"a", "a"}},
      {"double", {"ab"}},
      {"triple.line", {"abc"}},
      {"triple.^", {"ab", "c."}},
      {"quad.square", {"ab", "cd"}},
      {"quad.s", {".ab", "cd."}},
      {"quad.31", {"abc", "d.."}},
      {"quad.t", {"abc", ".d."}},
      {"5.x", {".a.", "bcd", ".e."}},
  };
  for (const RoomShape& shape : shapes) book.add("editor.addRoom." + shape.name, kShapeSpec, roomShapeIcon(shape.plan));
}

}  // namespace twinnel::art
