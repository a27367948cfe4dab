#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "art/core/art_book.h"

// Flat art written as rows of characters, one character a pixel: icons and details too small
// to model. A space or '.' is transparent; every other character must be in the legend.

namespace twinnel::art {

using Legend = std::map<char, Rgba>;

// Draws the rows with their top left corner at (x, y); pixels outside the picture are dropped.
void drawGrid(RgbaImage& picture, int x, int y, std::initializer_list<std::string_view> rows, const Legend& legend);

// A picture of the spec's size with the rows drawn from its top left corner.
RgbaImage gridPicture(const ArtSpec& spec, std::initializer_list<std::string_view> rows, const Legend& legend);

}  // namespace twinnel::art
