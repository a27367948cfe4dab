/*
 * Splits markdown text into lines and folds them, one line at a time, into a vector of Block
 * values. BlockParser's members hold at most one open paragraph, one list, one indented code block
 * and one fenced code block. read decides how each line is taken: a fence takes every line until
 * its closing fence, and blank lines close paragraphs. Indented lines continue a paragraph or list
 * item, or else start code. Quote lines are gathered and parsed by a nested BlockParser one depth
 * deeper, and all other lines are tried as marked blocks in a fixed order. Open blocks become
 * Blocks, with their text run through parseInline, only when something closes them; parse closes
 * whatever is still open at the end.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/markdown/inline_parser.h"
#include "app/markdown/markdown_parser.h"

namespace twinnel::app::markdown {

namespace {

constexpr std::string_view kFence = "```";
// Block marks may be indented by up to this many spaces; three spaces make code.
constexpr std::size_t kMaxMarkIndent = 2;
constexpr std::size_t kCodeIndentSpaces = 3;
// Spaces taken off an indented code line: the usual four, or the three that suffice.
constexpr std::size_t kMaxCodeIndentRemoved = 4;
// Nine digits at most keep a list number within a 32-bit int, so listMark can convert it without
// checking the result.
constexpr std::size_t kMaxListNumberDigits = 9;

bool isLineSpace(char character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\f' || character == '\v';
}

// An empty line counts as blank, since all_of holds on an empty range.
bool isBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), isLineSpace); }

// Always yields at least one line: "a\r\nb\n" gives "a", "b" and a last empty line, with each
// carriage return before a newline dropped.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Counts spaces only, not tabs; a line of nothing but spaces gives its whole length.
std::size_t leadingSpaces(std::string_view line) {
  const std::size_t count = line.find_first_not_of(' ');
  return count == std::string_view::npos ? line.size() : count;
}

bool isIndentedCode(std::string_view line) {
  return line.starts_with('\t') || leadingSpaces(line) >= kCodeIndentSpaces;
}

// A leading tab is removed on its own; otherwise at most four spaces go, so six spaces leave two
// and three leave none.
std::string codeLineOf(std::string_view line) {
  if (line.starts_with('\t')) return std::string(line.substr(1));
  return std::string(line.substr(std::min(leadingSpaces(line), kMaxCodeIndentRemoved)));
}

// The line without the indentation a block mark may have; none when it is indented further.
std::optional<std::string_view> markableLine(std::string_view line) {
  const std::size_t indent = leadingSpaces(line);
  if (indent > kMaxMarkIndent) return std::nullopt;
  return line.substr(indent);
}

std::string_view withoutTrailingSpaces(std::string_view text) {
  while (!text.empty() && isLineSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text after the backticks, trimmed at both ends and possibly empty: "```  cpp " gives "cpp".
std::optional<std::string_view> fenceLanguage(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked || !marked->starts_with(kFence)) return std::nullopt;
  std::string_view language = withoutTrailingSpaces(marked->substr(kFence.size()));
  while (!language.empty() && isLineSpace(language.front())) language.remove_prefix(1);
  return language;
}

// Only backticks and trailing spaces may follow the indentation, so a line like "``` cpp" adds to
// the fenced block instead of closing it.
bool isClosingFence(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  return marked && marked->starts_with(kFence) &&
         withoutTrailingSpaces(*marked).find_first_not_of('`') == std::string_view::npos;
}

struct AtxHeading {
  int level = 0;
  std::string_view text;
};

// One to six hashes and then a space: "### Title" gives level 3 and "Title", while "#Title", a
// bare "##" and seven hashes are not headings. Trailing hashes stay in the text.
std::optional<AtxHeading> atxHeading(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked) return std::nullopt;
  // find_first_not_of gives npos on a line of hashes only; clamping it to the size lets the check
  // below reject that line.
  const std::size_t hashes = std::min(marked->find_first_not_of('#'), marked->size());
  if (hashes < 1 || hashes > 6 || hashes == marked->size() || (*marked)[hashes] != ' ') return std::nullopt;
  return AtxHeading{static_cast<int>(hashes), marked->substr(hashes + 1)};
}

// Three or more of one character and nothing else but trailing spaces.
bool isLineOf(std::string_view line, char character) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked) return false;
  const std::string_view content = withoutTrailingSpaces(*marked);
  return content.size() >= 3 && content.find_first_not_of(character) == std::string_view::npos;
}

// Unlike isLineOf, spaces may sit between the stars, so "* * *" is a rule. It is tested before
// list marks, so it never becomes a list item.
bool isStarRule(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked) return false;
  std::size_t stars = 0;
  for (const char character : *marked) {
    if (character == '*') {
      ++stars;
    } else if (!isLineSpace(character)) {
      return false;
    }
  }
  return stars >= 3;
}

std::optional<std::string_view> quotedContent(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked || !marked->starts_with('>')) return std::nullopt;
  std::string_view content = marked->substr(1);
  // Only one space after the mark is dropped: "> > a" gives "> a", which the nested parser reads
  // as a quote again.
  if (content.starts_with(' ')) content.remove_prefix(1);
  return content;
}

struct ListMark {
  bool numbered = false;
  int number = 0;
  std::string_view text;
};

// "12. Buy" gives number 12 and text "Buy"; "-x", "1.x" and a lone "-" are not marks. Bullets get
// number 0.
std::optional<ListMark> listMark(std::string_view line) {
  const std::optional<std::string_view> marked = markableLine(line);
  if (!marked || marked->size() < 2) return std::nullopt;
  const char first = marked->front();
  if ((first == '*' || first == '+' || first == '-') && (*marked)[1] == ' ') {
    return ListMark{false, 0, marked->substr(2)};
  }
  const std::size_t digits = std::min(marked->find_first_not_of("0123456789"), marked->size());
  // substr at the end gives an empty view, so "12." fails the ". " test instead of reading past
  // the line.
  if (digits < 1 || digits > kMaxListNumberDigits || marked->substr(digits).substr(0, 2) != ". ") return std::nullopt;
  ListMark mark{.numbered = true, .text = marked->substr(digits + 2)};
  std::from_chars(marked->data(), marked->data() + digits, mark.number);
  return mark;
}

std::string joinedLines(const std::vector<std::string_view>& lines) {
  std::string joined;
  for (const std::string_view line : lines) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

class BlockParser {
 public:
  explicit BlockParser(int quoteDepth) : quoteDepth_(quoteDepth) {}

  // Callable only on a temporary, since it moves blocks_ out. A fence still open at the end
  // becomes a block with the lines read so far.
  std::vector<Block> parse(std::string_view text) && {
    const std::vector<std::string_view> lines = linesOf(text);
    // read returns the next index itself, because a quote can consume several lines at once.
    for (std::size_t index = 0; index < lines.size();) index = read(lines, index);
    if (fenced_) blocks_.emplace_back(std::move(*fenced_));
    closeOpenBlocks();
    return std::move(blocks_);
  }

 private:
  // Reads the line at `index` (with the quote lines after it when it starts a quote) and says
  // which line comes next.
  std::size_t read(const std::vector<std::string_view>& lines, std::size_t index) {
    const std::string_view line = lines[index];
    // The order matters: inside a fence every line, blank or marked, is code; indentation is
    // tested before quotes, so "   > x" is code or a continuation, not a quote.
    if (fenced_) {
      readFencedLine(line);
    } else if (isBlankLine(line)) {
      readBlankLine();
    } else if (isIndentedCode(line)) {
      readIndentedLine(line);
    } else if (quoteDepth_ < kMaxQuoteDepth && quotedContent(line)) {
      return readQuote(lines, index);
    } else {
      // Closing here also drops blank lines counted after the code, so they never reach a later
      // code block.
      closeIndentedCode();
      readMarkedLine(line);
    }
    return index + 1;
  }

  void readFencedLine(std::string_view line) {
    if (isClosingFence(line)) {
      blocks_.emplace_back(std::move(*fenced_));
      fenced_.reset();
    } else {
      fenced_->lines.emplace_back(line);
    }
  }

  // A blank line ends a paragraph but not a list; it only stops further unmarked lines from
  // joining the last item.
  void readBlankLine() {
    closeParagraph();
    blankSinceListItem_ = true;
    if (indentedCode_) ++blankLinesInCode_;
  }

  // An indented line goes on with the paragraph or list item before it; otherwise it is code.
  void readIndentedLine(std::string_view line) {
    // A continued paragraph keeps the indentation; parseInline folds it into one space.
    if (!paragraph_.empty()) {
      readTextLine(line);
      return;
    }
    if (list_ && !blankSinceListItem_) {
      appendToListItem(line);
      return;
    }
    closeList();
    if (!indentedCode_) indentedCode_.emplace();
    // Blank lines between two code lines are written only now, as empty lines, and the count
    // restarts: code, two blanks, code gives two empty lines between.
    indentedCode_->lines.insert(indentedCode_->lines.end(), std::exchange(blankLinesInCode_, 0), std::string());
    indentedCode_->lines.push_back(codeLineOf(line));
  }

  // Takes each following quote line without its mark and parses them together as one nested
  // document. The first line that is not a quote line, even an unmarked continuation, ends the
  // quote and is returned as the next index.
  std::size_t readQuote(const std::vector<std::string_view>& lines, std::size_t index) {
    closeOpenBlocks();
    std::string quoted;
    for (; index < lines.size(); ++index) {
      const std::optional<std::string_view> content = quotedContent(lines[index]);
      if (!content) break;
      if (!quoted.empty()) quoted += '\n';
      quoted += *content;
    }
    blocks_.emplace_back(Quote{BlockParser(quoteDepth_ + 1).parse(quoted)});
    return index;
  }

  // Tried in this order: fence, hashed heading, underline of a paragraph, rule, list item,
  // continuation of the last item, plain text.
  void readMarkedLine(std::string_view line) {
    if (const std::optional<std::string_view> language = fenceLanguage(line)) {
      closeOpenBlocks();
      fenced_ = CodeBlock{.language = std::string(*language)};
    } else if (const std::optional<AtxHeading> heading = atxHeading(line)) {
      closeOpenBlocks();
      blocks_.emplace_back(Heading{heading->level, parseInline(heading->text)});
    } else if ((isLineOf(line, '=') || isLineOf(line, '-')) && !paragraph_.empty()) {
      const std::string_view underlined = paragraph_.back();
      paragraph_.pop_back();
      closeParagraph();
      blocks_.emplace_back(Heading{1, parseInline(underlined)});
    } else if (isLineOf(line, '-') || isStarRule(line)) {
      closeOpenBlocks();
      blocks_.emplace_back(Rule{});
    } else if (const std::optional<ListMark> mark = listMark(line)) {
      readListItem(*mark);
    } else if (list_ && !blankSinceListItem_) {
      appendToListItem(line);
    } else {
      closeList();
      readTextLine(line);
    }
  }

  // A line ending in two spaces closes the paragraph at once, so the next text line starts a new
  // one.
  void readTextLine(std::string_view line) {
    paragraph_.push_back(line);
    if (line.ends_with("  ")) closeParagraph();
  }

  void readListItem(const ListMark& mark) {
    closeParagraph();
    // Switching between bullets and numbers starts a new list; numbers are kept as written, not
    // counted.
    if (list_ && list_->numbered != mark.numbered) closeList();
    if (!list_) list_ = OpenList{.numbered = mark.numbered};
    list_->items.push_back({mark.number, std::string(mark.text)});
    blankSinceListItem_ = false;
  }

  // list_ always has an item here, since it is only created by readListItem together with its
  // first item.
  void appendToListItem(std::string_view line) {
    std::string& text = list_->items.back().second;
    text += '\n';
    text += line;
  }

  void closeOpenBlocks() {
    closeParagraph();
    closeList();
    closeIndentedCode();
  }

  void closeParagraph() {
    if (paragraph_.empty()) return;
    // A paragraph whose runs are empty, such as a lone empty code span "``", adds no block.
    InlineRuns runs = parseInline(joinedLines(paragraph_));
    paragraph_.clear();
    if (!runs.empty()) blocks_.emplace_back(Paragraph{std::move(runs)});
  }

  void closeList() {
    if (!list_) return;
    List list{.numbered = list_->numbered};
    for (const auto& [number, text] : list_->items) list.items.push_back({number, parseInline(text)});
    blocks_.emplace_back(std::move(list));
    list_.reset();
  }

  void closeIndentedCode() {
    // Reset even when no code is open, so blank lines before a marked line never carry over.
    blankLinesInCode_ = 0;
    if (!indentedCode_) return;
    blocks_.emplace_back(std::move(*indentedCode_));
    indentedCode_.reset();
  }

  // A list whose items are still being read: each item's number and text so far.
  struct OpenList {
    bool numbered = false;
    std::vector<std::pair<int, std::string>> items{};
  };

  int quoteDepth_;
  std::vector<Block> blocks_;
  // Views into the text being parsed, valid until closeParagraph turns them into runs.
  std::vector<std::string_view> paragraph_;
  std::optional<OpenList> list_;
  // Set by every blank line and cleared only by a new list item.
  bool blankSinceListItem_ = false;
  std::optional<CodeBlock> indentedCode_;
  std::size_t blankLinesInCode_ = 0;  // kept only if more code follows them
  std::optional<CodeBlock> fenced_;
};

}  // namespace

// Top-level parsing starts at quote depth 0; each nested quote parses one deeper.
Document parseMarkdown(std::string_view text) { return Document{BlockParser(0).parse(text)}; }

}  // namespace twinnel::app::markdown
