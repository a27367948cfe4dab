#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/markdown/markdown_layout.h"
#include "app/menus/dialog.h"
#include "render/text/bitmap_font.h"

// A dialog measured and placed once, when it opens or its content or focus changes: rectangles,
// text runs and sprites in emulated pixels, ready to draw every frame and to navigate.

namespace twinnel::app::menus {

// The measures of dialogs, in emulated pixels.
inline constexpr int kBlockPx = 8;
inline constexpr int kSingleLinePx = 10;
inline constexpr int kMultiLinePx = 11;
inline constexpr int kDoubleLinePx = 20;
// The leader column holds one glyph and the space after it.
inline constexpr int kLeaderColumnPx = 12;
inline constexpr int kItemGapPx = 1;
inline constexpr int kPhoneItemGapPx = kBlockPx / 2;
inline constexpr int kGroupGapPx = kBlockPx / 2;
// Until the screen is scaled to the window, the screen is the home computer's.
inline constexpr int kDefaultScreenWidth = 256;
inline constexpr int kDefaultScreenHeight = 192;

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What a drawn thing moves with: the frame, the sticky header, or the scroll area's content,
// which is drawn shifted up by the scroll offset and clipped to the scroll area.
enum class LayoutLayer : std::uint8_t { frame, header, scrolled };

struct LaidOutFill {
  Rect rect;
  ColourRole colour = ColourRole::background;
  LayoutLayer layer = LayoutLayer::frame;
};

// One line of text in one colour; (x, y) is the top left of its line, which is 10 pixels high,
// or 20 when the letters are stretched to double height.
struct LaidOutText {
  int x = 0;
  int y = 0;
  int width = 0;
  std::string text;
  ColourRole colour = ColourRole::text;
  bool doubleHeight = false;
  LayoutLayer layer = LayoutLayer::scrolled;
};

struct LaidOutSprite {
  Rect rect;
  std::string texture;  // a menu sprite class
  LayoutLayer layer = LayoutLayer::scrolled;
};

// An item's place: where it is focused to and clicked. Hidden items keep a place of no height.
struct LaidOutItem {
  std::string id;
  Rect rect;
  LayoutLayer layer = LayoutLayer::scrolled;
  bool hidden = false;
  bool disabled = false;
  int labelX = 0;  // where its label column starts
  const MenuItem* item = nullptr;  // in the dialog laid out, which must outlive the layout
};

struct DialogLayout {
  Rect screen;
  Rect frame;
  Rect header;      // the sticky title bar; no height without one
  Rect scrollArea;  // the frame under the header
  int contentHeight = 0;  // of the scrolled layer, from the scroll area's top
  std::vector<LaidOutFill> fills;  // drawn first, in order
  std::vector<LaidOutText> texts;
  std::vector<LaidOutSprite> sprites;
  std::vector<LaidOutItem> items;  // in focus order
  // Where a manual page or an inline text is set, as wide as it may be, in the scrolled layer.
  std::optional<Rect> pageArea;
  // What went wrong while laying out (a switch showing a value outside its list), to log.
  std::vector<std::string> problems;

  int maxScroll() const { return std::max(0, contentHeight - scrollArea.height); }
};

struct LayoutInput {
  const render::BitmapFont& font;
  const markdown::SpriteSizeLookup& spriteSizes;
  int screenWidth = kDefaultScreenWidth;
  int screenHeight = kDefaultScreenHeight;
  bool phone = false;  // items double height and half a block apart
  std::optional<std::string> focussedItemId{};
};

// The frame of a dialog on the screen, centred; `content` is the size a small dialog fits.
Rect frameRect(const FrameSize& size, int screenWidth, int screenHeight, int contentWidth, int contentHeight);

DialogLayout layoutDialog(const Dialog& dialog, const LayoutInput& input);

}  // namespace twinnel::app::menus
