#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/markdown/page_context.h"

namespace twinnel::app::markdown {

// How one block's text is set.
struct FlowStyle {
  std::string_view colour;  // of plain runs
  int lineHeight = kTextLinePx;
  bool doubleHeight = false;
};

// Sets runs into lines within a stretch of the page, around the floated sprites: lines break
// at spaces, floated sprites go to the side from the top of the line they are met in (or the
// next line when that one has begun), and sprites in the text stand on the line's foot.
class TextFlow {
 public:
  TextFlow(PageContext& context, Span area, int top, FlowStyle style);

  void add(const InlineRuns& runs, std::optional<std::size_t> link = std::nullopt);
  // Sets the last line and the sprites still waiting to float; the y just below the last line.
  int finish() &&;

 private:
  // Words and sprites between two spaces, which stay on one line unless nothing else fits.
  struct GroupPiece {
    std::string_view text;  // empty for a sprite
    const InlineRun* run = nullptr;
    std::optional<std::size_t> link;
    int width = 0;
  };

  struct PendingSpace {
    std::string_view text;
    int width = 0;
    const InlineRun* run = nullptr;
    std::optional<std::size_t> link;
  };

  struct LineText {
    int x = 0;
    int width = 0;
    std::string text;
    std::string_view colour;
    std::optional<std::size_t> link;
    bool code = false;
  };

  void addText(const InlineRun& run, std::optional<std::size_t> link);
  void addImage(const InlineRun& run, std::optional<std::size_t> link);
  void placeGroup();
  void placeGroupPiece(const GroupPiece& piece);
  void placeBrokenGroup();
  void placeText(std::string_view text, int width, const InlineRun& run, std::optional<std::size_t> link);
  void placeInlineSprite(const InlineRun& run);
  void placeFloat(const InlineRun& run);

  void startLine(int top);
  // Sets the line being filled; the y below it.
  int endLine();
  void breakLine() { startLine(endLine()); }
  // Goes on to the first line with room for `width` more: the next one when this one has
  // content, and below the floats narrowing an empty one. A whole line too narrow is kept.
  void makeRoomFor(int width);
  // Moves an empty line down past the floats that narrow it; false when none do.
  bool moveLineBelowFloats();
  std::string_view colourOf(const InlineRun& run) const;

  PageContext& context_;
  Span area_;
  FlowStyle style_;
  int spaceAdvance_;
  std::vector<GroupPiece> group_;
  std::optional<PendingSpace> pendingSpace_;
  std::vector<const InlineRun*> waitingFloats_;
  // The line being filled.
  int lineTop_ = 0;
  int lineHeight_ = 0;
  Span line_;
  int cursor_ = 0;
  bool lineHasContent_ = false;
  std::vector<LineText> lineTexts_;
  std::vector<PlacedSprite> lineSprites_;
};

}  // namespace twinnel::app::markdown
