#include "app/markdown/inline_parser.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/markdown/sprite_source.h"

namespace twinnel::app::markdown {

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// The marks that pair up, each only with another of its own kind.
enum class Mark { star, underscore, doubleStar, doubleUnderscore, doubleTilde };
constexpr std::size_t kMarkKinds = 5;

bool isStrongMark(Mark mark) {
  return mark == Mark::doubleStar || mark == Mark::doubleUnderscore || mark == Mark::doubleTilde;
}

Mark markOf(char character, bool doubled) {
  switch (character) {
    case '*':
      return doubled ? Mark::doubleStar : Mark::star;
    case '_':
      return doubled ? Mark::doubleUnderscore : Mark::underscore;
    default:
      return Mark::doubleTilde;
  }
}

enum class TokenKind { text, code, image, mark };

// A piece of the text as the first pass finds it; every view points into the text parsed.
struct InlineToken {
  TokenKind kind = TokenKind::text;
  std::string_view text{};     // the text, the code, an image's alternative text, or the mark as written
  int linkNumber = 0;          // of the link the token lies in, counted from 1; 0 outside links
  std::string_view address{};  // of that link
  std::string_view source{};   // images only
  Mark mark = Mark::star;
  bool paired = false;
};

bool isAsciiPunctuation(char character) {
  return (character >= '!' && character <= '/') || (character >= ':' && character <= '@') ||
         (character >= '[' && character <= '`') || (character >= '{' && character <= '~');
}

bool isMarkdownSpace(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f' ||
         character == '\v';
}

std::string_view withoutOuterSpaces(std::string_view text) {
  while (!text.empty() && isMarkdownSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isMarkdownSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The next place of one character, asked for at positions that never go back: each stretch of
// the text is scanned once, however many openers look for a closer.
class NextCharacter {
 public:
  NextCharacter(std::string_view text, char wanted) : text_(text), wanted_(wanted) {}

  std::size_t atOrAfter(std::size_t position) {
    if (!searched_ || (found_ != kNowhere && found_ < position)) {
      found_ = text_.find(wanted_, position);
      searched_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_;
  char wanted_;
  std::size_t found_ = kNowhere;
  bool searched_ = false;
};

// "[label](address)" starting at an opening bracket.
struct Bracketed {
  std::size_t close = 0;  // of the square bracket
  std::size_t end = 0;    // just past the round one
  std::string_view address;
};

class InlineTokenizer {
 public:
  explicit InlineTokenizer(std::string_view text)
      : text_(text), closeBrackets_(text, ']'), closeParentheses_(text, ')'), backticks_(text, '`') {}

  std::vector<InlineToken> tokens() && {
    std::size_t position = 0;
    while (position < text_.size()) {
      if (linkTextEnd_ != kNowhere && position >= linkTextEnd_) {
        closeLink();
        position = linkEnd_;
        textStart_ = position;
        linkTextEnd_ = kNowhere;
        continue;
      }
      position = step(position);
    }
    flushText(text_.size());
    return std::move(tokens_);
  }

 private:
  // Reads what starts at `position` and says where to go on.
  std::size_t step(std::size_t position) {
    switch (text_[position]) {
      case '\\':
        if (position + 1 < limit() && isAsciiPunctuation(text_[position + 1])) {
          flushText(position);
          textStart_ = position + 1;  // the escaped character starts the next stretch of text
          return position + 2;
        }
        break;
      case '`':
        if (const std::size_t close = backticks_.atOrAfter(position + 1); close != kNowhere && close < limit()) {
          flushText(position);
          push({.kind = TokenKind::code, .text = text_.substr(position + 1, close - position - 1)});
          return startTextAt(close + 1);
        }
        break;
      case '*':
      case '_':
      case '~':
        return readMarks(position);
      case '!':
        if (!inLink() && position + 1 < text_.size() && text_[position + 1] == '[') {
          if (const std::optional<Bracketed> image = bracketed(position + 1)) {
            flushText(position);
            push({.kind = TokenKind::image,
                  .text = text_.substr(position + 2, image->close - position - 2),
                  .source = image->address});
            return startTextAt(image->end);
          }
        }
        break;
      case '[':
        if (!inLink()) {
          if (const std::optional<Bracketed> link = bracketed(position)) {
            flushText(position);
            ++linkCount_;
            link_ = link->address;
            linkTextEnd_ = link->close;
            linkEnd_ = link->end;
            return startTextAt(position + 1);
          }
        }
        break;
      default:
        break;
    }
    return position + 1;
  }

  // A run of one mark character: doubled marks first, then a single one. A lone tilde is text.
  std::size_t readMarks(std::size_t position) {
    const char character = text_[position];
    std::size_t end = position;
    while (end < limit() && text_[end] == character) ++end;
    if (character == '~' && end - position < 2) return end;
    flushText(position);
    for (; end - position >= 2; position += 2) {
      push({.kind = TokenKind::mark, .text = text_.substr(position, 2), .mark = markOf(character, true)});
    }
    if (position < end && character != '~') {
      push({.kind = TokenKind::mark, .text = text_.substr(position, 1), .mark = markOf(character, false)});
      ++position;
    }
    textStart_ = position;
    return end;
  }

  std::optional<Bracketed> bracketed(std::size_t open) {
    const std::size_t close = closeBrackets_.atOrAfter(open + 1);
    if (close == kNowhere || close + 1 >= text_.size() || text_[close + 1] != '(') return std::nullopt;
    const std::size_t closeParenthesis = closeParentheses_.atOrAfter(close + 2);
    if (closeParenthesis == kNowhere) return std::nullopt;
    return Bracketed{close, closeParenthesis + 1,
                     withoutOuterSpaces(text_.substr(close + 2, closeParenthesis - close - 2))};
  }

  bool inLink() const { return linkTextEnd_ != kNowhere; }
  std::size_t limit() const { return inLink() ? linkTextEnd_ : text_.size(); }

  void closeLink() {
    flushText(linkTextEnd_);
    link_ = {};
  }

  std::size_t startTextAt(std::size_t position) {
    textStart_ = position;
    return position;
  }

  void flushText(std::size_t end) {
    if (end > textStart_) push({.kind = TokenKind::text, .text = text_.substr(textStart_, end - textStart_)});
    textStart_ = end;
  }

  void push(InlineToken token) {
    if (inLink()) {
      token.linkNumber = linkCount_;
      token.address = link_;
    }
    tokens_.push_back(token);
  }

  std::string_view text_;
  NextCharacter closeBrackets_;
  NextCharacter closeParentheses_;
  NextCharacter backticks_;
  std::vector<InlineToken> tokens_;
  std::size_t textStart_ = 0;
  int linkCount_ = 0;
  std::string_view link_;
  std::size_t linkTextEnd_ = kNowhere;
  std::size_t linkEnd_ = 0;
};

// Each mark closes the last open one of its kind; marks left open are text after all.
void pairMarks(std::vector<InlineToken>& tokens) {
  std::array<std::optional<std::size_t>, kMarkKinds> open;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (tokens[index].kind != TokenKind::mark) continue;
    std::optional<std::size_t>& opener = open[static_cast<std::size_t>(tokens[index].mark)];
    if (opener) {
      tokens[*opener].paired = true;
      tokens[index].paired = true;
      opener.reset();
    } else {
      opener = index;
    }
  }
}

// Gathers the runs, folding white space into single spaces across run boundaries.
class RunBuilder {
 public:
  void moveToLinkOf(const InlineToken& token) {
    if (token.linkNumber == linkNumber_) return;
    linkNumber_ = token.linkNumber;
    linkAddress_ = token.address;
    linkStarted_ = false;
  }

  void appendText(std::string_view text, RunStyle style) {
    InlineRun* run = nullptr;
    for (const char character : text) {
      const bool space = isMarkdownSpace(character);
      if (space && afterSpace_) continue;
      if (run == nullptr) run = &textRun(style);
      run->text += space ? ' ' : character;
      afterSpace_ = space;
    }
  }

  void appendCode(std::string_view code) {
    InlineRun& run = target().emplace_back(InlineRun{.kind = RunKind::code});
    for (const char character : code) run.text += character == '\n' || character == '\r' ? ' ' : character;
    afterSpace_ = false;
  }

  void appendImage(std::string_view alternative, std::string_view source) {
    InlineRun image{.kind = RunKind::image, .text = std::string(alternative), .sprite = parseSpriteSource(source)};
    // A floated sprite takes no room in the line, so the spaces either side of it are one.
    if (image.sprite.placement == SpritePlacement::inText) afterSpace_ = false;
    target().push_back(std::move(image));
  }

  InlineRuns finish() && {
    dropTrailingSpace(runs_);
    return std::move(runs_);
  }

 private:
  // The runs of the link being read, which starts with its first visible run, or the top ones.
  InlineRuns& target() {
    if (linkNumber_ == 0) return runs_;
    if (!linkStarted_) {
      InlineRun& link = runs_.emplace_back();
      link.kind = RunKind::link;
      link.address = linkAddress_;
      linkStarted_ = true;
    }
    return runs_.back().linkRuns;
  }

  InlineRun& textRun(RunStyle style) {
    InlineRuns& runs = target();
    if (runs.empty() || runs.back().kind != RunKind::text || runs.back().style != style) {
      runs.push_back({.kind = RunKind::text, .style = style});
    }
    return runs.back();
  }

  static void dropTrailingSpace(InlineRuns& runs) {
    if (runs.empty()) return;
    InlineRun& last = runs.back();
    if (last.kind == RunKind::link) {
      dropTrailingSpace(last.linkRuns);
      if (last.linkRuns.empty()) runs.pop_back();
    } else if (last.kind == RunKind::text && last.text.ends_with(' ')) {
      last.text.pop_back();
      if (last.text.empty()) runs.pop_back();
    }
  }

  InlineRuns runs_;
  int linkNumber_ = 0;  // of the link being read; 0 outside links
  std::string_view linkAddress_;
  bool linkStarted_ = false;
  bool afterSpace_ = true;  // so that the text starts without one
};

RunStyle styleOfOpenMarks(const std::array<bool, kMarkKinds>& open) {
  RunStyle style;
  for (std::size_t kind = 0; kind < kMarkKinds; ++kind) {
    if (open[kind]) (isStrongMark(static_cast<Mark>(kind)) ? style.strong : style.emphasis) = true;
  }
  return style;
}

InlineRuns runsOf(const std::vector<InlineToken>& tokens) {
  RunBuilder builder;
  std::array<bool, kMarkKinds> open{};
  for (const InlineToken& token : tokens) {
    builder.moveToLinkOf(token);
    switch (token.kind) {
      case TokenKind::text:
        builder.appendText(token.text, styleOfOpenMarks(open));
        break;
      case TokenKind::code:
        if (!token.text.empty()) builder.appendCode(token.text);
        break;
      case TokenKind::image:
        builder.appendImage(token.text, token.source);
        break;
      case TokenKind::mark:
        if (token.paired) {
          bool& isOpen = open[static_cast<std::size_t>(token.mark)];
          isOpen = !isOpen;
        } else {
          builder.appendText(token.text, styleOfOpenMarks(open));
        }
        break;
    }
  }
  return std::move(builder).finish();
}

}  // namespace

InlineRuns parseInline(std::string_view text) {
  std::vector<InlineToken> tokens = InlineTokenizer(text).tokens();
  pairMarks(tokens);
  return runsOf(tokens);
}

}  // namespace twinnel::app::markdown
