/*
 * Turns a Dialog into positioned fills, texts, sprites and item boxes, each tagged with a colour
 * role and a layer. layoutDialog first finds the frame width, taking a small frame's width from
 * its content. DialogPlacer then stacks title bar, heading, markdown page, groups and footer
 * downward from the frame's top left, one block in. The frame's height comes from the content's
 * bottom, and everything is shifted into screen coordinates. Markdown in pages and hints is laid
 * out by the markdown module and copied in, its colour names mapped back to roles. The placer's
 * constructor measures the columns that place relies on, and scrollTop is only meaningful after
 * place.
 */
#include "app/menus/dialog_layout.h"

#include <algorithm>

#include "app/markdown/layout_metrics.h"
#include "app/markdown/markdown_parser.h"
#include "app/menus/item_value_display.h"
#include "render/text/utf8_code_points.h"

namespace twinnel::app::menus {

namespace {

// The space between a sprite and the text beside it, in leader columns and in lines.
constexpr int kSpriteGapPx = 4;
// Extra width on each side of a notice strip, beyond its text and sprites.
constexpr int kStripMarginPx = 2;
// Drawn between title bar path steps and measured as one text.
constexpr std::string_view kPathSeparator = " \xE2\x9E\xA1 ";

// Markdown is set by the manual's own layout; its colours come back as role names. Hints and
// pages differ only in their body and heading colours; strong and emphasised words are alike.
markdown::MarkdownStyle markdownRoles(ColourRole body, ColourRole heading) {
  // Returns role names rather than colours. roleOfMarkdownColour maps them back once the markdown
  // module has placed the text. Code blocks sit on the dialog's own background.
  return {.text = colourRoleName(body),
          .heading = colourRoleName(heading),
          .bullet = colourRoleName(body),
          .quote = colourRoleName(ColourRole::hintEmphasis),
          .strong = colourRoleName(ColourRole::hintStrong),
          .emphasis = colourRoleName(ColourRole::hintEmphasis),
          .rule = colourRoleName(body),
          .codeText = colourRoleName(body),
          .codeBackground = colourRoleName(ColourRole::background),
          .twoToneSprites = false};
}

const markdown::MarkdownStyle& hintStyle() {
  // Built once on first use. Its body is hintText, which follows the dialog's text colour in every
  // look but options.
  static const markdown::MarkdownStyle style = markdownRoles(ColourRole::hintText, ColourRole::hintHeading);
  return style;
}

// A page shows its body in the dialog's own text colour and headings as title bars show theirs.
const markdown::MarkdownStyle& pageStyle() {
  static const markdown::MarkdownStyle style = markdownRoles(ColourRole::text, ColourRole::pathHeading);
  return style;
}

ColourRole roleOfMarkdownColour(std::string_view name) {
  // A colour name that is no role's comes back as hintText, in pages as well as hints.
  return colourRoleNamed(name).value_or(ColourRole::hintText);
}

// Lays a dialog out with its frame's top left at (0, 0); the caller moves it into place.
class DialogPlacer {
 public:
  // Both column widths are fixed here for the whole dialog, so every item's label starts at the
  // same x.
  DialogPlacer(const Dialog& dialog, const LayoutInput& input, DialogLayout& layout)
      : dialog_(dialog), input_(input), layout_(layout) {
    leaderWidth_ = leaderColumnWidth();
    labelWidth_ = labelColumnWidth();
  }

  // The width the content asks for, for a dialog fitted to it.
  int naturalWidth() const {
    // Excludes the frame's side margins, which layoutDialog adds. An item asks for its leader and
    // label columns, plus a block and the value's width if the value is shown. For example, leader
    // 20, label 100 and value 30 ask for 150 plus a block. A markdown page adds nothing.
    int width = titleBarWidth();
    for (const TextLine& line : dialog_.heading) width = std::max(width, lineWidth(line));
    for (const TextLine& line : dialog_.footer) width = std::max(width, lineWidth(line));
    for (const MenuItem* item : bodyItems()) {
      if (item->hidden) continue;
      const int valueWidth = valueDisplayOf(*item).width(input_.font);
      width = std::max(width, leaderWidth_ + labelWidth_ + (valueWidth > 0 ? kBlockPx + valueWidth : 0));
    }
    return width;
  }

  // Places everything inside a frame `frameWidth` wide; returns the content's bottom.
  int place(int frameWidth) {
    frameWidth_ = frameWidth;
    // Inner width is the frame less a block on each side, never negative.
    innerWidth_ = std::max(0, frameWidth - 2 * kBlockPx);
    int y = kBlockPx;
    if (dialog_.titleBar) y = placeTitleBar();
    // With a title bar, scrolling starts under its strip. Without one, it starts at the frame's
    // top, so the top margin scrolls too.
    scrollTop_ = dialog_.titleBar ? y : 0;
    bool sectionAbove = false;
    if (!dialog_.heading.empty()) {
      y = placeLines(dialog_.heading, y, kSingleLinePx);
      sectionAbove = true;
    }
    if (dialog_.pageMarkdown) {
      // A block separates sections only when something was placed above.
      if (sectionAbove) y += kBlockPx;
      const markdown::PageLayout page = markdown::layoutMarkdown(
          markdown::parseMarkdown(*dialog_.pageMarkdown), innerWidth_, input_.font, pageStyle(), input_.spriteSizes);
      placeMarkdown(page, kBlockPx, y);
      layout_.pageArea = Rect{kBlockPx, y, innerWidth_, page.height};
      y += page.height;
      sectionAbove = true;
    }
    if (hasVisibleBodyItem()) {
      if (sectionAbove) y += kBlockPx;
      y = placeGroups(y);
      sectionAbove = true;
    } else {
      // Groups are still placed with no visible item, so hidden items get boxes, but no gap is
      // added before them.
      y = placeGroups(y);
    }
    if (!dialog_.footer.empty()) {
      if (sectionAbove) y += kBlockPx;
      y = placeLines(dialog_.footer, y, kMultiLinePx);
    }
    // One block of margin below the last content.
    return y + kBlockPx;
  }

  int scrollTop() const { return scrollTop_; }

 private:
  bool focussed(const MenuItem& item) const { return input_.focussedItemId == item.id; }

  bool doubleHeight(const MenuItem& item) const {
    // On phone every item is double height. Otherwise an item opts in always, or only while it has
    // focus.
    return item.doubleHeight || input_.phone || (item.doubleHeightWhenFocussed && focussed(item));
  }

  std::vector<const MenuItem*> bodyItems() const {
    std::vector<const MenuItem*> items;
    for (const ItemGroup& group : dialog_.groups) {
      for (const MenuItem& item : group.items) items.push_back(&item);
    }
    return items;
  }

  bool hasVisibleBodyItem() const {
    return std::ranges::any_of(bodyItems(), [](const MenuItem* item) { return !item->hidden; });
  }

  std::optional<markdown::SpriteSize> spriteSize(const std::optional<std::string>& texture) const {
    if (!texture) return std::nullopt;
    // A texture the lookup cannot size still takes a square of kMissingSpriteSizePx, so room is
    // kept for it.
    return input_.spriteSizes(*texture).value_or(markdown::SpriteSize{markdown::kMissingSpriteSizePx,
                                                                      markdown::kMissingSpriteSizePx});
  }

  int leaderColumnWidth() const {
    // Starts at kLeaderColumnPx and grows to the widest leader sprite, in either focus state, or
    // leader text plus the sprite gap. Hidden items count here but not in the label column.
    int width = kLeaderColumnPx;
    for (const MenuItem* item : bodyItems()) {
      for (const auto& sprite : {item->leaderSprite, item->focussedLeaderSprite}) {
        if (const auto size = spriteSize(sprite)) width = std::max(width, size->width + kSpriteGapPx);
      }
      if (item->leader) width = std::max(width, input_.font.measure(*item->leader) + kSpriteGapPx);
    }
    return width;
  }

  int labelColumnWidth() const {
    int width = 0;
    for (const MenuItem* item : bodyItems()) {
      if (!item->hidden) width = std::max(width, input_.font.measure(item->label));
    }
    return width;
  }

  int spansWidth(const std::vector<TextSpan>& spans) const {
    int width = 0;
    for (const TextSpan& span : spans) width += input_.font.measure(span.text);
    return width;
  }

  int lineWidth(const TextLine& line) const {
    int width = spansWidth(line.spans);
    if (const auto size = spriteSize(line.spriteBefore)) width += size->width + kSpriteGapPx;
    if (const auto size = spriteSize(line.spriteAfter)) width += size->width + kSpriteGapPx;
    // A strip adds its margin on both sides.
    return line.onStrip ? width + 2 * kStripMarginPx : width;
  }

  int titleBarWidth() const {
    if (!dialog_.titleBar) return 0;
    // Counts a separator after every path part, the last included, and a block after the whole.
    int width = kLeaderColumnPx + input_.font.measure(dialog_.titleBar->back.label);
    for (const std::string& part : dialog_.titleBar->path) {
      width += input_.font.measure(part) + input_.font.measure(kPathSeparator);
    }
    return width + kBlockPx;
  }

  ColourRole labelColour(const MenuItem& item) const {
    // Disabled beats focussed, which beats the item's own colour.
    if (item.disabled) return ColourRole::disabled;
    if (focussed(item)) return ColourRole::focussed;
    return item.labelColour.value_or(ColourRole::text);
  }

  std::string leaderText(const MenuItem& item) const {
    // An explicit leader shows in every state. Otherwise focus swaps the glyph, with Back getting
    // its own.
    if (item.leader) return *item.leader;
    if (!focussed(item)) return std::string(kLeaderGlyph);
    return std::string(item.id == kBackItemId ? kBackLeaderGlyph : kFocussedLeaderGlyph);
  }

  void addText(int x, int y, std::string text, ColourRole colour, bool twice, LayoutLayer layer) {
    const int width = input_.font.measure(text);
    layout_.texts.push_back({x, y, width, std::move(text), colour, twice, layer});
  }

  int placeTitleBar() {
    const MenuItem& back = dialog_.titleBar->back;
    const int y = kBlockPx;
    const ColourRole colour = labelColour(back);
    addText(kBlockPx, y, leaderText(back), colour, true, LayoutLayer::header);
    const int labelX = kBlockPx + kLeaderColumnPx;
    addText(labelX, y, back.label, colour, true, LayoutLayer::header);
    // The Back box is one double line high and spans the leader column and label, in frame
    // coordinates until moveLayout.
    const Rect backRect{kBlockPx, y, kLeaderColumnPx + input_.font.measure(back.label), kDoubleLinePx};
    layout_.items.push_back({back.id, backRect, LayoutLayer::header, back.hidden, back.disabled, labelX, &back});
    int x = backRect.right() + kBlockPx;
    const std::vector<std::string>& path = dialog_.titleBar->path;
    for (std::size_t i = 0; i < path.size(); ++i) {
      // The last part is the heading, drawn double height with no separator after it.
      if (i + 1 == path.size()) {
        addText(x, y, path[i], ColourRole::pathHeading, true, LayoutLayer::header);
        break;
      }
      // Steps are single height and sit on the bottom of the double-height row, level with the
      // heading's foot.
      const int stepY = y + kDoubleLinePx - kSingleLinePx;
      addText(x, stepY, path[i], ColourRole::pathPart, false, LayoutLayer::header);
      x += input_.font.measure(path[i]);
      addText(x, stepY, std::string(kPathSeparator), ColourRole::pathSeparator, false, LayoutLayer::header);
      x += input_.font.measure(kPathSeparator);
    }
    // The strip reaches half a block below the row and spans the whole frame width from its top
    // edge.
    const int bottom = y + kDoubleLinePx + kBlockPx / 2;
    layout_.header = {0, 0, frameWidth_, bottom};
    layout_.fills.push_back({layout_.header, ColourRole::titleStrip, LayoutLayer::header});
    return bottom;
  }

  int placeLines(const std::vector<TextLine>& lines, int y, int singleLinePx) {
    for (const TextLine& line : lines) y = placeLine(line, y, singleLinePx);
    return y;
  }

  int placeLine(const TextLine& line, int y, int singleLinePx) {
    // Only a single-span line that is not a rule wraps, and only when its full width, sprites and
    // strip margins included, exceeds the inner width.
    if (line.wrap && line.spans.size() == 1 && !line.rule && lineWidth(line) > innerWidth_) {
      return placeWrapped(line, y, singleLinePx);
    }
    if (line.rule) {
      // A rule takes a block plus its own height, drawn half a block down in the text colour
      // whatever its spans say.
      layout_.fills.push_back({{kBlockPx, y + kBlockPx / 2, innerWidth_, markdown::kRuleHeightPx}, ColourRole::text,
                               LayoutLayer::scrolled});
      return y + kBlockPx + markdown::kRuleHeightPx;
    }
    const int lineHeight = line.doubleHeight ? kDoubleLinePx : singleLinePx;
    const auto before = spriteSize(line.spriteBefore);
    const auto after = spriteSize(line.spriteAfter);
    // The row is as tall as its tallest part. Text and sprites share its bottom.
    const int rowHeight = std::max({lineHeight, before ? before->height : 0, after ? after->height : 0});
    const int width = lineWidth(line);
    // A centred line wider than the inner width starts left of the margin by half the overflow.
    // For example, inner 200 and width 240 gives x a block minus 20.
    int x = line.centred ? kBlockPx + (innerWidth_ - width) / 2 : kBlockPx;
    if (line.onStrip) {
      layout_.fills.push_back({{x, y, width, rowHeight}, ColourRole::noticeStrip, LayoutLayer::scrolled});
      x += kStripMarginPx;
    }
    // Sprites stand on the line's bottom, as if in the text.
    if (before) {
      layout_.sprites.push_back(
          {{x, y + rowHeight - before->height, before->width, before->height}, *line.spriteBefore});
      x += before->width + kSpriteGapPx;
    }
    const int textY = y + rowHeight - lineHeight;
    for (const TextSpan& span : line.spans) {
      addText(x, textY, span.text, span.colour, line.doubleHeight, LayoutLayer::scrolled);
      // Advances by the width addText just measured and stored.
      x += layout_.texts.back().width;
    }
    if (after) {
      x += kSpriteGapPx;
      layout_.sprites.push_back({{x, y + rowHeight - after->height, after->width, after->height}, *line.spriteAfter});
    }
    return y + rowHeight;
  }

  int placeWrapped(const TextLine& line, int y, int singleLinePx) {
    // Each row is a copy of the line, so sprites, strip and centring repeat on every row.
    TextLine piece = line;
    piece.wrap = false;
    std::string_view rest = line.spans.front().text;
    while (!rest.empty()) {
      // The width is at least 1, and breakWithin always returns at least one code point, so the
      // loop always makes progress. Spaces at the cut are dropped so no row starts with one.
      const std::size_t cut = breakWithin(rest, std::max(1, innerWidth_));
      piece.spans.front().text.assign(rest.substr(0, cut));
      y = placeLine(piece, y, singleLinePx);
      rest.remove_prefix(cut);
      while (rest.starts_with(' ')) rest.remove_prefix(1);
    }
    return y;
  }

  // How much of `text` fits `width`: up to the last space that fits, else as many characters as
  // fit, and at least one.
  std::size_t breakWithin(std::string_view text, int width) const {
    // Measures each growing prefix, code point by code point. For "ab cd" where only "ab c" fits,
    // it returns 2, giving "ab" and leaving " cd". A space at position 0 is never a break point. A
    // first code point wider than the width is still returned whole.
    std::size_t fitting = 0;
    std::size_t lastSpace = 0;
    for (std::size_t position = 0; position < text.size();) {
      const std::size_t start = position;
      render::nextCodePoint(text, position);
      if (input_.font.measure(text.substr(0, position)) > width) {
        if (lastSpace > 0) return lastSpace;
        return fitting > 0 ? fitting : position;
      }
      if (text[start] == ' ') lastSpace = start;
      fitting = position;
    }
    return text.size();
  }

  int itemGap() const { return input_.phone ? kPhoneItemGapPx : kItemGapPx; }

  int placeGroups(int y) {
    bool first = true;
    for (const ItemGroup& group : dialog_.groups) {
      // A group with no visible item adds no gap and does not count as the first group; its items
      // get zero-height boxes at the current y.
      if (std::ranges::none_of(group.items, [](const MenuItem& item) { return !item.hidden; })) {
        for (const MenuItem& item : group.items) placeHidden(item, y);
        continue;
      }
      // Without group gaps, groups are spaced like items in a group.
      if (!first) y += dialog_.groupGaps ? kGroupGapPx : itemGap();
      first = false;
      y = group.twoColumns ? placeTwoColumns(group, y) : placeColumn(group, y);
    }
    return y;
  }

  void placeHidden(const MenuItem& item, int y) {
    // Zero height, full inner width and flagged hidden, so the item is still found by id and can
    // be selected without being drawn.
    layout_.items.push_back({item.id, {kBlockPx, y, innerWidth_, 0}, LayoutLayer::scrolled, true, item.disabled,
                             kBlockPx + leaderWidth_, &item});
  }

  int placeColumn(const ItemGroup& group, int y) {
    bool firstItem = true;
    for (const MenuItem& item : group.items) {
      if (item.hidden) {
        placeHidden(item, y);
        continue;
      }
      if (!firstItem) y += itemGap();
      firstItem = false;
      y += placeItem(item, kBlockPx, innerWidth_, y);
    }
    return y;
  }

  // The middle group of the handheld main menu: items alternate left and right.
  int placeTwoColumns(const ItemGroup& group, int y) {
    // Each column is half the inner width, rounded down. A row's height is the taller of its pair,
    // and the next row starts below it after an item gap. For example, visible A, B and C put A
    // and B side by side and C on a second row at the left. Hidden items take no column and sit at
    // the current row's y.
    const int columnWidth = innerWidth_ / 2;
    int column = 0;
    int rowHeight = 0;
    for (const MenuItem& item : group.items) {
      if (item.hidden) {
        placeHidden(item, y);
        continue;
      }
      if (column == 0 && rowHeight > 0) y += rowHeight + itemGap();
      if (column == 0) rowHeight = 0;
      rowHeight = std::max(rowHeight, placeItem(item, kBlockPx + column * columnWidth, columnWidth, y));
      column = 1 - column;
    }
    return y + rowHeight;
  }

  // One item in a box `width` wide from `x`; returns its height.
  int placeItem(const MenuItem& item, int x, int width, int y) {
    const bool twice = doubleHeight(item);
    const int lineHeight = twice ? kDoubleLinePx : kSingleLinePx;
    const std::optional<std::string>& leaderSprite =
        focussed(item) && item.focussedLeaderSprite ? item.focussedLeaderSprite : item.leaderSprite;
    const auto sprite = spriteSize(leaderSprite);
    int rowHeight = std::max(lineHeight, sprite ? sprite->height : 0);
    // With a leader sprite, or when the item asks for it, the text is centred in a row made taller
    // by the sprite.
    const bool centre = item.verticalAlignItemsCentre || sprite.has_value();
    const int textY = centre ? y + (rowHeight - lineHeight) / 2 : y;
    const ColourRole colour = labelColour(item);
    if (sprite) {
      layout_.sprites.push_back({{x, y + (rowHeight - sprite->height) / 2, sprite->width, sprite->height},
                                 *leaderSprite});
    } else {
      addText(x, textY, leaderText(item), colour, twice, LayoutLayer::scrolled);
    }
    const int labelX = x + leaderWidth_;
    addText(labelX, textY, item.label, colour, twice, LayoutLayer::scrolled);
    placeValue(item, x + width, textY, lineHeight, twice);
    // Any hint goes below the row, and its height is added to the item's box and to the returned
    // height.
    rowHeight += placeHint(item, labelX, x + width, y + rowHeight);
    layout_.items.push_back({item.id, {x, y, width, rowHeight}, LayoutLayer::scrolled, false, item.disabled, labelX,
                             &item});
    return rowHeight;
  }

  void placeValue(const MenuItem& item, int right, int y, int lineHeight, bool twice) {
    ValueDisplay value = valueDisplayOf(item);
    if (value.text.empty()) return;
    // Problems are gathered for the caller. The value is still drawn.
    if (value.problem) layout_.problems.push_back(std::move(*value.problem));
    const int width = input_.font.measure(value.text);
    // Right-aligned to the box's right edge. Any background fills only the value's own width.
    const int x = right - width;
    if (value.background) {
      layout_.fills.push_back({{x, y, width, lineHeight}, *value.background, LayoutLayer::scrolled});
    }
    const ColourRole colour = value.colour.value_or(labelColour(item));
    addText(x, y, std::move(value.text), colour, twice, LayoutLayer::scrolled);
  }

  // Hints sit under the item, from the label column to the item's right; returns their height.
  int placeHint(const MenuItem& item, int x, int right, int y) {
    if (item.hint.empty()) return 0;
    // Hints wrap within the label column's x and the box's right edge, at least 1 pixel wide.
    const markdown::PageLayout hint =
        markdown::layoutMarkdown(markdown::parseMarkdown(item.hint), std::max(1, right - x), input_.font,
                                 hintStyle(), input_.spriteSizes);
    placeMarkdown(hint, x, y);
    return hint.height;
  }

  // Markdown as the manual's layout set it, its top left at (x, y) of the scrolled content.
  void placeMarkdown(const markdown::PageLayout& page, int x, int y) {
    // Adds the offset to each placed piece. Everything lands in the scrolled layer, page and hint
    // alike.
    for (const markdown::PlacedBar& bar : page.bars) {
      layout_.fills.push_back(
          {{x + bar.x, y + bar.y, bar.width, bar.height}, roleOfMarkdownColour(bar.colour), LayoutLayer::scrolled});
    }
    for (const markdown::PlacedText& text : page.texts) {
      layout_.texts.push_back({x + text.x, y + text.y, text.width, text.text, roleOfMarkdownColour(text.colour),
                               text.doubleHeight, LayoutLayer::scrolled});
    }
    for (const markdown::PlacedSprite& sprite : page.sprites) {
      layout_.sprites.push_back({{x + sprite.x, y + sprite.y, sprite.width, sprite.height}, sprite.texture});
    }
  }

  const Dialog& dialog_;
  const LayoutInput& input_;
  DialogLayout& layout_;
  int leaderWidth_ = kLeaderColumnPx;
  int labelWidth_ = 0;
  int frameWidth_ = 0;
  int innerWidth_ = 0;
  int scrollTop_ = 0;
};

void moveBy(Rect& rect, int dx, int dy) {
  rect.x += dx;
  rect.y += dy;
}

// Shifts every placed piece, label x and the header. screen and frame are left alone, as the frame
// is already in screen coordinates.
void moveLayout(DialogLayout& layout, int dx, int dy) {
  for (LaidOutFill& fill : layout.fills) moveBy(fill.rect, dx, dy);
  for (LaidOutText& text : layout.texts) {
    text.x += dx;
    text.y += dy;
  }
  for (LaidOutSprite& sprite : layout.sprites) moveBy(sprite.rect, dx, dy);
  for (LaidOutItem& item : layout.items) {
    moveBy(item.rect, dx, dy);
    item.labelX += dx;
  }
  if (layout.pageArea) moveBy(*layout.pageArea, dx, dy);
  moveBy(layout.header, dx, dy);
}

}  // namespace

Rect frameRect(const FrameSize& size, int screenWidth, int screenHeight, int contentWidth, int contentHeight) {
  // A standard frame starts at the default screen size. Its content sizes are used only by a small
  // frame.
  int width = kDefaultScreenWidth;
  int height = kDefaultScreenHeight;
  switch (size.kind) {
    case FrameKind::fullScreen:
      width = screenWidth;
      height = screenHeight;
      break;
    case FrameKind::small:
      width = contentWidth;
      height = contentHeight;
      break;
    case FrameKind::standard:
      // 358.4: the widest a wide dialog grows; a frame has whole pixels.
      if (size.wide) width = std::min(screenWidth - 2 * kBlockPx, 358);
      // A tall frame leaves a block above and below.
      if (size.tall) height = screenHeight - 2 * kBlockPx;
      break;
  }
  // No frame is larger than the screen.
  width = std::clamp(width, 0, screenWidth);
  height = std::clamp(height, 0, screenHeight);
  // Centred, with integer division rounding the leftover down. For example, a 358 wide frame on a
  // 400 wide screen sits at x 21.
  return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

DialogLayout layoutDialog(const Dialog& dialog, const LayoutInput& input) {
  DialogLayout layout;
  layout.screen = {0, 0, input.screenWidth, input.screenHeight};
  // The background fill goes first with an empty rect and is resized once the frame is known, so
  // it must stay at the front to be found and drawn under everything.
  layout.fills.push_back({{}, ColourRole::background, LayoutLayer::frame});
  DialogPlacer placer(dialog, input, layout);
  // The width is needed before placing, so frameRect is asked with no content. A small frame gives
  // 0 here and is sized from its natural width plus margins, capped at the screen width.
  int frameWidth = frameRect(dialog.frame, input.screenWidth, input.screenHeight, 0, 0).width;
  if (dialog.frame.kind == FrameKind::small) {
    frameWidth = std::min(placer.naturalWidth() + 2 * kBlockPx, input.screenWidth);
  }
  const int contentBottom = placer.place(frameWidth);
  // Only a small frame takes its height from the content. A clamp to the screen can leave content
  // taller than the frame, which is what scrolling covers.
  layout.frame = frameRect(dialog.frame, input.screenWidth, input.screenHeight, frameWidth, contentBottom);
  layout.fills.front().rect = {0, 0, layout.frame.width, layout.frame.height};
  moveLayout(layout, layout.frame.x, layout.frame.y);
  const int scrollTop = layout.frame.y + placer.scrollTop();
  // Without a title bar the header is a zero-height line along the frame's top.
  if (!dialog.titleBar) layout.header = {layout.frame.x, layout.frame.y, layout.frame.width, 0};
  layout.scrollArea = {layout.frame.x, scrollTop, layout.frame.width, layout.frame.bottom() - scrollTop};
  // The content height runs from the scroll top to the content's bottom margin. With no title bar
  // it is just the content bottom, since the scroll top is the frame's top.
  layout.contentHeight = layout.frame.y + contentBottom - scrollTop;
  return layout;
}

}  // namespace twinnel::app::menus
