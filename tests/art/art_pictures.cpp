/*
 * Helpers that paint pictures from the two art books and measure their pixels. Each book is built
 * lazily by a function-local static and then shared by every later call. entryOf finds an entry or
 * throws, and pictureOf paints it. Every measurement counts any non-zero alpha as opaque and any
 * point outside the picture as neither opaque nor inked, so pictures of different sizes can be
 * compared.
 */
#include "art/art_pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/families/korvel_art.h"
#include "art/mirel/mirel_book.h"

namespace twinnel::art::testing {

const ArtBook& korvelBook() {
  // Built on the first call (static local initialisation is thread-safe), and every later call
  // returns the same book.
  static const ArtBook book = korvelArtBook();
  return book;
}

const ArtBook& mirelBook() {
  static const ArtBook book = mirelArtBook();
  return book;
}

const ArtEntry& entryOf(std::string_view name, const ArtBook& book) {
  const ArtEntry* entry = book.find(name);
  if (entry == nullptr) throw std::runtime_error("no picture for \"" + std::string(name) + "\"");
  return *entry;
}

RgbaImage pictureOf(std::string_view name, const ArtBook& book) {
  const ArtEntry& entry = entryOf(name, book);
  // Painted with the entry's own spec, so at the size it is drawn for.
  return entry.paint(entry.spec);
}

std::vector<std::string> numbered(const std::string& subject, int count) {
  std::vector<std::string> names;
  // Frames count from 1, so a count of 3 gives subject.1, subject.2 and subject.3. A count of zero
  // or less gives an empty list.
  for (int frame = 1; frame <= count; ++frame) names.push_back(subject + "." + std::to_string(frame));
  return names;
}

// The bounds check runs first, so at() is never reached outside the picture.
bool opaqueAt(const RgbaImage& picture, int x, int y) { return picture.contains(x, y) && picture.at(x, y).a != 0; }

bool inkAt(const RgbaImage& picture, int x, int y, Rgba colour) {
  return picture.contains(x, y) && picture.at(x, y) == colour;
}

int opaqueCount(const RgbaImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) count += opaqueAt(picture, x, y);
  return count;
}

int countOf(const RgbaImage& picture, Rgba colour) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) count += inkAt(picture, x, y, colour);
  return count;
}

bool samePixels(const RgbaImage& a, const RgbaImage& b) {
  // Sizes are compared too because equal pixel buffers can hold different shapes: 2 × 8 and 8 × 2
  // hold the same number of pixels.
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

int silhouetteMismatch(const RgbaImage& a, const RgbaImage& b) {
  int count = 0;
  // Scans the larger of both sizes. For a 4 × 4 picture against a 6 × 4 one, opaque pixels in
  // columns 4 and 5 of the wider picture count as mismatches.
  for (int y = 0; y < std::max(a.height, b.height); ++y)
    for (int x = 0; x < std::max(a.width, b.width); ++x) count += opaqueAt(a, x, y) != opaqueAt(b, x, y);
  return count;
}

int topRow(const RgbaImage& picture) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (opaqueAt(picture, x, y)) return y;
  // An empty picture gives its height here and -1 from bottomRow, so top ends up greater than
  // bottom.
  return picture.height;
}

int bottomRow(const RgbaImage& picture) {
  for (int y = picture.height - 1; y >= 0; --y)
    for (int x = 0; x < picture.width; ++x)
      if (opaqueAt(picture, x, y)) return y;
  return -1;
}

double meanColumn(const RgbaImage& picture, std::optional<Rgba> only) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (opaqueAt(picture, x, y) && (!only || picture.at(x, y) == *only)) {
        sum += x;
        ++count;
      }
  // NaN instead of dividing by zero when no pixel qualifies.
  return count == 0 ? NAN : sum / count;
}

double meanBrightness(const RgbaImage& picture) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (opaqueAt(picture, x, y)) {
        const Rgba p = picture.at(x, y);
        // The three channels are summed, not averaged, so the mean can reach three times one
        // channel's maximum.
        sum += p.r + p.g + p.b;
        ++count;
      }
  return count == 0 ? NAN : sum / count;
}

}  // namespace twinnel::art::testing
