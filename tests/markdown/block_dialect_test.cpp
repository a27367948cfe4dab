/*
 * Runs the Markdown parser on one input per block construct and compares describeTree's text form
 * of the result with the expected tree. The table fixes the dialect's edge cases, such as when
 * dashes make a rule or a heading, which indents make code, how lists and quotes continue or end,
 * and how blank lines, trailing spaces and CRLF endings split paragraphs.
 */
#include <gtest/gtest.h>

#include "app/markdown/markdown_parser.h"
#include "markdown/tree_description.h"

// Each block construct of the dialect, with the tree it makes.

namespace twinnel::app::markdown {
namespace {

// One case. name becomes the test suffix. tree is the expected describeTree output, with one line
// per block and nested blocks indented by two spaces.
struct BlockCase {
  const char* name;
  const char* markdown;
  const char* tree;
};

class BlockDialect : public ::testing::TestWithParam<BlockCase> {};

// The markdown is streamed into the failure message, so a mismatch shows the input next to the two
// trees.
TEST_P(BlockDialect, ReadsIntoItsTree) {
  EXPECT_EQ(describeTree(parseMarkdown(GetParam().markdown)), GetParam().tree) << GetParam().markdown;
}

// Some expectations here are worth checking before any parser change. Both = and --- underlines
// give level 1. Only the line right above the underline becomes the heading. A tab or three spaces
// already start code, yet an indented line under paragraph text continues the paragraph. An
// unclosed fence takes every line to the end of the input, blank lines included. Two trailing
// spaces end a paragraph. Empty input and blank-only input both describe as an empty string.
const BlockCase kBlockCases[] = {
    {"HeadingsOfEveryLevel", "# One\n## Two\n### Three\n#### Four\n##### Five\n###### Six",
     "heading 1: \"One\"\nheading 2: \"Two\"\nheading 3: \"Three\"\nheading 4: \"Four\"\nheading 5: \"Five\"\n"
     "heading 6: \"Six\"\n"},
    {"SevenHashesAreText", "####### Seven", "paragraph: \"####### Seven\"\n"},
    {"HashesNeedASpace", "#hashtag", "paragraph: \"#hashtag\"\n"},
    {"HeadingTextTakesMarkup", "## The **big** one", "heading 2: \"The \", strong \"big\", \" one\"\n"},
    {"UnderlinedByEqualsIsLevelOne", "Title\n=====", "heading 1: \"Title\"\n"},
    {"UnderlinedByDashesIsLevelOne", "Title\n---", "heading 1: \"Title\"\n"},
    {"UnderlineTakesOnlyTheLastLine", "Intro line\nTitle\n===", "paragraph: \"Intro line\"\nheading 1: \"Title\"\n"},
    {"DashesAfterABlankLineAreARule", "Text\n\n---", "paragraph: \"Text\"\nrule\n"},
    {"DashesFirstAreARule", "-----", "rule\n"},
    {"SpacedAsterisksAreARule", "* * *", "rule\n"},
    {"AsterisksAreARule", "***", "rule\n"},
    {"TwoDashesAreText", "--", "paragraph: \"--\"\n"},
    {"FencedCode", "```sh\nscripts/play\n  indented *not emphasis*\n```",
     "code \"sh\": \"scripts/play\" \"  indented *not emphasis*\"\n"},
    {"FenceWithoutLanguage", "```\nx\n```\nafter", "code \"\": \"x\"\nparagraph: \"after\"\n"},
    {"UnclosedFenceRunsToTheEnd", "```\na\n\nb", "code \"\": \"a\" \"\" \"b\"\n"},
    {"FenceInterruptsAParagraph", "text\n```\ncode\n```", "paragraph: \"text\"\ncode \"\": \"code\"\n"},
    {"IndentedCodeByTabOrThreeSpaces", "\tby tab\n   by three\n\n    by four",
     "code \"\": \"by tab\" \"by three\" \"\" \"by four\"\n"},
    {"BlankLinesAfterCodeAreDropped", "   code\n\n\nafter", "code \"\": \"code\"\nparagraph: \"after\"\n"},
    {"IndentedLineContinuesAParagraph", "first\n   second", "paragraph: \"first second\"\n"},
    {"BulletsOfEveryMark", "* star\n+ plus\n- minus", "bullets\n  \"star\"\n  \"plus\"\n  \"minus\"\n"},
    {"BulletTextTakesMarkup", "* a *b* `c`", "bullets\n  \"a \", em \"b\", \" \", code \"c\"\n"},
    {"NumberedList", "1. one\n2. **two**\n10. ten", "numbers\n  1: \"one\"\n  2: strong \"two\"\n  10: \"ten\"\n"},
    {"ListItemsGoOnOverLines", "1. first\n   and more\nstill more\n2. second",
     "numbers\n  1: \"first and more still more\"\n  2: \"second\"\n"},
    {"BlankLinesBetweenItemsKeepOneList", "- a\n\n- b", "bullets\n  \"a\"\n  \"b\"\n"},
    {"ParagraphAfterABlankLineEndsAList", "- a\n\nafter", "bullets\n  \"a\"\nparagraph: \"after\"\n"},
    {"AnotherKindOfListStartsAnotherList", "- a\n1. b", "bullets\n  \"a\"\nnumbers\n  1: \"b\"\n"},
    {"MarkWithoutSpaceIsText", "-no\n1.no", "paragraph: \"-no 1.no\"\n"},
    {"Quote", "> a quoted\n> line", "quote\n  paragraph: \"a quoted line\"\n"},
    {"QuoteHoldsBlocks", "> ### Said\n>\n> - one", "quote\n  heading 3: \"Said\"\n  bullets\n    \"one\"\n"},
    {"QuoteInAQuote", "> outer\n>\n> > inner", "quote\n  paragraph: \"outer\"\n  quote\n    paragraph: \"inner\"\n"},
    {"QuoteEndsAtAnUnquotedLine", "> said\nplain", "quote\n  paragraph: \"said\"\nparagraph: \"plain\"\n"},
    {"BlankLineSeparatesParagraphs", "one\n\n\ntwo", "paragraph: \"one\"\nparagraph: \"two\"\n"},
    {"TwoSpacesAtALineEndSeparateParagraphs", "one  \ntwo", "paragraph: \"one\"\nparagraph: \"two\"\n"},
    {"LineBreakAloneJoinsLines", "one\ntwo", "paragraph: \"one two\"\n"},
    {"WindowsLineEnds", "## Title\r\nText\r\n", "heading 2: \"Title\"\nparagraph: \"Text\"\n"},
    {"NothingAtAll", "", ""},
    {"OnlyBlankLines", "\n \n\t\n", ""},
};

// googletest requires unique alphanumeric suffixes, so each name in the table must be a distinct
// identifier.
std::string blockCaseName(const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Markdown, BlockDialect, ::testing::ValuesIn(kBlockCases), blockCaseName);

}  // namespace
}  // namespace twinnel::app::markdown
