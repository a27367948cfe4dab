#pragma once

#include <string>
#include <variant>
#include <vector>

// The manual's markdown dialect as a tree: blocks, and within them runs of inline text. The
// tree holds text as written (UTF-8, not validated); layout decides how it is drawn.

namespace twinnel::app::markdown {

// Where an image's sprite goes. A floated sprite sits at the side of the text, which flows
// around it; an inline one sits in its line like a wide letter.
enum class SpritePlacement { floatLeft, floatRight, inText };

// An image's source split into what the sheet draws and where: "?sprite&texture-fish&float-right".
struct SpriteSource {
  std::string texture;  // a menu sprite class such as "texture-fish"; empty when none was named
  SpritePlacement placement = SpritePlacement::floatLeft;
  bool clearRight = false;  // goes below every sprite floated right before it
  friend bool operator==(const SpriteSource&, const SpriteSource&) = default;
};

enum class RunKind { text, code, image, link };

struct RunStyle {
  bool strong = false;
  bool emphasis = false;
  friend bool operator==(const RunStyle&, const RunStyle&) = default;
};

// A stretch of a block's text drawn one way. Runs of white space are already one space.
struct InlineRun {
  RunKind kind = RunKind::text;
  std::string text{};                 // text and code as drawn; an image's alternative text
  RunStyle style{};                   // text
  SpriteSource sprite{};              // images
  std::string address{};              // links: what they open
  std::vector<InlineRun> linkRuns{};  // links: the runs of their text, without links or images
  friend bool operator==(const InlineRun&, const InlineRun&) = default;
};

using InlineRuns = std::vector<InlineRun>;

struct Heading {
  int level = 1;  // 1 to 6
  InlineRuns runs;
  friend bool operator==(const Heading&, const Heading&) = default;
};

struct Paragraph {
  InlineRuns runs;
  friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

struct Rule {
  friend bool operator==(const Rule&, const Rule&) = default;
};

struct CodeBlock {
  std::string language;  // after the opening fence; empty when none or indented
  std::vector<std::string> lines{};
  friend bool operator==(const CodeBlock&, const CodeBlock&) = default;
};

struct ListItem {
  int number = 0;  // as written, in numbered lists; 0 in bulleted ones
  InlineRuns runs;
  friend bool operator==(const ListItem&, const ListItem&) = default;
};

struct List {
  bool numbered = false;
  std::vector<ListItem> items{};
  friend bool operator==(const List&, const List&) = default;
};

struct Quote;

using Block = std::variant<Heading, Paragraph, Rule, CodeBlock, List, Quote>;

struct Quote {
  std::vector<Block> blocks;
  friend bool operator==(const Quote&, const Quote&) = default;
};

struct Document {
  std::vector<Block> blocks;
  friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace twinnel::app::markdown
