#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/menus/dialog_colours.h"
#include "app/menus/menu_item.h"

// A dialog as data: what it shows and how it is framed, before anything is measured.

namespace twinnel::app::menus {

enum class FrameKind : std::uint8_t {
  standard,    // 256 × 192, or taller or wider as the flags say
  fullScreen,  // the whole screen
  small,       // fitted to its content
};

struct FrameSize {
  FrameKind kind = FrameKind::standard;
  bool tall = false;  // the screen height less two blocks
  bool wide = false;  // the screen width less two blocks, at most 358.4
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// A piece of a line in one colour.
struct TextSpan {
  std::string text;
  ColourRole colour = ColourRole::text;
};

// A line of text outside the items: headings, notices, footers, report lines. A line may be a
// rule instead, or stand between two sprites.
struct TextLine {
  std::vector<TextSpan> spans;
  bool doubleHeight = false;
  bool centred = true;
  bool onStrip = false;  // on a strip of ColourRole::noticeStrip as wide as the text
  bool rule = false;
  // Too wide for the frame, a line of one span goes on over further lines, broken at spaces
  // where it can be and anywhere where it cannot.
  bool wrap = false;
  std::optional<std::string> spriteBefore{};
  std::optional<std::string> spriteAfter{};
};

// A line of one text in one colour.
TextLine plainLine(std::string text, ColourRole colour = ColourRole::text, bool doubleHeight = false);

// Items laid out together; groups are half a block apart.
struct ItemGroup {
  std::vector<MenuItem> items;
  bool twoColumns = false;  // items alternate left and right
};

// The strip at the top of full-screen dialogs: Back, then the path to this dialog.
struct TitleBar {
  MenuItem back = backItem();
  std::vector<std::string> path;  // every part but the last is a step on the way; the last the heading
};

struct Dialog {
  std::string menuId;
  FrameSize frame{};
  DialogLook look = DialogLook::mainMenu;
  bool onlyMenu = false;  // no menu under it
  std::optional<TitleBar> titleBar{};
  std::vector<TextLine> heading{};
  std::vector<ItemGroup> groups{};
  bool groupGaps = true;  // false on the handheld resolution
  std::vector<TextLine> footer{};
  // A manual page (by name) or an inline text: the markdown it shows, laid out by the manual's own
  // layout into the scroll area.
  std::optional<std::string> pageName{};
  std::optional<std::string> pageMarkdown{};
  // Clicking the border goes back.
  bool borderGoesBack = true;
  // What a screen reader says for the whole dialog; empty for nothing beyond its text.
  std::string accessibleLabel{};
};

// Every item of the dialog in focus order: the title bar's Back first, then the groups.
std::vector<const MenuItem*> itemsInOrder(const Dialog& dialog);

// The item with this id; null when the dialog has none.
const MenuItem* findItem(const Dialog& dialog, std::string_view id);

}  // namespace twinnel::app::menus
