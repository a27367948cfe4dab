/*
 * Lays out a parsed Document as a PageLayout of placed texts and bars for a page of a given width.
 * PageLayouter walks the blocks in order, keeping the current y, the gap still owed below the last
 * block, and a PageContext whose FloatArea and page every TextFlow writes into. Each block first
 * calls beginBlock, which adds the gap and, for most kinds, moves below floated sprites. Runs of
 * text go to TextFlow, which returns the y after them. Quotes lay out their own blocks again in a
 * narrower area, and code boxes and marks may widen the page beyond the width asked for.
 */
#include "app/markdown/markdown_layout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/markdown/page_context.h"
#include "app/markdown/text_flow.h"

namespace twinnel::app::markdown {

namespace {

constexpr std::string_view kBullet = "•";
constexpr std::string_view kQuoteMark = ">";

// The area beside a list's or a quote's mark: narrower by the mark, but never too narrow for a letter.
Span besideMark(Span area, int markWidth) {
  constexpr int kWidestLetter = render::kMaxGlyphWidth + 1;
  // The left edge moves right by the mark but stays at least one widest letter short of the right
  // edge and never before area.left: a mark 20 wide in 0 to 300 starts the text at 20.
  return {std::max(area.left, std::min(area.left + markWidth, area.right - kWidestLetter)), area.right};
}

std::string listMarkOf(const List& list, const ListItem& item) {
  return list.numbered ? std::to_string(item.number) + "." : std::string(kBullet);
}

class PageLayouter {
 public:
  PageLayouter(int width, const render::BitmapFont& font, const MarkdownStyle& style,
               const SpriteSizeLookup& spriteSizes)
      : context_{font, style, spriteSizes, {}, {}},
        width_(std::max(width, 1)),
        spaceAdvance_(font.glyphFor(U' ').advance()) {}

  PageLayout layout(const Document& document) && {
    layoutBlocks(document.blocks, Span{0, width_}, context_.style.text);
    context_.page.width = std::max(context_.page.width, width_);
    // The page is tall enough for sprites floated below the last text.
    context_.page.height = std::max(y_, context_.floats.spritesBottom());
    return std::move(context_.page);
  }

 private:
  void layoutBlocks(const std::vector<Block>& blocks, Span area, std::string_view colour) {
    for (const Block& block : blocks) {
      std::visit([&](const auto& kind) { layoutBlock(kind, area, colour); }, block);
    }
  }

  void layoutBlock(const Heading& heading, Span area, std::string_view) {
    // Levels 1 and 2 are double-height, take no gap above and clear floats. Smaller headings want
    // a gap of one block above and flow beside floats like paragraphs.
    const bool large = heading.level <= 2;
    beginBlock(large ? 0 : kBlockPx, large);
    flowRuns(heading.runs, area, {context_.style.heading, large ? kDoubleHeightLinePx : kTextLinePx, large});
    pendingGap_ = kBlockPx;
  }

  void layoutBlock(const Paragraph& paragraph, Span area, std::string_view colour) {
    beginBlock(0, false);
    flowRuns(paragraph.runs, area, {colour});
    pendingGap_ = kBlockPx;
  }

  void layoutBlock(const Rule&, Span area, std::string_view) {
    beginBlock(0, true);
    context_.page.bars.push_back({area.left, y_, area.width(), kRuleHeightPx, context_.style.rule});
    y_ += kRuleHeightPx;
    pendingGap_ = kBlockPx;
  }

  void layoutBlock(const CodeBlock& code, Span area, std::string_view) {
    beginBlock(0, true);
    const int top = y_;
    int widest = 0;
    for (std::size_t index = 0; index < code.lines.size(); ++index) {
      const int width = measureText(context_.font, code.lines[index]);
      widest = std::max(widest, width);
      // An empty line draws nothing, but later lines still leave its row free, since each top is
      // found from the line's index.
      if (width == 0) continue;
      const int lineTop = top + kBlockPx + static_cast<int>(index) * kTextLinePx;
      context_.page.texts.push_back(
          {area.left + kBlockPx, lineTop, width, drawableText(code.lines[index]), context_.style.codeText});
    }
    // The box fills the whole area or the widest line plus padding on both sides, whichever is
    // wider, and the page widens to fit it.
    const int boxWidth = std::max(area.width(), widest + 2 * kBlockPx);
    const int boxHeight = 2 * kBlockPx + static_cast<int>(code.lines.size()) * kTextLinePx;
    context_.page.bars.push_back({area.left, top, boxWidth, boxHeight, context_.style.codeBackground});
    context_.page.width = std::max(context_.page.width, area.left + boxWidth);
    y_ = top + boxHeight;
    pendingGap_ = kBlockPx;
  }

  void layoutBlock(const List& list, Span area, std::string_view colour) {
    int markWidth = 0;
    for (const ListItem& item : list.items) {
      // Every item uses the widest mark, so the text of "9." and "10." starts at the same x.
      markWidth = std::max(markWidth, measureText(context_.font, listMarkOf(list, item)) + spaceAdvance_);
    }
    for (const ListItem& item : list.items) {
      beginBlock(0, true);
      const int top = y_;
      placeMark(listMarkOf(list, item), area.left, context_.style.bullet);
      flowRuns(item.runs, besideMark(area, markWidth), {colour});
      // Each item is at least one line tall, even when its runs take no room.
      y_ = std::max(y_, top + kTextLinePx);
      pendingGap_ = kBlockPx;
    }
  }

  void layoutBlock(const Quote& quote, Span area, std::string_view) {
    beginBlock(0, true);
    const int top = y_;
    placeMark(std::string(kQuoteMark), area.left, context_.style.quote);
    const int markWidth = measureText(context_.font, kQuoteMark) + spaceAdvance_;
    layoutBlocks(quote.blocks, besideMark(area, markWidth), context_.style.quote);
    y_ = std::max(y_, top + kTextLinePx);
    pendingGap_ = kBlockPx;
  }

  // The gap between two blocks is the larger of the one's below it and the other's above it.
  void beginBlock(int gapAbove, bool clearsFloats) {
    // The first block on the page gets no gap; otherwise a pending gap of 8 and a gap above of 8
    // give 8, not 16.
    if (!atTop_) y_ += std::max(pendingGap_, gapAbove);
    atTop_ = false;
    pendingGap_ = 0;
    if (clearsFloats) y_ = context_.floats.clearedY(y_);
  }

  void flowRuns(const InlineRuns& runs, Span area, FlowStyle style) {
    TextFlow flow(context_, area, y_, style);
    flow.add(runs);
    y_ = std::move(flow).finish();
  }

  // A mark too wide for a narrow page widens it, as a long code line does.
  void placeMark(std::string mark, int x, std::string_view colour) {
    const int width = measureText(context_.font, mark);
    context_.page.width = std::max(context_.page.width, x + width);
    context_.page.texts.push_back({x, y_, width, std::move(mark), colour});
  }

  PageContext context_;
  int width_;
  int spaceAdvance_;
  int y_ = 0;
  int pendingGap_ = 0;
  bool atTop_ = true;
};

}  // namespace

PageLayout layoutMarkdown(const Document& document, int width, const render::BitmapFont& font,
                          const MarkdownStyle& style, const SpriteSizeLookup& spriteSizes) {
  return PageLayouter(width, font, style, spriteSizes).layout(document);
}

}  // namespace twinnel::app::markdown
