/*
 * Writes a parsed markdown Document as indented text, one line per block, so that a failing test
 * shows the whole tree. describeTree starts describeBlocks with no indent. Each block goes through
 * std::visit to a BlockDescriber, which appends to the one shared output string, and a quote calls
 * describeBlocks again with two more spaces of indent. describeRuns joins inline runs with ", "
 * and reaches into a link's runs through describeRun.
 */
#include "markdown/tree_description.h"

#include <string_view>
#include <variant>

namespace twinnel::app::markdown {

namespace {

std::string inQuotes(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string describeSprite(const SpriteSource& sprite) {
  // An empty texture shows as "(no texture)", so a missing one stays visible in the line.
  std::string described = "image " + (sprite.texture.empty() ? std::string("(no texture)") : sprite.texture);
  switch (sprite.placement) {
    case SpritePlacement::floatLeft:
      described += " float-left";
      break;
    case SpritePlacement::floatRight:
      described += " float-right";
      break;
    case SpritePlacement::inText:
      described += " relative";
      break;
  }
  if (sprite.clearRight) described += " clear-right";
  return described;
}

// Declared ahead because describeRun calls it for a link's runs.
std::string describeRuns(const InlineRuns& runs);

std::string describeRun(const InlineRun& run) {
  switch (run.kind) {
    case RunKind::text:
      // A strong, emphasised run "hi" becomes: strong em "hi".
      return std::string(run.style.strong ? "strong " : "") + (run.style.emphasis ? "em " : "") + inQuotes(run.text);
    case RunKind::code:
      return "code " + inQuotes(run.text);
    case RunKind::image:
      return describeSprite(run.sprite);
    case RunKind::link:
      return "link " + inQuotes(run.address) + " (" + describeRuns(run.linkRuns) + ")";
  }
  // Reached only when the kind matches none of the listed cases.
  return {};
}

std::string describeRuns(const InlineRuns& runs) {
  std::string described;
  for (const InlineRun& run : runs) {
    // The separator goes only between runs, never before the first.
    if (!described.empty()) described += ", ";
    described += describeRun(run);
  }
  return described;
}

void describeBlocks(const std::vector<Block>& blocks, const std::string& indent, std::string& out);

// Holds references to the caller's indent and output, so it must not outlive the describeBlocks
// call that makes it.
struct BlockDescriber {
  const std::string& indent;
  std::string& out;

  void operator()(const Heading& heading) const {
    out += indent + "heading " + std::to_string(heading.level) + ": " + describeRuns(heading.runs) + "\n";
  }
  void operator()(const Paragraph& paragraph) const {
    out += indent + "paragraph: " + describeRuns(paragraph.runs) + "\n";
  }
  void operator()(const Rule&) const { out += indent + "rule\n"; }
  void operator()(const CodeBlock& code) const {
    out += indent + "code " + inQuotes(code.language) + ":";
    for (const std::string& line : code.lines) {
      out += ' ';
      out += inQuotes(line);
    }
    out += "\n";
  }
  void operator()(const List& list) const {
    out += indent + (list.numbered ? "numbers\n" : "bullets\n");
    for (const ListItem& item : list.items) {
      // Numbered items show their own number, e.g. "  10: " followed by the item's runs.
      out += indent + "  " + (list.numbered ? std::to_string(item.number) + ": " : "") + describeRuns(item.runs) + "\n";
    }
  }
  void operator()(const Quote& quote) const {
    out += indent + "quote\n";
    describeBlocks(quote.blocks, indent + "  ", out);
  }
};

void describeBlocks(const std::vector<Block>& blocks, const std::string& indent, std::string& out) {
  for (const Block& block : blocks) std::visit(BlockDescriber{indent, out}, block);
}

}  // namespace

std::string describeTree(const Document& document) {
  std::string described;
  describeBlocks(document.blocks, "", described);
  return described;
}

}  // namespace twinnel::app::markdown
