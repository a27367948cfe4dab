/*
 * Sets one block's inline runs into lines. Text is cut into words and spaces; the words between
 * two spaces form a group that is placed whole, and floated sprites in the page context narrow
 * each line. Placed text and inline sprites wait in per-line buffers until endLine writes them to
 * the page, with a bar behind code. A caller builds a flow, calls add for each list of runs, then
 * calls finish once on an rvalue.
 */
#include "app/markdown/text_flow.h"

#include <algorithm>
#include <utility>

#include "render/text/utf8_code_points.h"

namespace twinnel::app::markdown {

namespace {

bool isFlowSpace(char character) { return character == ' ' || character == '\t'; }

}  // namespace

TextFlow::TextFlow(PageContext& context, Span area, int top, FlowStyle style)
    : context_(context), area_(area), style_(style), spaceAdvance_(context.font.glyphFor(U' ').advance()) {
  // The first line is opened at once, so line_ and cursor_ hold its free span before any run
  // arrives.
  startLine(top);
}

void TextFlow::add(const InlineRuns& runs, std::optional<std::size_t> link) {
  for (const InlineRun& run : runs) {
    switch (run.kind) {
      case RunKind::text:
      case RunKind::code:
        addText(run, link);
        break;
      case RunKind::image:
        addImage(run, link);
        break;
      case RunKind::link:
        // The link's index is its place in page.links; it is passed down so every piece of its
        // text records which address a click opens.
        context_.page.links.push_back(run.address);
        add(run.linkRuns, context_.page.links.size() - 1);
        break;
    }
  }
}

int TextFlow::finish() && {
  // The group still pending is placed before endLine, or its words would be lost; lineTop_ then
  // moves to the bottom so that waiting floats go below the last line.
  placeGroup();
  const int bottom = endLine();
  lineTop_ = bottom;
  for (const InlineRun* run : std::exchange(waitingFloats_, {})) placeFloat(*run);
  return bottom;
}

void TextFlow::addText(const InlineRun& run, std::optional<std::size_t> link) {
  const std::string_view text = run.text;
  // Splits the text into alternating stretches of spaces and non-spaces: "a  b" gives "a", "  "
  // and "b".
  for (std::size_t position = 0; position < text.size();) {
    std::size_t end = position;
    const bool space = isFlowSpace(text[position]);
    while (end < text.size() && isFlowSpace(text[end]) == space) ++end;
    const std::string_view piece = text.substr(position, end - position);
    if (space) {
      // A space closes the group before it, so lines break only where a space stood; the space
      // itself waits and is drawn only if the next group lands on the same line.
      placeGroup();
      // Text has single spaces already; code keeps all of its own.
      const int width = run.kind == RunKind::code ? measureText(context_.font, piece) : spaceAdvance_;
      pendingSpace_ = PendingSpace{piece, width, &run, link};
    } else {
      // Words of neighbouring runs with no space between them, such as the bold and plain parts of
      // one word, join one group and stay together.
      group_.push_back({piece, &run, link, measureText(context_.font, piece)});
    }
    position = end;
  }
}

void TextFlow::addImage(const InlineRun& run, std::optional<std::size_t> link) {
  const bool floats = run.sprite.placement != SpritePlacement::inText;
  // A sprite in the text, or a float when the float area has no room for it besides those waiting,
  // joins the group like a wide letter.
  if (!floats || !context_.floats.hasRoomFor(waitingFloats_.size() + 1)) {
    group_.push_back({{}, &run, link, sizedSprite(context_, run.sprite.texture).width});
  } else if (lineHasContent_) {
    // A begun line keeps its span; the float waits until startLine opens the next line.
    waitingFloats_.push_back(&run);
  } else {
    placeFloat(run);
    // On an empty line the float is placed at once and the line's span is measured again around
    // it.
    line_ = context_.floats.freeSpan(area_, lineTop_, lineHeight_);
    cursor_ = line_.left;
  }
}

void TextFlow::placeGroup() {
  if (group_.empty()) return;
  int groupWidth = 0;
  for (const GroupPiece& piece : group_) groupWidth += piece.width;
  while (true) {
    // The pending space counts only on a line with content, so no line starts with a space.
    const int spaceWidth = lineHasContent_ && pendingSpace_ ? pendingSpace_->width : 0;
    // With cursor 40, space 8, group 30 and right edge 80, 78 fits; with right edge 70 the line
    // breaks and the group is tried again from the new line's left.
    if (cursor_ + spaceWidth + groupWidth <= line_.right) {
      if (spaceWidth > 0) placeText(pendingSpace_->text, spaceWidth, *pendingSpace_->run, pendingSpace_->link);
      for (const GroupPiece& piece : group_) placeGroupPiece(piece);
      break;
    }
    // A full line is broken; an empty line too narrow moves below the floats, and when no float
    // narrows it the group is cut between letters.
    if (lineHasContent_) {
      breakLine();
    } else if (!moveLineBelowFloats()) {
      placeBrokenGroup();
      break;
    }
  }
  group_.clear();
  pendingSpace_.reset();
}

void TextFlow::placeGroupPiece(const GroupPiece& piece) {
  if (piece.run->kind == RunKind::image) {
    placeInlineSprite(*piece.run);
  } else {
    placeText(piece.text, piece.width, *piece.run, piece.link);
  }
}

// A group wider than a whole line: as much as fits on each line, a letter at the least.
void TextFlow::placeBrokenGroup() {
  for (const GroupPiece& piece : group_) {
    if (piece.run->kind == RunKind::image) {
      makeRoomFor(piece.width);
      placeInlineSprite(*piece.run);
      continue;
    }
    for (std::size_t position = 0; position < piece.text.size();) {
      const std::size_t letterStart = position;
      // Steps one code point at a time, so a multibyte letter is never split; a letter wider than
      // the whole line is placed anyway and overhangs.
      render::nextCodePoint(piece.text, position);
      const std::string_view letter = piece.text.substr(letterStart, position - letterStart);
      const int letterWidth = measureText(context_.font, letter);
      makeRoomFor(letterWidth);
      placeText(letter, letterWidth, *piece.run, piece.link);
    }
  }
}

void TextFlow::makeRoomFor(int width) {
  while (cursor_ + width > line_.right) {
    if (lineHasContent_) {
      breakLine();
    } else if (!moveLineBelowFloats()) {
      return;
    }
  }
}

void TextFlow::placeText(std::string_view text, int width, const InlineRun& run, std::optional<std::size_t> link) {
  if (text.empty()) return;
  const std::string_view colour = colourOf(run);
  const bool code = run.kind == RunKind::code;
  if (!lineTexts_.empty()) {
    LineText& last = lineTexts_.back();
    // Joins the previous piece when it has the same colour, link and code kind and ends where this
    // one starts, so each line holds as few texts as possible.
    if (last.colour == colour && last.link == link && last.code == code && last.x + last.width == cursor_) {
      last.text += drawableText(text);
      last.width += width;
      cursor_ += width;
      return;
    }
  }
  lineTexts_.push_back({cursor_, width, drawableText(text), colour, link, code});
  cursor_ += width;
  lineHasContent_ = true;
}

void TextFlow::placeInlineSprite(const InlineRun& run) {
  PlacedSprite sprite = sizedSprite(context_, run.sprite.texture);
  sprite.x = cursor_;
  cursor_ += sprite.width;
  // A sprite taller than the line makes the whole line taller; endLine then sets the text on the
  // line's foot.
  lineHeight_ = std::max(lineHeight_, sprite.height);
  lineHasContent_ = true;
  lineSprites_.push_back(std::move(sprite));
}

void TextFlow::placeFloat(const InlineRun& run) {
  PlacedSprite sprite = sizedSprite(context_, run.sprite.texture);
  const PixelPoint at =
      context_.floats.place(run.sprite.placement, sprite.width, sprite.height, area_, lineTop_, run.sprite.clearRight);
  sprite.x = at.x;
  sprite.y = at.y;
  context_.page.sprites.push_back(std::move(sprite));
}

void TextFlow::startLine(int top) {
  lineTop_ = top;
  lineHeight_ = style_.lineHeight;
  lineHasContent_ = false;
  // Floats that waited for this line are placed before its free span is measured, so the line
  // flows around them.
  for (const InlineRun* run : std::exchange(waitingFloats_, {})) placeFloat(*run);
  line_ = context_.floats.freeSpan(area_, lineTop_, lineHeight_);
  cursor_ = line_.left;
}

int TextFlow::endLine() {
  // An empty line takes no height, so a flow with nothing in it returns its top.
  if (!lineHasContent_) return lineTop_;
  // Text and sprites stand on the foot of a line that a sprite in it made taller.
  const int textTop = lineTop_ + lineHeight_ - style_.lineHeight;
  for (LineText& text : lineTexts_) {
    if (text.code) {
      context_.page.bars.push_back({text.x, textTop, text.width, style_.lineHeight, context_.style.codeBackground});
    }
    context_.page.texts.push_back(
        {text.x, textTop, text.width, std::move(text.text), text.colour, style_.doubleHeight, text.link});
  }
  for (PlacedSprite& sprite : lineSprites_) {
    sprite.y = lineTop_ + lineHeight_ - sprite.height;
    context_.page.sprites.push_back(std::move(sprite));
  }
  lineTexts_.clear();
  lineSprites_.clear();
  return lineTop_ + lineHeight_;
}

bool TextFlow::moveLineBelowFloats() {
  // The line restarts where the next float covering it ends, and startLine then places any waiting
  // floats.
  const std::optional<int> below = context_.floats.nextFloatEnd(lineTop_, lineHeight_);
  if (!below) return false;
  startLine(*below);
  return true;
}

std::string_view TextFlow::colourOf(const InlineRun& run) const {
  // Code colour wins over strong and strong over emphasis; plain runs take the block's own colour.
  if (run.kind == RunKind::code) return context_.style.codeText;
  if (run.style.strong) return context_.style.strong;
  if (run.style.emphasis) return context_.style.emphasis;
  return style_.colour;
}

}  // namespace twinnel::app::markdown
