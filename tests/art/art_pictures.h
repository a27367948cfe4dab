#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/core/art_book.h"

// The art tests' shared ways to paint a picture of a book and measure it.

namespace twinnel::art::testing {

// The sheets' books, drawn once for the whole test program: drawing one takes seconds.
const ArtBook& korvelBook();
const ArtBook& mirelBook();

// The book's entry for `name`; a missing picture throws, naming it.
const ArtEntry& entryOf(std::string_view name, const ArtBook& book = korvelBook());
// The book's picture of `name`, painted at the size it is drawn for.
RgbaImage pictureOf(std::string_view name, const ArtBook& book = korvelBook());
// The names of an animation's frames: subject.1 to subject.count.
std::vector<std::string> numbered(const std::string& subject, int count);

// Outside the picture nothing is opaque and nothing is inked.
bool opaqueAt(const RgbaImage& picture, int x, int y);
bool inkAt(const RgbaImage& picture, int x, int y, Rgba colour);

int opaqueCount(const RgbaImage& picture);
int countOf(const RgbaImage& picture, Rgba colour);
bool samePixels(const RgbaImage& a, const RgbaImage& b);
// The pixels opaque in one picture and not in the other, both laid from their top left corner.
int silhouetteMismatch(const RgbaImage& a, const RgbaImage& b);

// The first row holding an opaque pixel, or the picture's height when it is empty.
int topRow(const RgbaImage& picture);
// The last row holding an opaque pixel, or -1 when it is empty.
int bottomRow(const RgbaImage& picture);
// The mean column of the opaque pixels, or of those of one colour; NaN when there are none.
double meanColumn(const RgbaImage& picture, std::optional<Rgba> only = std::nullopt);
// The mean of red, green and blue summed, over the opaque pixels; NaN when there are none.
double meanBrightness(const RgbaImage& picture);

}  // namespace twinnel::art::testing
