/*
 * Parses a text font source into a BitmapFont. A "glyph <character>" line starts a glyph, followed
 * by exactly kGlyphRows rows of '#' and '.', each as wide as the first row. Blank lines and lines
 * starting "//" are skipped anywhere. FontSourceReader reads one line at a time and keeps the
 * glyph it is building between lines. It stores that glyph when the next glyph line or the end
 * arrives, and any error throws with a line number. The BitmapFont constructor then requires a
 * U+FFFD glyph.
 */
#include "render/text/bitmap_font_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>

#include "render/text/utf8_code_points.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

constexpr std::string_view kGlyphKeyword = "glyph ";
constexpr std::string_view kHexPrefix = "U+";

std::string codePointLabel(char32_t character) {
  char label[16];
  // Hex with at least four digits: 0x41 becomes "U+0041".
  std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(character));
  return label;
}

// The character a glyph line names: a single UTF-8 character, or U+ and hex digits.
std::optional<char32_t> glyphCharacterNamed(std::string_view name) {
  // Requires digits after "U+". "U+41" gives 0x41, while "U+4G" or anything above 0x10FFFF is
  // refused. "U+" alone falls through and fails as two characters.
  if (name.size() > kHexPrefix.size() && name.starts_with(kHexPrefix)) {
    const std::string_view digits = name.substr(kHexPrefix.size());
    unsigned value = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (status != std::errc() || end != digits.data() + digits.size() || value > 0x10FFFF) {
      return std::nullopt;
    }
    return static_cast<char32_t>(value);
  }
  if (name.empty()) return std::nullopt;
  std::size_t position = 0;
  const char32_t character = nextCodePoint(name, position);
  // Exactly one code point. U+FFFD itself is refused in this form, so the replacement glyph must
  // be written as "U+FFFD".
  if (position != name.size() || character == kReplacementCharacter) return std::nullopt;
  return character;
}

class FontSourceReader {
 public:
  BitmapFont read(std::string_view source) {
    // The <= reads a last line that has no newline. A source ending in a newline yields one final
    // empty line, which is skipped.
    for (std::size_t start = 0; start <= source.size();) {
      const std::size_t end = std::min(source.find('\n', start), source.size());
      std::string_view line = source.substr(start, end - start);
      if (line.ends_with('\r')) line.remove_suffix(1);
      ++lineNumber_;
      readLine(line);
      start = end + 1;
    }
    // Stores the last glyph, since no later glyph line will.
    finishGlyph();
    return BitmapFont(std::move(glyphs_));
  }

 private:
  [[noreturn]] void fail(int lineNumber, const std::string& problem) const {
    throw Error("font source line " + std::to_string(lineNumber) + ": " + problem);
  }

  void readLine(std::string_view line) {
    // Comments are tested before rows, but rows can't begin with "//" anyway: they may hold only
    // '#' and '.'.
    if (line.empty() || line.starts_with("//")) return;
    if (line.starts_with(kGlyphKeyword)) {
      finishGlyph();
      startGlyph(line.substr(kGlyphKeyword.size()));
    } else if (current_) {
      // Any other line while a glyph is open counts as a row, so stray text is reported as a bad
      // row.
      addRow(line);
    } else {
      fail(lineNumber_, "expected a line \"glyph <character>\", found \"" + std::string(line) + "\"");
    }
  }

  void startGlyph(std::string_view name) {
    const std::optional<char32_t> character = glyphCharacterNamed(name);
    if (!character) {
      fail(lineNumber_, "\"" + std::string(name) + "\" is neither one character nor U+ and hex digits");
    }
    // Duplicates are checked against stored glyphs only. The previous glyph was stored just before
    // by finishGlyph, so it is covered.
    if (glyphs_.contains(*character)) {
      fail(lineNumber_, "glyph " + codePointLabel(*character) + " is defined twice");
    }
    current_ = *character;
    glyph_ = Glyph{};
    rowCount_ = 0;
    glyphLineNumber_ = lineNumber_;
  }

  void addRow(std::string_view row) {
    if (rowCount_ == kGlyphRows) {
      fail(lineNumber_, "glyph " + codePointLabel(*current_) + " has more than " +
                            std::to_string(kGlyphRows) + " rows");
    }
    if (row.find_first_not_of("#.") != std::string_view::npos) {
      fail(lineNumber_, "a glyph row holds only '#' and '.', found \"" + std::string(row) + "\"");
    }
    const int width = static_cast<int>(row.size());
    if (rowCount_ == 0) {
      // At most 16 columns, since each row is held in the bits of a std::uint16_t.
      if (width > kMaxGlyphWidth) {
        fail(lineNumber_, "row is " + std::to_string(width) + " pixels wide, at most " +
                              std::to_string(kMaxGlyphWidth) + " fit");
      }
      glyph_.width = width;
    } else if (width != glyph_.width) {
      fail(lineNumber_, "row is " + std::to_string(width) + " pixels wide, the glyph's first row " +
                            std::to_string(glyph_.width));
    }
    for (int x = 0; x < width; ++x) {
      // The leftmost character is bit 0: "#.#" sets bits 0 and 2, value 5.
      if (row[static_cast<std::size_t>(x)] == '#') glyph_.rows[rowCount_] |= static_cast<std::uint16_t>(1u << x);
    }
    ++rowCount_;
  }

  void finishGlyph() {
    if (!current_) return;
    // Too few rows is reported at the glyph's own "glyph" line, not where it ended.
    if (rowCount_ != kGlyphRows) {
      fail(glyphLineNumber_, "glyph " + codePointLabel(*current_) + " has " + std::to_string(rowCount_) +
                                 " rows, expected " + std::to_string(kGlyphRows));
    }
    glyphs_.emplace(*current_, glyph_);
    current_.reset();
  }

  std::unordered_map<char32_t, Glyph> glyphs_;
  std::optional<char32_t> current_;
  Glyph glyph_;
  std::size_t rowCount_ = 0;
  int lineNumber_ = 0;
  int glyphLineNumber_ = 0;
};

}  // namespace

BitmapFont parseBitmapFont(std::string_view source) { return FontSourceReader().read(source); }

}  // namespace twinnel::render
